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
-- The level start window: %1% the chapter, %2% the level's number in it.
texts.a35_levelstart = {
	level = "Land %1% \194\183 Level %2%",
}
-- The levels' names, by the name key of their levels_levels entry.
texts.g_int_common = {
	lt_level_1_01_weapon = "The Smith's Lost Blade",
	lt_level_1_02_gold = "Fields of Plenty",
	lt_level_1_03_gold = "The Broken Road",
	lt_level_1_04_object = "The Hidden Relic",
	lt_level_1_05_puzzle = "A Riddle of Stones",
	lt_level_1_06_bonus = "The Treasure Cellar",
	lt_level_1_07_crash = "Walls of the Old Fort",
	lt_level_1_18_mosaic = "The Temple Mosaic",
	lt_level_1_19_battle = "The Minotaur's Maze",
	lt_level_1_08_gold = "Locks and Keys",
	lt_level_1_11_gold = "Down and Out",
	lt_level_1_12_bonus = "Chest Rain",
	lt_level_1_13_gold = "Kombos and Destroyers",
	lt_level_1_14_gold = "Signs and the Medusa",
	lt_level_1_15_gold = "The Gates Between",
	lt_level_1_16_gold = "Sparks at a Distance",
	lt_level_1_17_gold = "Heroes at Hand",
	lt_level_1_09_gold = "Storm and Thunder",
	lt_level_1_10_gold = "The Flooded Mill",
	lt_level_castle_normal_03 = "The Castle Courtyard",
	lt_level_castle_puzzle_01 = "The Castle Riddle",
}
local land_names = { "", "the Marsh", "the Hills", "the Coast", "the Peaks", "the Ash", "the Deep Sea" }
-- Each chapter's battle comes last, under its own number.
local battle_numbers = { [2] = 20, [3] = 20, [4] = 20, [5] = 16, [6] = 19, [7] = 15 }
for chapter = 2, 7 do
	local prefix = "lt_level_" .. chapter .. "_"
	texts.g_int_common[prefix .. "01_weapon"] = "A Weapon of " .. land_names[chapter]
	texts.g_int_common[prefix .. "11_gold"] = "Gold of " .. land_names[chapter]
	texts.g_int_common[string.format("%s%02d_battle", prefix, battle_numbers[chapter])] = "The Guardian of " .. land_names[chapter]
end
texts.g_int_common.lt_level_2_02_mosaic = "The Mosaic of the Marsh"
-- The chapters' other board levels, named after the places of their lands.
local land_places = {
	[2] = { "Shore", "Village", "Stone Maidens", "Reeds", "Forest Edge", "Old Road", "Hill Pass", "Illusion",
		"Snowline" },
	[3] = { "Lava Shore", "Houses", "Stakes", "Burnt Wood", "Harpy Rocks", "Dark Woods", "Gate", "Fire Sea",
		"Himera's Lair", "Ash Field", "High Path", "Dragon's Perch", "Summit" },
	[4] = { "River Bank", "Ferry", "Torches", "Stalagmites", "Cerber's Gate", "Ghost Rise", "Fobos' Hall",
		"Dark River", "Lava Lake", "Deep Hall", "Bone Path", "Far Gate", "Charon's Pier" },
	[5] = { "Goat Track", "Eagle Nest", "Cold Spring", "Shepherd's Hut", "Rock Bridge", "Windy Ledge", "Ice Cave",
		"Pine Slope", "Falling Stones", "Cloud Gate", "Old Watchtower", "Frozen Lake", "High Meadow" },
	[6] = { "Smoking Vents", "Black Sand", "Ember Road", "Cinder Hill", "Glass Field", "Sulphur Pools",
		"Burnt Orchard", "Fire Gate", "Ash Dunes", "Red Cliffs", "Forge Ruins", "Smouldering Wood", "Lava Steps",
		"Basalt Columns", "Hot Springs", "Crater Rim" },
	[7] = { "Shell Beach", "Coral Reef", "Sunken Ship", "Kelp Forest", "Pearl Beds", "Whirlpool", "Drowned Temple",
		"Siren Rocks", "Deep Trench", "Lighthouse", "Storm Waters", "Kraken's Reach" },
}
local land_first_gold = { [2] = 3, [3] = 2, [4] = 2, [5] = 2, [6] = 2, [7] = 2 }
for chapter = 2, 7 do
	local number = land_first_gold[chapter]
	for _, place in ipairs(land_places[chapter]) do
		if number == 11 then number = 12 end
		texts.g_int_common[string.format("lt_level_%d_%02d_gold", chapter, number)] = "The " .. place
		number = number + 1
	end
end
for monster = 1, 7 do texts.g_int_common["lt_level_" .. monster .. "_battle"] = "A Rematch" end
