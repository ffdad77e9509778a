-- Sample level level_1_10_gold: three colours laid so that no two neighbours match, so the
-- board starts without a move; the no-moves message shows and the board is dealt again.

tiles = {}
for row = 0, 10 do
	local cells = {}
	-- Thirteen columns, from column 1: the board lies between the task slots and the timer.
	for column = 2, 14 do cells[column] = 1 end
	for column = 1, 16 do cells[column] = cells[column] or 0 end
	tiles["yy_" .. row] = cells
end

predefined_element = {}
for column = 1, 13 do
	for row = 0, 10 do
		local colour = (column + 2 * row + math.floor(column / 2)) % 3
		predefined_element[#predefined_element + 1] = { element = colour, pos = { column, row } }
	end
end
