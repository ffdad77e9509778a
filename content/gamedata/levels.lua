-- The level tables of the sample levels, keyed by level name: where the board lies, the chip
-- colours in play, what drops in, the mode and the background.

local all_samples = { "sample_full", "sample_holes", "sample_presets", "sample_weapon", "sample_puzzle" }

-- The stand-in main menu's level picker offers these, in this order.
standin_level_picker = all_samples

-- Centre of cell (0, 0): the board of 16 by 11 cells centred on the 1024 by 768 screen.
levels_startxy = {}
for _, name in ipairs(all_samples) do levels_startxy[name] = { 107, 52 } end

-- Five colours; skins 0..4.
levels_chips = {}
for _, name in ipairs(all_samples) do levels_chips[name] = { num = 5, skin = { 0, 1, 2, 3, 4 } } end

-- { stage count, cap, per stage: shortest, bound, weight } (four per stage for black chips and
-- feathers: shortest, bound, chance in percent, tries).
levels_ver = {
	sample_full = {},
	sample_holes = { bon_global = { 1, 2, 6, 10, 20 } },
	sample_presets = {
		bon_krest = { 2, 1, 4, 8, 20, 1, 3, 0 },
		kamen = { 2, 4, 3, 6, 10, 1, 2, 0 },
		cernaya_fishka = { 1, 5, 2, 4, 30, 1 },
		pero = { 2, 3, 1, 4, 50, 2, 4, 8, 0, 0 },
	},
	sample_weapon = { moneta = { 1, 3, 5, 9, 15 } },
	sample_puzzle = {},
}

levels_mode = {
	sample_full = { name = "normal" },
	sample_holes = { name = "normal" },
	sample_presets = { name = "object" },
	sample_weapon = { name = "weapon" },
	sample_puzzle = { name = "puzzle" },
}

-- The background behind each level and the scenario handed to it.
levels_back = {
	sample_full = { name = "g_back_chariot", scenario = 1 },
	sample_holes = { name = "g_back_bull", scenario = 1 },
	sample_presets = { name = "g_back_boat", scenario = 1 },
	sample_weapon = { name = "g_back_e0_helios", scenario = 3 },
	sample_puzzle = { name = "g_back_e0_helios", scenario = 6 },
}
