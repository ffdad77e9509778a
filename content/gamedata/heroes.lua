-- The heroes: how their chips charge the heroes panel and how their powers strike the board,
-- and which heroes help in which level.

-- Slot settings: chips per rank (collect, each 1..10), the chip skin that charges the hero,
-- whether the power waits for a target on the board (is_ready, with its cursor) and how long
-- it runs on the panel (fire_time, ms). Power settings are read by the board: fire_num by
-- rank, fire_timeout (a target's first pause, ms), fire_pause and fire_lasttimeout (ms).
g_heroes = {
	-- The rank's fire spot shows this long after it is reached; reminders replay this often.
	remind_start_after_power = 1500,
	remind_cycle_rank_normal_pause = 9000,
	remind_cycle_rank_max_pause = 5000,
	-- Swaps pairs of chips: fire_num is the share of the free chips that fly (percent, two a
	-- pair), fire_pause the range of a pair's two pauses (ms), fire_move_pause the flight's
	-- speed: distance / [1] * [3], held between [2] and [3].
	h01_ger = {
		collect = { 4, 5, 6 }, chip = 0, fire_time = 3000,
		fire_num = { 20, 30, 40 }, fire_pause = { 150, 600 }, fire_move_pause = { 300, 1, 3 }, fire_lasttimeout = 600,
	},
	-- Shoots arrows at the cells the level's open tasks need: fire_timeout is a target's first
	-- pause range, fire_pause its tremor (ms).
	h03_per = {
		collect = { 4, 5, 6 }, chip = 2, fire_time = 3000,
		fire_num = { 3, 5, 7 }, fire_timeout = { 100, 900 }, fire_pause = 500, fire_lasttimeout = 500,
	},
	-- Strikes a pattern of 1, 4 or 7 cells where the player clicks.
	h02_the = {
		collect = { 4, 5, 6 }, chip = 1, is_ready = true, ready_cursor = "cursor_hero_aim", fire_time = 2500,
		fire_pause = 250, fire_lasttimeout = 400,
	},
	-- Eagles take a group of chips of the colour the player clicks.
	boreas = {
		collect = { 4, 5, 6 }, chip = 2, is_ready = true, ready_cursor = "cursor_hero_aim", fire_time = 3500,
		fire_num = { 4, 7, 10 }, fire_timeout = { 100, 700 }, fire_lasttimeout = 400,
	},
	-- Smashes stones.
	h04_bel = {
		collect = { 3, 4, 5 }, chip = 0, fire_time = 3000,
		fire_num = { 2, 3, 5 }, fire_timeout = { 100, 900 }, fire_lasttimeout = 400,
	},
	-- Takes monolith levels, then breaks locks.
	h05_her = {
		collect = { 3, 4, 5 }, chip = 4, fire_time = 3000,
		fire_num = { 2, 4, 6 }, fire_timeout = { 100, 900 }, fire_lasttimeout = 400,
	},
	-- Rains coins onto the board.
	h06_ody = {
		collect = { 4, 5, 6 }, chip = 3, fire_time = 3000,
		fire_num = { 3, 5, 8 }, fire_timeout = { 200, 600 }, fire_lasttimeout = 900,
	},
	-- Turns stones, then black chips, into bombs.
	h07_jas = {
		collect = { 4, 5, 6 }, chip = 2, fire_time = 3000,
		fire_num = { 1, 2, 3 }, fire_timeout = { 100, 900 }, fire_lasttimeout = 500,
	},
}

-- The heroes of a level, by slot number.
levels_hero = {
	level_1_02_gold = { hero_1 = "h01_ger" },
	-- The heroes join one or two at a time, on levels with little else new on the board.
	level_1_10_gold = { hero_1 = "h04_bel", hero_3 = "h03_per" },
	level_1_15_gold = { hero_2 = "h05_her" },
	level_1_16_gold = { hero_2 = "h02_the" },
	-- The swap builds chains under the chests, the arrows land beside chests and stones.
	level_1_11_gold = { hero_1 = "h01_ger", hero_3 = "h03_per" },
	level_1_09_gold = { hero_1 = "boreas", hero_2 = "h06_ody", hero_3 = "h01_ger" },
	-- Jason joins in the fourth chapter, with its black chips.
	level_1_17_gold = { hero_1 = "h04_bel", hero_2 = "h05_her" },
}

-- The later chapters: every other gold level calls the heroes that suit the chapter's
-- blockers, in turn (slot number: hero).
local chapter_heroes = {
	-- tiles and locks: the swap and the pattern
	[2] = { { hero_1 = "h01_ger", hero_2 = "h02_the" }, { hero_2 = "h02_the", hero_3 = "h03_per" } },
	-- monoliths and clouds
	[3] = { { hero_2 = "h05_her", hero_3 = "h03_per" }, { hero_1 = "h01_ger", hero_2 = "h05_her" } },
	-- black chips
	[4] = { { hero_1 = "h01_ger", hero_3 = "h07_jas" }, { hero_2 = "h02_the", hero_3 = "h07_jas" } },
	-- bombs, coins and stones
	[5] = { { hero_1 = "h04_bel", hero_2 = "h06_ody" }, { hero_1 = "h04_bel", hero_3 = "h03_per" } },
	-- lightning bonuses and kombos
	[6] = { { hero_1 = "boreas", hero_2 = "h06_ody" }, { hero_2 = "h02_the", hero_3 = "h03_per" } },
	-- everything
	[7] = { { hero_1 = "h04_bel", hero_2 = "h05_her", hero_3 = "h07_jas" },
		{ hero_1 = "boreas", hero_2 = "h06_ody", hero_3 = "h03_per" } },
}
local last_gold = { [2] = 12, [3] = 15, [4] = 15, [5] = 15, [6] = 18, [7] = 14 }
for chapter, sets in pairs(chapter_heroes) do
	for n = 3, last_gold[chapter], 2 do
		local level = string.format("level_%d_%02d_gold", chapter, n)
		levels_hero[level] = sets[(n - 1) / 2 % #sets + 1]
	end
end
