-- Sample level level_1_12_bonus: a bonus level; chests drop in and each one that reaches the
-- bottom opens with the gold of the level's bonus chest list.

tiles = {}
for r = 0, 10 do
	local row = {}
	-- Thirteen columns, from column 1: the board lies between the task slots and the timer.
	for c = 2, 14 do row[c] = 1 end
	for c = 1, 16 do row[c] = row[c] or 0 end
	tiles["yy_" .. r] = row
end

predefined_element = {
	{ element = 40, pos = { 4, 9 }, score = { 1, 10, 20 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 40, pos = { 11, 9 }, score = { 1, 10, 20 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
}
