-- Sample level level_1_05_puzzle: every cell left empty but the preset ones (puzzle mode).

tiles = {
	yy_0 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
	yy_1 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_2 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_3 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_4 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_5 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_6 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_7 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_8 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_9 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
	yy_10 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
}

predefined_element = {
	-- a lone two-hit lock stays empty; a three-hit lock gets a chip under it
	{ element = 92, pos = { 4, 6 } }, { element = 93, pos = { 11, 6 } },
}
-- Three rows to clear in a few chains, as nothing drops in: the bottom red row, then the other
-- red row, fallen onto the blue one, then the blue row: 24 red chips for the task of 20.
for column = 2, 13 do
	for row, colour in pairs({ [7] = 0, [8] = 1, [9] = 0 }) do
		predefined_element[#predefined_element + 1] = { element = colour, pos = { column, row } }
	end
end
