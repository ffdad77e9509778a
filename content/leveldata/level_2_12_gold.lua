-- Sample level level_2_12_gold: one entry of every preset family; skin 9 is not in play. It
-- comes at the second chapter's end, when a player has met nearly all of them one by one.

tiles = {
	yy_0 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_1 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_2 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_3 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_4 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_5 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_6 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_7 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_8 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_9 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_10 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
}

predefined_element = {
	-- plain chips by skin; skin 9 is not in play, so its cell is filled at random
	{ element = 0, pos = { 0, 0 } }, { element = 4, pos = { 1, 0 } }, { element = 9, pos = { 2, 0 } },
	-- time, points, emerald, magnet, destroyer
	{ element = 15, pos = { 3, 0 } }, { element = 16, pos = { 4, 0 } }, { element = 10, pos = { 5, 0 } }, { element = 20, pos = { 6, 0 } }, { element = 21, pos = { 7, 0 } },
	-- the five lightning bonuses
	{ element = 26, pos = { 8, 0 } }, { element = 27, pos = { 9, 0 } }, { element = 28, pos = { 10, 0 } }, { element = 29, pos = { 11, 0 } }, { element = 30, pos = { 12, 0 } },
	-- coin, coin bundle, kombo
	{ element = 35, pos = { 0, 2 } }, { element = 36, pos = { 1, 2 } }, { element = 41, pos = { 2, 2 } },
	-- goal items 0 and 3, a stone
	{ element = 18, nom = 0, pos = { 3, 2 } }, { element = 18, nom = 3, pos = { 4, 2 } }, { element = 19, pos = { 5, 2 } },
	-- a chest with its prizes
	{ element = 40, pos = { 6, 2 }, score = { 10, 100, 200 }, gold = { 5, 10, 20 }, spec = { 0, 0, 0 }, time = { 2, 5, 10 }, coin = { 1, 1, 3 } },
	-- keys and doors 1..3
	{ element = 43, tip_dver = 1, pos = { 7, 2 } }, { element = 43, tip_dver = 2, pos = { 8, 2 } }, { element = 43, tip_dver = 3, pos = { 9, 2 } }, { element = 44, tip_dver = 1, pos = { 7, 10 } }, { element = 44, tip_dver = 2, pos = { 8, 10 } }, { element = 44, tip_dver = 3, pos = { 9, 10 } },
	-- a trigger of skin 2 that makes two cells appear
	{ element = 46, effect = 1, cvet = 2, kol_el = 2, cell = { { 11, 9 }, { 12, 9 } }, pos = { 10, 2 } },
	-- closed port 1 and exit port 1
	{ element = 96, tip = 1, pos = { 11, 2 } }, { element = 97, tip = 1, pos = { 11, 8 } },
	-- a black chip of plain skin 3
	{ element = 203, pos = { 12, 2 } },
	-- monoliths of levels 0..2 holding nothing, goal item 2, and a chip
	{ element = 81, drag_kam = 0, pos = { 0, 4 }, ver_priza = { 1, 2 }, score = { 1, 10, 20 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } }, { element = 82, drag_kam = 3, pos = { 1, 4 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } }, { element = 83, drag_kam = 22, pos = { 2, 4 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	-- trigger cells: a sign monolith, a charge cell and the medusa
	{ element = 84, type = 1, pos = { 3, 4 } }, { element = 84, type = 11, el_voz = 20, tip_el = 0, pos = { 4, 4 } }, { element = 84, type = 14, pos = { 5, 4 } },
	-- locks of one to five hits over chips
	{ element = 1, pos = { 6, 4 } }, { element = 91, pos = { 6, 4 } }, { element = 92, pos = { 7, 4 } }, { element = 93, pos = { 8, 4 } }, { element = 94, pos = { 9, 4 } }, { element = 95, pos = { 10, 4 } },
	-- a feather and a sign over chips
	{ element = 99, type = 0, pos = { 11, 4 } }, { element = 99, type = 3, pos = { 12, 4 } },
	-- bomb, mega bomb; black chips hiding chip skin 1, a lightning bonus and a coin
	{ element = 31, pos = { 1, 6 } }, { element = 32, pos = { 2, 6 } },
	{ element = 251, pos = { 3, 6 } }, { element = 266, pos = { 4, 6 } }, { element = 271, pos = { 5, 6 } },
	-- a cloud and a mega monolith
	{ element = 85, pos = { 7, 6 } }, { element = 86, pos = { 9, 6 } },
	-- an empty cell and an element without a node
	{ element = 100, pos = { 11, 6 } }, { element = 300, pos = { 0, 6 } },
}
