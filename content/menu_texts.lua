-- Texts that the menu screens fill in themselves, by the screen's table name.
texts = texts or {}
texts.a2_mainmenu = {
	player_change = "Player: %1%",
	player_create = "No player yet",
}
-- The name a new player's entry proposes; the first key typed replaces it.
texts.a16_player_add = {
	player_default = "Player",
}
-- The credits, one line each with its style (1 a heading, 2 a name).
texts.a12_credits = {
	strings = {
		{ "Quorvane", 1 },
		{ "a puzzle adventure in seven lands", 2 },
		{ "Game and engine", 1 },
		{ "the Quorvane team", 2 },
		{ "Art, sounds and music", 1 },
		{ "made by the project's content generator", 2 },
		{ "Thank you for playing!", 1 },
	},
}
