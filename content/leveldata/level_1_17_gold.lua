-- Sample level level_1_17_gold: the heroes' blockers. Stones, monoliths, locks and black chips
-- lie across the board, and the refill brings stones and black chips again: red chips charge
-- Bellerophon (stones), purple chips Heracles (monoliths, then locks).

tiles = {}
for r = 0, 10 do
	local row = {}
	-- thirteen columns, 1 to 13, between the task and hero slots and the timer vessel
	for c = 1, 16 do row[c] = (c >= 2 and c <= 14) and 1 or 0 end
	tiles["yy_" .. r] = row
end

local function monolith(element, column, row)
	return { element = element, drag_kam = 0, pos = { column, row }, ver_priza = { 0, 1 },
		score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } }
end

predefined_element = {
	-- stones
	{ element = 19, pos = { 5, 2 } }, { element = 19, pos = { 9, 4 } }, { element = 19, pos = { 13, 3 } },
	-- monoliths of each level
	monolith(81, 6, 6), monolith(82, 10, 7), monolith(83, 12, 5),
	-- red, blue and yellow chips under locks of one to three hits
	{ element = 0, pos = { 4, 8 } }, { element = 91, pos = { 4, 8 } },
	{ element = 1, pos = { 8, 9 } }, { element = 92, pos = { 8, 9 } },
	{ element = 3, pos = { 12, 8 } }, { element = 93, pos = { 12, 8 } },
	-- black chips
	{ element = 202, pos = { 3, 0 } }, { element = 204, pos = { 11, 1 } }, { element = 200, pos = { 13, 9 } },
}
