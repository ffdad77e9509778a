-- Level level_1_04_object: the relic's two parts high on a plain board, the chapter's one
-- object level; only the chests that drop in stand beside them as new.

-- Thirteen columns, from column 0: the board lies between the task slots and the timer.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = c <= 13 and 1 or 0 end
	tiles["yy_" .. r] = row
end

predefined_element = {
	{ element = 18, nom = 0, pos = { 3, 2 } }, { element = 18, nom = 3, pos = { 9, 2 } },
}
