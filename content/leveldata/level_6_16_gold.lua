-- Level level_6_16_gold: steps down to the left, layered tiles, locks, monoliths, clouds, lightning bonuses, kombos

tiles = {
	yy_0 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0 },
	yy_1 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0 },
	yy_2 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 1, 1, 3, 0, 0 },
	yy_3 = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 1, 1, 0, 0 },
	yy_4 = { 0, 0, 0, 0, 0, 0, 3, 1, 1, 1, 2, 1, 1, 1, 0, 0 },
	yy_5 = { 0, 0, 0, 0, 0, 1, 2, 1, 1, 2, 1, 1, 1, 1, 0, 0 },
	yy_6 = { 0, 0, 0, 2, 1, 1, 0, 1, 1, 1, 2, 1, 1, 0, 0, 0 },
	yy_7 = { 0, 0, 0, 3, 2, 1, 2, 1, 1, 1, 1, 1, 3, 1, 0, 0 },
	yy_8 = { 0, 2, 1, 2, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_9 = { 0, 2, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_10 = { 0, 1, 2, 1, 0, 1, 1, 3, 1, 0, 1, 3, 3, 1, 0, 0 },
}

predefined_element = {
	{ element = 4, pos = { 13, 5 } }, { element = 93, pos = { 13, 5 } },
	{ element = 83, drag_kam = 0, pos = { 10, 10 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 85, pos = { 6, 10 } },
	{ element = 29, pos = { 10, 2 } },
	{ element = 41, pos = { 12, 2 } },
	{ element = 4, pos = { 11, 10 } }, { element = 93, pos = { 11, 10 } },
	{ element = 83, drag_kam = 0, pos = { 5, 10 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
}
