-- Sample level level_1_17_gold: the heroes' blockers. Stones, monoliths, locks and black chips
-- lie across the board, and the refill brings stones and black chips again: red chips charge
-- Bellerophon (stones), purple chips Heracles (monoliths, then locks) and green chips Jason
-- (stones or black chips into bombs). The left margin stays clear for the task and hero slots.

tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = 1 end
	-- column 0 under the hero slots, columns 0 to 2 beside the task slots
	row[1] = 0
	if r >= 1 and r <= 6 then row[2], row[3] = 0, 0 end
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
	monolith(81, 6, 6), monolith(82, 10, 7), monolith(83, 14, 6),
	-- red, blue and yellow chips under locks of one to three hits
	{ element = 0, pos = { 4, 8 } }, { element = 91, pos = { 4, 8 } },
	{ element = 1, pos = { 8, 9 } }, { element = 92, pos = { 8, 9 } },
	{ element = 3, pos = { 12, 8 } }, { element = 93, pos = { 12, 8 } },
	-- black chips
	{ element = 202, pos = { 3, 0 } }, { element = 204, pos = { 11, 1 } }, { element = 200, pos = { 15, 9 } },
}
