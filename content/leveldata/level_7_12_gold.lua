-- Level level_7_12_gold: a narrow board, layered tiles, bombs, stones, lightning bonuses, locks, monoliths, clouds, black chips

tiles = {
	yy_0 = { 0, 0, 0, 1, 1, 1, 2, 1, 1, 2, 1, 1, 0, 0, 0, 0 },
	yy_1 = { 0, 0, 0, 1, 1, 0, 1, 1, 1, 2, 2, 1, 0, 0, 0, 0 },
	yy_2 = { 0, 0, 0, 3, 1, 3, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
	yy_3 = { 0, 0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
	yy_4 = { 0, 0, 0, 2, 1, 1, 1, 2, 3, 2, 1, 1, 0, 0, 0, 0 },
	yy_5 = { 0, 0, 0, 0, 1, 1, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0 },
	yy_6 = { 0, 0, 0, 2, 0, 1, 1, 1, 3, 1, 1, 2, 0, 0, 0, 0 },
	yy_7 = { 0, 0, 0, 0, 1, 3, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
	yy_8 = { 0, 0, 0, 1, 1, 1, 1, 2, 1, 1, 1, 2, 0, 0, 0, 0 },
	yy_9 = { 0, 0, 0, 1, 0, 1, 1, 2, 1, 1, 1, 1, 0, 0, 0, 0 },
	yy_10 = { 0, 0, 0, 2, 2, 3, 1, 1, 1, 1, 2, 3, 0, 0, 0, 0 },
}

predefined_element = {
	{ element = 31, pos = { 6, 3 } },
	{ element = 19, pos = { 4, 1 } },
	{ element = 30, pos = { 8, 7 } },
	{ element = 2, pos = { 3, 4 } }, { element = 93, pos = { 3, 4 } },
	{ element = 83, drag_kam = 0, pos = { 7, 4 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 85, pos = { 4, 8 } },
	{ element = 202, pos = { 4, 5 } },
}
