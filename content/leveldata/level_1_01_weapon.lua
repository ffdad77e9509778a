-- Sample level level_1_01_weapon: a row of weapon cells (value 3) with one-layer tiles over a row of plain tiles.

tiles = {
	yy_0 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_1 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_2 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_3 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_4 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_5 = { 0, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 1, 1, 1, 0, 0 },
	yy_6 = { 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 0, 0 },
	yy_7 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_8 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_9 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_10 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

predefined_element = {
	-- weapon cells by preset; the eye waits for the next chapter's weapon, so that a newcomer's
	-- first board shows only chips and tiles
	{ element = 99, type = 0, pos = { 2, 2 } }, { element = 99, type = 0, pos = { 3, 2 } },
}
