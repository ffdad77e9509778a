-- Sample level level_1_15_gold: chips above an entry port at the bottom of column 3 fall into it
-- and drop out of the two exit ports of its number into the free cells below them; a monolith
-- two rows under the second exit port leaves it room for only two.

tiles = {
	yy_0 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_1 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_2 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_3 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_4 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_5 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_6 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_7 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_8 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_9 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_10 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

-- Left empty at the start (code 100): the exit ports' free cells.
local function empty(column, row) return { element = 100, pos = { column, row } } end

predefined_element = {
	-- the entry port of number 1; the chips above it are dealt at random
	{ element = 96, tip = 1, pos = { 3, 10 } },
	-- its exit ports with three free cells below each
	{ element = 97, tip = 1, pos = { 9, 1 } }, empty(9, 2), empty(9, 3), empty(9, 4),
	{ element = 97, tip = 1, pos = { 13, 1 } }, empty(13, 2), empty(13, 3),
	-- a plain monolith under the second exit port
	{ element = 81, drag_kam = 0, pos = { 13, 4 }, ver_priza = { 0, 1 },
		score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
}
