-- Level level_4_14_gold: a stair under empty top rows, layered tiles, monoliths, black chips, locks

tiles = {
	yy_0 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	yy_1 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	yy_2 = { 0, 2, 1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	yy_3 = { 0, 1, 1, 1, 3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	yy_4 = { 0, 1, 2, 1, 1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 },
	yy_5 = { 0, 0, 1, 1, 1, 1, 1, 1, 3, 2, 0, 0, 0, 0, 0, 0 },
	yy_6 = { 0, 1, 1, 1, 2, 2, 1, 0, 2, 1, 1, 1, 0, 0, 0, 0 },
	yy_7 = { 0, 1, 1, 1, 3, 2, 1, 1, 2, 1, 0, 1, 3, 0, 0, 0 },
	yy_8 = { 0, 3, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 0, 0 },
	yy_9 = { 0, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 3, 0, 1, 0, 0 },
	yy_10 = { 0, 1, 1, 1, 1, 2, 3, 1, 1, 1, 0, 1, 2, 1, 0, 0 },
}

predefined_element = {
	{ element = 82, drag_kam = 0, pos = { 7, 10 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 200, pos = { 3, 3 } },
	{ element = 0, pos = { 4, 10 } }, { element = 93, pos = { 4, 10 } },
	{ element = 83, drag_kam = 0, pos = { 7, 5 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 203, pos = { 8, 5 } },
	{ element = 2, pos = { 12, 8 } }, { element = 93, pos = { 12, 8 } },
	{ element = 83, drag_kam = 0, pos = { 6, 10 }, ver_priza = { 0, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
}
