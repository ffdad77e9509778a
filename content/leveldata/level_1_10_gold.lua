-- Sample level level_1_10_gold: three colours laid so that no two neighbours match, so the
-- board starts without a move; the no-moves message shows and the board is dealt again.

tiles = {}
for row = 0, 10 do
	local cells = {}
	for column = 1, 16 do cells[column] = 1 end
	tiles["yy_" .. row] = cells
end

predefined_element = {}
for column = 0, 15 do
	for row = 0, 10 do
		local colour = (column + 2 * row + math.floor(column / 2)) % 3
		predefined_element[#predefined_element + 1] = { element = colour, pos = { column, row } }
	end
end
