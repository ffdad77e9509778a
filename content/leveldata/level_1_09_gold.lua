-- Sample level level_1_09_gold: every lightning bonus at the head of a short chip row, with locks,
-- monoliths of each level, a cloud and holes across the rays' lines; two bombs side by side
-- behind a red row, and a third behind a green one. Chaining a row fires its bonus.

tiles = {
	yy_0 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_1 = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_2 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_3 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_4 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_5 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_6 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_7 = { 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_8 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_9 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
	yy_10 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
}

-- A monolith of a level (81..83) that holds nothing.
local function monolith(element, column, row)
	return { element = element, drag_kam = 0, pos = { column, row }, ver_priza = { 0, 1 },
		score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } }
end

local function chip(skin, column, row) return { element = skin, pos = { column, row } } end

predefined_element = {
	-- up and down (27) over red chips; up it breaks a lock, crosses the hole at (2, 1)
	{ element = 27, pos = { 2, 5 } }, chip(0, 2, 6), chip(0, 2, 7),
	chip(1, 2, 3), { element = 92, pos = { 2, 3 } },
	-- up right and down left (26) over blue chips; up right it meets a level-0 monolith
	{ element = 26, pos = { 5, 5 } }, chip(1, 5, 6), chip(1, 5, 7),
	monolith(81, 8, 4),
	-- down right and up left (28) over green chips; up left past the hole at (7, 7) a level-1 monolith
	{ element = 28, pos = { 8, 8 } }, chip(2, 8, 9), chip(2, 8, 10),
	monolith(82, 6, 7),
	-- the cross (29) over yellow chips: a cloud up right, a level-2 monolith up left
	{ element = 29, pos = { 11, 5 } }, chip(3, 11, 6), chip(3, 11, 7),
	{ element = 85, pos = { 13, 4 } }, monolith(83, 9, 4),
	-- all six rays (30) over purple chips, set off by the cross too; down left a lock stops them
	{ element = 30, pos = { 14, 7 } }, chip(4, 14, 8), chip(4, 14, 9),
	-- two bombs side by side behind a red row
	chip(0, 5, 3), chip(0, 5, 2), { element = 31, pos = { 6, 2 } }, { element = 31, pos = { 7, 2 } },
	-- a bomb behind a green row, a lock of one hit and a level-0 monolith beside it
	chip(2, 11, 10), chip(2, 11, 9), { element = 31, pos = { 12, 9 } },
	chip(1, 12, 8), { element = 91, pos = { 12, 8 } }, monolith(81, 13, 9),
}
