-- Level level_2_07_gold: a frame around a pool, layered tiles, locks; a medusa item falls down
-- the right edge, and its sword clears the nearer of two medusa monoliths

tiles = {
	yy_0 = { 0, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_1 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_2 = { 0, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_3 = { 0, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 0, 0 },
	yy_4 = { 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0 },
	yy_5 = { 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0 },
	yy_6 = { 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 3, 1, 1, 0, 0 },
	yy_7 = { 0, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_8 = { 0, 1, 1, 1, 1, 2, 0, 1, 0, 2, 1, 1, 1, 1, 0, 0 },
	yy_9 = { 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 3, 1, 1, 0, 0 },
	yy_10 = { 0, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 1, 1, 3, 0, 0 },
}

predefined_element = {
	{ element = 1, pos = { 12, 10 } }, { element = 92, pos = { 12, 10 } },
	{ element = 3, pos = { 2, 10 } }, { element = 92, pos = { 2, 10 } },
	{ element = 3, pos = { 4, 10 } }, { element = 92, pos = { 4, 10 } },
	{ element = 18, nom = 10, pos = { 13, 4 } },
	{ element = 84, type = 14, pos = { 9, 9 } }, { element = 84, type = 14, pos = { 1, 5 } },
}
