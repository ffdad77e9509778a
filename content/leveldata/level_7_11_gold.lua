-- Level level_7_11_gold: an arch over a hollow, layered tiles, black chips, bombs, stones, lightning bonuses, locks, monoliths, clouds

tiles = {
	yy_0 = { 0, 3, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 3, 1, 0, 0 },
	yy_1 = { 0, 1, 1, 3, 3, 0, 1, 3, 2, 1, 1, 1, 1, 1, 0, 0 },
	yy_2 = { 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_3 = { 0, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 1, 0, 0 },
	yy_4 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 0, 0 },
	yy_5 = { 0, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0 },
	yy_6 = { 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0 },
	yy_7 = { 0, 3, 2, 3, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 0, 0 },
	yy_8 = { 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 3, 2, 2, 0, 0 },
	yy_9 = { 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0 },
	yy_10 = { 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 0 },
}

predefined_element = {
	{ element = 200, pos = { 3, 1 } },
	{ element = 31, pos = { 2, 5 } },
	{ element = 19, pos = { 12, 2 } },
	{ element = 26, pos = { 10, 3 } },
	{ element = 3, pos = { 3, 5 } }, { element = 93, pos = { 3, 5 } },
	{ element = 83, drag_kam = 0, pos = { 6, 4 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 85, pos = { 1, 10 } },
}
