-- Sample level level_1_13_gold: elements that strike after the chain. Red chips lead to a
-- magnet that pulls every red chip on the board; blue chips lead to a destroyer that shoots
-- the chips the open tasks ask for; kombos knock out every chain that touches them once the
-- board has settled. More kombos, magnets and destroyers drop in. A monolith at the bottom
-- left holds a gem.

-- Every place a plain cell.
tiles = {}
for row = 0, 10 do
	local cells = {}
	-- Thirteen columns, from column 1: the board lies between the task slots and the timer.
	for column = 2, 14 do cells[column] = 1 end
	for column = 1, 16 do cells[column] = cells[column] or 0 end
	tiles["yy_" .. row] = cells
end

predefined_element = {
	-- red chips down column 2 ending on a magnet
	{ element = 0, pos = { 2, 3 } }, { element = 0, pos = { 2, 4 } }, { element = 0, pos = { 2, 5 } },
	{ element = 20, pos = { 2, 6 } },
	-- blue chips down column 6 ending on a destroyer
	{ element = 1, pos = { 6, 3 } }, { element = 1, pos = { 6, 4 } }, { element = 1, pos = { 6, 5 } },
	{ element = 21, pos = { 6, 6 } },
	-- kombos, one with two green chips beside it: a third green one makes a chain it knocks out
	{ element = 41, pos = { 10, 5 } }, { element = 2, pos = { 11, 5 } }, { element = 2, pos = { 11, 6 } },
	{ element = 41, pos = { 13, 8 } },
	{ element = 81, drag_kam = 1, pos = { 4, 8 }, ver_priza = { 0, 1 },
		score = { 0, 0, 0 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
}
