-- Sample level level_1_14_gold: chips that carry signs 1 and 2 over sign monoliths of those
-- numbers; chaining a sign's chip explodes every monolith of its number. The medusa waits
-- for the second chapter.

-- Every place a plain cell.
tiles = {}
for row = 0, 10 do
	local cells = {}
	-- Thirteen columns, from column 2: the board lies between the task slots and the timer.
	for column = 3, 15 do cells[column] = 1 end
	for column = 1, 16 do cells[column] = cells[column] or 0 end
	tiles["yy_" .. row] = cells
end

-- A sign monolith (type 1..10).
local function sign_monolith(type, column, row)
	return { element = 84, type = type, pos = { column, row } }
end

predefined_element = {
	-- red chips down column 2, the middle one carrying sign 1
	{ element = 0, pos = { 2, 3 } }, { element = 0, pos = { 2, 4 } }, { element = 0, pos = { 2, 5 } },
	{ element = 99, type = 1, pos = { 2, 4 } },
	-- blue chips down column 4, the last one carrying sign 2
	{ element = 1, pos = { 4, 3 } }, { element = 1, pos = { 4, 4 } }, { element = 1, pos = { 4, 5 } },
	{ element = 99, type = 2, pos = { 4, 5 } },
	-- the monoliths of sign 1 along the top, of sign 2 on the right
	sign_monolith(1, 9, 1), sign_monolith(1, 11, 1), sign_monolith(1, 13, 1),
	sign_monolith(2, 12, 4), sign_monolith(2, 14, 5), sign_monolith(2, 12, 6),
}
