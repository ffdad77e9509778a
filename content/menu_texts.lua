-- Texts that the menu screens fill in themselves, by the screen's table name.
texts = texts or {}
texts.a2_mainmenu = {
	player_change = "Player: %1%",
	player_create = "No player yet",
}
