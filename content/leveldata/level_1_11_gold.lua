-- Sample level level_1_11_gold: what leaves at the bottom. A chain along the red bottom row
-- drops everything above it: stones drop out, chests fly to the centre and open with a prize
-- (the one in column 6 holds coins). The blue chips in column 10 break the monolith beside
-- them, which rains coins onto the chips. Gems, keys and doors come on later levels.

tiles = {}
for r = 0, 10 do
	local row = {}
	-- Thirteen columns, from column 0: the board lies between the task slots and the timer.
	for c = 1, 13 do row[c] = 1 end
	for c = 1, 16 do row[c] = row[c] or 0 end
	tiles["yy_" .. r] = row
end

local function chest(column, prizes)
	local entry = { element = 40, pos = { column, 9 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 },
		time = { 0, 0, 0 }, coin = { 0, 0, 0 } }
	for key, value in pairs(prizes) do entry[key] = value end
	return entry
end

predefined_element = {
	-- stones
	{ element = 19, pos = { 0, 9 } }, { element = 19, pos = { 2, 9 } },
	-- chests: gold, coins, score or time
	chest(5, { gold = { 1, 20, 40 } }),
	chest(6, { coin = { 1, 4, 7 } }),
	chest(8, { score = { 1, 100, 200 }, time = { 1, 5, 10 } }),
	-- a monolith holding nothing that always pays four to six coins, and blue chips beside it
	{ element = 81, drag_kam = 0, pos = { 11, 5 }, ver_priza = { 1, 1 }, score = { 0, 0, 0 }, gold = { 0, 0, 0 },
		spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 1, 4, 7 } },
	{ element = 1, pos = { 10, 4 } }, { element = 1, pos = { 10, 5 } }, { element = 1, pos = { 10, 6 } },
}
-- the red bottom row under them
for column = 0, 9 do predefined_element[#predefined_element + 1] = { element = 0, pos = { column, 10 } } end
