-- Level level_7_14_gold: a funnel wide at the top, layered tiles, lightning bonuses, locks, monoliths, clouds, black chips, bombs, stones

tiles = {
	yy_0 = { 0, 1, 1, 2, 3, 2, 1, 1, 1, 1, 2, 1, 3, 1, 0, 0 },
	yy_1 = { 0, 1, 1, 1, 2, 1, 2, 1, 1, 2, 0, 1, 1, 1, 0, 0 },
	yy_2 = { 0, 0, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 0, 0, 0, 0 },
	yy_3 = { 0, 0, 1, 3, 2, 1, 2, 1, 0, 1, 1, 1, 3, 0, 0, 0 },
	yy_4 = { 0, 0, 0, 2, 2, 1, 3, 1, 1, 1, 3, 1, 0, 0, 0, 0 },
	yy_5 = { 0, 0, 0, 2, 1, 1, 1, 2, 1, 0, 1, 1, 0, 0, 0, 0 },
	yy_6 = { 0, 0, 0, 0, 1, 3, 1, 1, 2, 2, 1, 0, 0, 0, 0, 0 },
	yy_7 = { 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0 },
	yy_8 = { 0, 0, 0, 0, 0, 2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0 },
	yy_9 = { 0, 0, 0, 0, 0, 1, 1, 1, 3, 1, 0, 0, 0, 0, 0, 0 },
	yy_10 = { 0, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0 },
}

predefined_element = {
	{ element = 30, pos = { 7, 4 } },
	{ element = 1, pos = { 9, 4 } }, { element = 93, pos = { 9, 4 } },
	{ element = 83, drag_kam = 0, pos = { 7, 6 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 85, pos = { 8, 6 } },
	{ element = 200, pos = { 9, 3 } },
	{ element = 31, pos = { 5, 5 } },
	{ element = 19, pos = { 2, 2 } },
	{ element = 29, pos = { 5, 7 } },
}
