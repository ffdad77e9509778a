-- The level tables, keyed by level name: the chapters' levels in playing order, each level's
-- mode, background, music, where the board lies, the chip colours in play and what drops in;
-- the bonus chests' values; the castle levels and the gallery's battle.

-- Entry: name, story reel after the win, title text key, map resource id, resource amount.
levels_levels = {
	chapter_1 = { levels = {
		{ "level_1_01_weapon", "reel_1_weapon", "lt_level_1_01_weapon", 1, 1 },
		{ "level_1_02_gold", "reel_1_full", "lt_level_1_02_gold", 3, 40 },
		{ "level_1_03_gold", "reel_1_03", "lt_level_1_03_gold", 0, 1200 },
		{ "level_1_04_object", "reel_1_object", "lt_level_1_04_object", 10, 1 },
		{ "level_1_05_puzzle", "reel_1_bonus", "lt_level_1_05_puzzle", 3, 20 },
		{ "level_1_06_bonus", "reel_1_06", "lt_level_1_06_bonus", 4, 40 },
		{ "level_1_07_crash", "reel_1_crash", "lt_level_1_07_crash", 5, 1 },
		{ "level_1_08_gold", "reel_1_08", "lt_level_1_08_gold", 3, 30 },
		{ "level_1_09_gold", "reel_1_09", "lt_level_1_09_gold", 3, 30 },
		{ "level_1_10_gold", "reel_1_10", "lt_level_1_10_gold", 3, 10 },
		{ "level_1_11_gold", "reel_1_11", "lt_level_1_11_gold", 3, 30 },
		{ "level_1_12_bonus", "reel_1_12", "lt_level_1_12_bonus", 3, 60 },
		{ "level_1_13_gold", "reel_1_13", "lt_level_1_13_gold", 3, 30 },
		{ "level_1_14_gold", "reel_1_14", "lt_level_1_14_gold", 3, 30 },
		{ "level_1_15_gold", "reel_1_15", "lt_level_1_15_gold", 3, 20 },
		{ "level_1_16_gold", "reel_1_16", "lt_level_1_16_gold", 3, 20 },
		-- The heroes' blockers, before the battle.
		{ "level_1_17_gold", "reel_1_17", "lt_level_1_17_gold", 3, 30 },
		-- The mosaic: four parts into their slots, then a grid of tiles swapped home.
		{ "level_1_18_mosaic", "reel_1_mosaic", "lt_level_1_18_mosaic", 6, 1 },
		-- A won battle ends the chapter: it comes last.
		{ "level_1_19_battle", "reel_1_battle", "lt_level_1_19_battle", 0, 0 },
	} },
}
-- Chapters 2 to 4: a level for each point of their lands, the battle last; each won level's reel
-- moves the figure on and plays the land's features (gamedata/reels.lua).
local function chapter_levels(chapter, rows)
	local levels = {}
	for _, row in ipairs(rows) do
		local name = string.format("level_%d_%s", chapter, row[1])
		local reel = string.format("reel_%d_%s", chapter, row[1]:match("_battle$") and "battle" or row[1]:sub(1, 2))
		levels[#levels + 1] = { name, reel, "lt_" .. name, row[2], row[3] }
	end
	return { levels = levels }
end
-- The second chapter pays what its map tasks ask for: an "mg", gold and an object; its mosaic
-- comes early, after its weapon.
levels_levels.chapter_2 = chapter_levels(2, {
	{ "01_weapon", 6, 10 }, { "02_mosaic", 7, 1 }, { "03_gold", 3, 30 }, { "04_gold", 3, 30 }, { "05_gold", 3, 30 },
	{ "06_gold", 3, 30 }, { "07_gold", 3, 30 }, { "08_gold", 3, 30 }, { "09_gold", 3, 30 }, { "10_gold", 3, 30 },
	{ "11_gold", 0, 1500 }, { "12_gold", 3, 30 }, { "20_battle", 11, 1 },
})
for chapter = 3, 4 do
	local rows = { { "01_weapon", 1, 1 } }
	for n = 2, 15 do rows[#rows + 1] = { string.format("%02d_gold", n), 3, n == 11 and 50 or 30 } end
	rows[#rows + 1] = { "20_battle", 0, 0 }
	levels_levels["chapter_" .. chapter] = chapter_levels(chapter, rows)
end
-- The board levels that chapters 2 to 4 add to their weapon, gold, mosaic and battle.
local land_gold_levels = {}
for _, chapter in ipairs({ 2, 3, 4 }) do
	for _, entry in ipairs(levels_levels["chapter_" .. chapter].levels) do
		if entry[1]:match("_gold$") and not entry[1]:match("_11_gold$") then land_gold_levels[#land_gold_levels + 1] = entry[1] end
	end
end
-- Chapters 5 to 7: short board levels, a reel after each win that moves the figure on and
-- plays the land's changes, the battle last. An entry: name, reel, title key, resource id,
-- amount.
local function entry(name, reel, resource, amount) return { name, reel, "lt_" .. name, resource, amount } end
levels_levels.chapter_5 = { levels = {
	entry("level_5_01_weapon", "reel_5_01", 1, 1), entry("level_5_02_gold", "reel_5_02", 0, 300),
	entry("level_5_03_gold", "reel_5_03", 3, 20), entry("level_5_04_gold", "reel_5_04", 0, 300),
	entry("level_5_05_gold", "reel_5_05", 3, 20), entry("level_5_06_gold", "reel_5_06", 0, 400),
	entry("level_5_07_gold", "reel_5_07", 3, 30), entry("level_5_08_gold", "reel_5_08", 0, 400),
	entry("level_5_09_gold", "reel_5_09", 3, 30), entry("level_5_10_gold", "reel_5_10", 0, 500),
	entry("level_5_11_gold", "reel_5_11", 3, 50), entry("level_5_12_gold", "reel_5_12", 0, 500),
	entry("level_5_13_gold", "reel_5_13", 3, 40), entry("level_5_14_gold", "reel_5_14", 0, 600),
	entry("level_5_15_gold", "reel_5_15", 3, 40), entry("level_5_16_battle", "reel_5_battle", 0, 0),
} }
levels_levels.chapter_6 = { levels = {
	entry("level_6_01_weapon", "reel_6_01", 1, 1), entry("level_6_02_gold", "reel_6_02", 0, 300),
	entry("level_6_03_gold", "reel_6_03", 3, 20), entry("level_6_04_gold", "reel_6_04", 0, 300),
	entry("level_6_05_gold", "reel_6_05", 3, 20), entry("level_6_06_gold", "reel_6_06", 0, 400),
	entry("level_6_07_gold", "reel_6_07", 3, 30), entry("level_6_08_gold", "reel_6_08", 0, 400),
	entry("level_6_09_gold", "reel_6_09", 3, 30), entry("level_6_10_gold", "reel_6_10", 0, 500),
	entry("level_6_11_gold", "reel_6_11", 3, 50), entry("level_6_12_gold", "reel_6_12", 0, 500),
	entry("level_6_13_gold", "reel_6_13", 3, 40), entry("level_6_14_gold", "reel_6_14", 0, 600),
	entry("level_6_15_gold", "reel_6_15", 3, 40), entry("level_6_16_gold", "reel_6_16", 0, 600),
	entry("level_6_17_gold", "reel_6_17", 3, 50), entry("level_6_18_gold", "reel_6_18", 0, 700),
	entry("level_6_19_battle", "reel_6_battle", 0, 0),
} }
levels_levels.chapter_7 = { levels = {
	entry("level_7_01_weapon", "reel_7_01", 1, 1), entry("level_7_02_gold", "reel_7_02", 0, 300),
	entry("level_7_03_gold", "reel_7_03", 3, 20), entry("level_7_04_gold", "reel_7_04", 0, 300),
	entry("level_7_05_gold", "reel_7_05", 3, 20), entry("level_7_06_gold", "reel_7_06", 0, 400),
	entry("level_7_07_gold", "reel_7_07", 3, 30), entry("level_7_08_gold", "reel_7_08", 0, 400),
	entry("level_7_09_gold", "reel_7_09", 3, 30), entry("level_7_10_gold", "reel_7_10", 0, 500),
	entry("level_7_11_gold", "reel_7_11", 3, 50), entry("level_7_12_gold", "reel_7_12", 0, 500),
	entry("level_7_13_gold", "reel_7_13", 3, 40), entry("level_7_14_gold", "reel_7_14", 0, 600),
	-- The last battle ends the game.
	entry("level_7_15_battle", "", 0, 0),
} }
for _, chapter in pairs(levels_levels) do chapter.num_levels = #chapter.levels end


local modes = {
	level_1_01_weapon = "weapon", level_1_02_gold = "normal", level_1_03_gold = "normal", level_1_04_object = "object",
	level_1_05_puzzle = "puzzle", level_1_08_gold = "normal", level_1_09_gold = "normal", level_1_10_gold = "normal", level_1_15_gold = "normal", level_1_16_gold = "normal", level_1_06_bonus = "bonus", level_1_07_crash = "p_crash", level_1_19_battle = "battle",
	level_castle_normal_03 = "normal", level_castle_puzzle_01 = "puzzle",
	level_1_11_gold = "normal", level_1_12_bonus = "bonus",
	level_1_13_gold = "normal", level_1_14_gold = "normal", level_1_17_gold = "normal",
	level_1_18_mosaic = "p_mosaic", level_2_02_mosaic = "p_mosaic",
}
for chapter = 2, 4 do
	local prefix = "level_" .. chapter .. "_"
	modes[prefix .. "01_weapon"] = "weapon"
	modes[prefix .. "11_gold"] = "normal"
	modes[prefix .. "20_battle"] = "battle"
end
for _, name in ipairs(land_gold_levels) do modes[name] = "normal" end
-- Chapters 5 to 7 name their mode last.
local mode_of_kind = { weapon = "weapon", gold = "normal", battle = "battle" }
for chapter = 5, 7 do
	for _, e in ipairs(levels_levels["chapter_" .. chapter].levels) do modes[e[1]] = mode_of_kind[e[1]:match("_(%a+)$")] end
end
-- The gallery's rematches, one per monster.
for monster = 1, 7 do modes["level_" .. monster .. "_battle"] = "battle" end

local all_levels = {}
for name in pairs(modes) do all_levels[#all_levels + 1] = name end
table.sort(all_levels)

levels_mode = {}
levels_music = {}
for name, mode in pairs(modes) do
	levels_mode[name] = { name = mode }
	levels_music[name] = { name = mode == "battle" and "mus_battle" or "mus_level" }
end
levels_music.level_castle_normal_03.name = "mus_theme"
levels_music.level_castle_puzzle_01.name = "mus_theme"

-- What each chest of a bonus level gives, in the order they open.
levels_bonus_chest = {
	level_1_06_bonus = { 10, 25, 50 },
	level_1_12_bonus = { 20, 40, 60, 100 },
}


-- Centre of cell (0, 0). A board is at most thirteen columns wide: cells are 70 pixels wide
-- 54 apart, and thirteen fill the gap between the task slots (right edge x 228) and the timer
-- vessel (left edge x 950). Each level's first column (1 unless named) comes at x 265.
local first_column = {
	level_1_04_object = 0, level_1_11_gold = 0, level_1_16_gold = 0, level_2_12_gold = 0,
	level_1_09_gold = 2, level_1_14_gold = 2,
}
levels_startxy = {}
for _, name in ipairs(all_levels) do levels_startxy[name] = { 265 - 54 * (first_column[name] or 1), 62 } end

-- Level time in seconds, or turns in a puzzle level: a short bonus level, puzzles of a few turns.
levels_timer = {}
for _, name in ipairs(all_levels) do levels_timer[name] = { ttime = 150 } end
levels_timer.level_1_06_bonus.ttime = 40
levels_timer.level_1_12_bonus.ttime = 60
levels_timer.level_1_05_puzzle.ttime = 8
levels_timer.level_castle_puzzle_01.ttime = 10

-- The part slots of the resources panel in object, crash and weapon levels and in castle
-- levels ("castle_level"): how many parts, their holder and their slot nodes.
local function parts(count, prefix, fly_main)
	local row = { num_parts = count, int_cover_node = "g_int_res_parts", int_part_node = {},
		int_fcpart_main_node = {}, int_fcpart_shadow_node = {} }
	for n = 1, count do
		row.int_part_node[n] = prefix .. n
		-- What flies from the board into the slot: the part's picture and its shadow.
		row.int_fcpart_main_node[n] = fly_main
		row.int_fcpart_shadow_node[n] = "g_fcpart_shadow"
	end
	return row
end
levels_crash = {
	level_1_04_object = parts(1, "g_int_res_object_part_", "g_fcpart_object"),
	level_1_07_crash = parts(4, "g_int_res_part_", "g_fcpart_seal"),
	level_1_01_weapon = parts(3, "g_int_res_weapon_part_", "g_fcpart_weapon"),
	castle_level = parts(6, "g_int_res_part_", "g_fcpart_seal"),
}
for chapter = 2, 7 do levels_crash["level_" .. chapter .. "_01_weapon"] = parts(3, "g_int_res_weapon_part_", "g_fcpart_weapon") end

-- Five colours; skins 0..4.
levels_chips = {}
for _, name in ipairs(all_levels) do levels_chips[name] = { num = 5, skin = { 0, 1, 2, 3, 4 } } end
levels_chips.level_1_10_gold = { num = 3, skin = { 0, 1, 2 } }

-- { stage count, cap, per stage: shortest, bound, weight } (four per stage for black chips and
-- feathers: shortest, bound, chance in percent, tries).
levels_ver = {
	-- Five colours in equal shares, coins now and then (more in the second stage), a rare coin
	-- bundle and time bonus: the coins are the second level's one new thing on the board.
	level_1_02_gold = {
		el_0 = { 1, 176, 1, 2, 100 }, el_1 = { 1, 176, 1, 2, 100 }, el_2 = { 1, 176, 1, 2, 100 },
		el_3 = { 1, 176, 1, 2, 100 }, el_4 = { 1, 176, 1, 2, 100 },
		moneta = { 2, 4, 3, 6, 6, 2, 4, 12 },
		moneta_svyazka = { 1, 1, 4, 8, 2 },
		bon_time = { 1, 2, 3, 6, 3 },
	},
	level_1_03_gold = { bon_global = { 1, 2, 6, 10, 20 } },
	-- The object level's one new thing beside the relic: a chest drops in now and then.
	level_1_04_object = { sunduk = { 1, 2, 3, 6, 20 } },
	-- The phoenix first comes in the second chapter: a feather on a chip after about every third
	-- fall.
	level_2_04_gold = { pero = { 1, 3, 1, 2, 35, 1 } },
	-- Now and then a mega bomb.
	level_2_06_gold = { mega_bomba = { 1, 1, 6, 10, 6 } },
	-- After each turn a black chip comes, while fewer than six are out.
	level_1_08_gold = { cernaya_fishka = { 1, 6, 2, 4, 100, 1 } },
	level_1_05_puzzle = {},
	-- Stones and black chips keep coming for the heroes to break.
	level_1_17_gold = { kamen = { 1, 4, 3, 6, 15 }, cernaya_fishka = { 1, 4, 2, 4, 60, 1 } },
	-- A chest drops in now and then, up to three on the board.
	level_1_12_bonus = { sunduk = { 1, 3, 2, 4, 40 } },
	level_1_06_bonus = { sunduk = { 1, 3, 2, 4, 40 } },
	-- Kombos, magnets and destroyers drop in now and then.
	level_1_13_gold = {
		kombo = { 1, 2, 3, 6, 12 }, bon_magnit = { 1, 1, 4, 8, 8 }, bon_unichtoj = { 1, 1, 4, 8, 8 },
	},
	-- Lightning bonuses and bombs keep coming; the mega bomb waits for a later chapter.
	level_1_09_gold = { bon_global = { 1, 3, 3, 6, 20 }, bomba = { 1, 3, 3, 6, 12 } },
}
-- Chapters 5 to 7 bring in turn coins, bombs and stones to their short boards.
local later_drops = {
	{ moneta = { 1, 3, 5, 9, 15 } },
	{ bomba = { 1, 2, 3, 6, 10 } },
	{ kamen = { 1, 3, 3, 6, 10 } },
}
for chapter = 5, 7 do
	for i, e in ipairs(levels_levels["chapter_" .. chapter].levels) do
		if e[1]:match("_gold$") then levels_ver[e[1]] = later_drops[(i + chapter) % #later_drops + 1] end
	end
end
-- A battle's strikes are chests reaching the bottom: one drops in now and then, up to three
-- on the board.
for name, mode in pairs(modes) do
	if mode == "battle" then levels_ver[name] = levels_ver[name] or { sunduk = { 1, 3, 2, 4, 40 } } end
end
for _, name in ipairs(all_levels) do levels_ver[name] = levels_ver[name] or {} end

-- What a chest dropped in by the refill holds: per prize kind { weight, least, most }; "spec" is
-- the special prize.
levels_chests = {}
for _, name in ipairs(all_levels) do
	levels_chests[name] = { score = { 2, 50, 150 }, gold = { 2, 10, 40 }, spec = { 1, 1, 2 }, time = { 1, 5, 15 },
		coins = { 2, 1, 3 } }
end


-- The background behind each level and the scenario handed to it: the first chapter's sample
-- levels show the first four backgrounds, its other levels the titan, the e1 scenes, olive,
-- orange and vodoley in turn; each later chapter shows its own scenes.
levels_back = {
	level_1_02_gold = { name = "g_back_chariot", scenario = 1 },
	level_1_03_gold = { name = "g_back_bull", scenario = 1 },
	level_1_04_object = { name = "g_back_boat", scenario = 1 },
	level_1_01_weapon = { name = "g_back_e0_helios", scenario = 3 },
	level_1_05_puzzle = { name = "g_back_e0_helios", scenario = 6 },
	level_2_01_weapon = { name = "g_back_e2_forest", scenario = 1 },
	level_2_11_gold = { name = "g_back_e2_meduza", scenario = 1 },
	level_2_20_battle = { name = "g_back_e2_water", scenario = 1 },
	level_3_01_weapon = { name = "g_back_e3_lava", scenario = 1 },
	level_3_11_gold = { name = "g_back_e3_siren", scenario = 1 },
	level_3_20_battle = { name = "g_back_e3_vulcan", scenario = 1 },
	level_4_01_weapon = { name = "g_back_e4_boat", scenario = 1 },
	level_4_11_gold = { name = "g_back_e4_ghost", scenario = 1 },
	level_4_20_battle = { name = "g_back_e4_monster", scenario = 1 },
	level_5_16_battle = { name = "g_back_e5_helios", scenario = 1 },
	level_6_19_battle = { name = "g_back_e6_tree", scenario = 2 },
	level_7_15_battle = { name = "g_back_e7_selena", scenario = 1 },
	level_castle_normal_03 = { name = "g_back_e6_phoenix", scenario = 2 },
	level_castle_puzzle_01 = { name = "g_back_e3_siren", scenario = 1 },
	level_3_battle = { name = "g_back_e4_ghost", scenario = 1 },
}
local first_chapter = { "g_back_e0_titan", "g_back_e1_forest", "g_back_e1_labirint", "g_back_e1_view", "g_back_olive",
	"g_back_orange", "g_back_vodoley" }
local turn = 0
for _, entry in ipairs(levels_levels.chapter_1.levels) do
	local name = entry[1]
	-- The crash game draws no level background.
	if not levels_back[name] and modes[name] ~= "p_crash" then
		levels_back[name] = { name = first_chapter[turn % #first_chapter + 1], scenario = 1 }
		turn = turn + 1
	end
end
-- The later chapters show their own scenes in turn, so that a player winning on meets each of them.
local later_chapters = {
	[2] = { "g_back_e2_forest", "g_back_e2_meduza", "g_back_e2_water" },
	[3] = { "g_back_e3_lava", "g_back_e3_siren", "g_back_e3_vulcan" },
	[4] = { "g_back_e4_boat", "g_back_e4_ghost", "g_back_e4_cerber", "g_back_e4_horon", "g_back_e4_monster" },
	[5] = { "g_back_e5_cyclop", "g_back_e5_hydra", "g_back_e5_horses", "g_back_e5_ship", "g_back_e5_helios" },
	[6] = { "g_back_e6_phoenix", "g_back_e6_dragon", "g_back_e6_moun", "g_back_e6_tree" },
	[7] = { "g_back_e7_islands", "g_back_e7_kronos", "g_back_e7_helios", "g_back_e7_prometheus", "g_back_e7_stone",
		"g_back_e7_selena" },
}
for chapter = 2, 7 do
	local scenes = later_chapters[chapter]
	for i, e in ipairs(levels_levels["chapter_" .. chapter].levels) do
		levels_back[e[1]] = levels_back[e[1]] or { name = scenes[(i - 1) % #scenes + 1], scenario = 1 }
	end
end
for _, name in ipairs(all_levels) do levels_back[name] = levels_back[name] or { name = "g_back_e0_titan", scenario = 1 } end

-- Where the board's waves start: { n, column 1, row 1, ..., column n, row n }, and the time
-- between two rings of a wave in ms.
levels_fieldappear = {
	time_do_poyavlenie_tile = 45,
	level_1_02_gold = { { 1, 7, 5 } },
	level_1_03_gold = { { 2, 1, 5, 13, 5 } },
	level_1_04_object = { { 1, 0, 0 } },
	level_1_01_weapon = { { 1, 7, 5 } },
	level_1_05_puzzle = { { 1, 7, 5 } },
}
for _, name in ipairs(all_levels) do levels_fieldappear[name] = levels_fieldappear[name] or { { 1, 7, 5 } } end
