-- The twelve trophies in kind order: where the room shows each one (add_pos, its centre), where
-- its star row lies from there (stars_d_pos), and the counter each star needs. The first
-- levels of chapter 1 earn the chip and coin stars.

local function trophy(name, column, row)
	return { name = name, add_pos = { 170 + column * 228, 178 + row * 206 }, stars_d_pos = { 0, 82 } }
end

a25_treasures = {
	trophy_param = {
		trophy("chip", 0, 0), trophy("monolith", 1, 0), trophy("tile", 2, 0), trophy("gem", 3, 0),
		trophy("chest", 0, 1), trophy("coin", 1, 1), trophy("nozeus", 2, 1), trophy("bomb", 3, 1),
		trophy("phoenix", 0, 2), trophy("herorank", 1, 2), trophy("hero", 2, 2), trophy("puzzle", 3, 2),
	},
	trophy_chip = { 50, 1000, 5000 },
	trophy_monolith = { 10, 100, 500 },
	trophy_tile = { 30, 300, 1500 },
	trophy_gem = { 20, 200, 800 },
	trophy_chest = { 10, 80, 300 },
	trophy_coin = { 5, 100, 500 },
	trophy_nozeus = { 1, 5, 15 },
	trophy_bomb = { 10, 100, 400 },
	trophy_phoenix = { 5, 50, 200 },
	trophy_herorank = { 1, 10, 30 },
	trophy_hero = { 5, 50, 200 },
	trophy_puzzle = { 1, 5, 12 },
}
