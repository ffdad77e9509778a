-- Sample level level_1_08_gold: short chip rows with blockers beside them. Chaining a row
-- turns its black chips plain, breaks a level off its monoliths, clears its clouds; a row
-- runs through a lock. Black chips come back after turns.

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

-- A monolith of a level (81..83) holding a content code.
local function monolith(element, content, column, row)
	return { element = element, drag_kam = content, pos = { column, row }, ver_priza = { 0, 1 },
		score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } }
end

predefined_element = {
	-- red chips in column 2 between two black chips
	{ element = 0, pos = { 2, 3 } }, { element = 0, pos = { 2, 4 } }, { element = 0, pos = { 2, 5 } },
	{ element = 203, pos = { 3, 4 } }, { element = 201, pos = { 1, 3 } },
	-- blue chips in column 6 among monoliths of levels 0, 1 and 2, holding a chip, a bonus and a coin
	{ element = 1, pos = { 6, 2 } }, { element = 1, pos = { 6, 3 } }, { element = 1, pos = { 6, 4 } },
	monolith(81, 22, 7, 3), monolith(82, 60, 5, 3), monolith(83, 80, 7, 2),
	-- green chips in column 10 under clouds' edges
	{ element = 2, pos = { 10, 5 } }, { element = 2, pos = { 10, 6 } }, { element = 2, pos = { 10, 7 } },
	{ element = 85, pos = { 11, 5 } }, { element = 85, pos = { 9, 6 } },
	-- yellow chips in column 13, the last under a lock of two hits
	{ element = 3, pos = { 13, 3 } }, { element = 3, pos = { 13, 4 } }, { element = 3, pos = { 13, 5 } },
	{ element = 92, pos = { 13, 5 } },
}
