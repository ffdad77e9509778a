-- Sample level level_1_16_gold: three triggers, each between two chips of its colour. The red
-- one makes the missing bottom-left corner appear, the blue one clears a row of the top with
-- a monolith and a lock, the green one rebuilds cells below it with a chip, a bonus, a
-- monolith, a coin, a lock and a feathered chip. Three trigger cells gather charges from the
-- chips that carry their items (three in a row under each) and spread a bonus, coins or
-- locks from the third on.

tiles = {
	yy_0 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_1 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_2 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_3 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_4 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_5 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_6 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_7 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_8 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_9 = { 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
	yy_10 = { 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
}

local function chip(skin, column, row) return { element = skin, pos = { column, row } } end

local function charge_cell(type, content, value, column, row)
	return { element = 84, type = type, el_voz = content, tip_el = value, pos = { column, row } }
end

predefined_element = {
	-- appear: the corner below-left is off the board until the red trigger fires
	chip(0, 2, 4), { element = 46, effect = 1, cvet = 0, kol_el = 6, pos = { 2, 5 },
		cell = { { 0, 9 }, { 1, 9 }, { 2, 9 }, { 0, 10 }, { 1, 10 }, { 2, 10 } } }, chip(0, 2, 6),
	-- destroy: five cells of the top row, one under a monolith, one locked
	chip(1, 7, 4), { element = 46, effect = 2, cvet = 1, kol_el = 5, pos = { 7, 5 },
		cell = { { 5, 0 }, { 6, 0 }, { 7, 0 }, { 8, 0 }, { 9, 0 } } }, chip(1, 7, 6),
	{ element = 82, drag_kam = 22, pos = { 6, 0 }, ver_priza = { 0, 1 },
		score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 92, pos = { 8, 0 } },
	-- replace: a chip, a bonus, a monolith holding a chip, a coin, a lock, a chip with a feather
	chip(2, 10, 5), { element = 46, effect = 3, cvet = 2, kol_el = 6, pos = { 10, 6 },
		cell = { { 9, 8, 24, 0 }, { 10, 8, 60, 0 }, { 11, 8, 91, 21 }, { 9, 9, 80, 0 }, { 10, 9, 95, 2 },
			{ 11, 9, 23, 3 } } }, chip(2, 10, 7),
	-- the trigger cells: a bonus, coins, locks of one hit
	charge_cell(11, 60, 0, 4, 1), charge_cell(12, 80, 0, 10, 1), charge_cell(13, 95, 1, 12, 1),
}
-- Under each trigger cell three chips of one colour carry its charges.
for _, column in ipairs({ { 4, 3, 11 }, { 10, 4, 12 }, { 12, 3, 13 } }) do
	for row = 2, 4 do
		table.insert(predefined_element, chip(column[2], column[1], row))
		table.insert(predefined_element, { element = 99, type = column[3], pos = { column[1], row } })
	end
end
