-- Tuning values of the level's interface and board, read when they are used.
g_interface = {
	-- Random pause between two chip flash waves, ms: from, to.
	effect_chip_flash_time = { 4000, 8000 },
	-- Tip tiles: the pause before the next wave while more tiles than tip_tile_num [i] are
	-- left, ms (the first also before the first wave and while no tile task is open); with
	-- fewer the pause is tip_tile_flash_time, and tip_tile_flashnum tiles or fewer flash at
	-- once instead of a wave.
	tip_tile_wavepause = { 9000, 11000, 13000 },
	tip_tile_num = { 10, 5, 2 },
	tip_tile_flash_time = 15000,
	tip_tile_flashnum = 3,
	-- Board tips: how long the board waits idle before it points at the monoliths, chests or
	-- stones still to break or collect (ms), and at most how many it points at.
	tip_monolith_time = 12000, tip_monolith_num = 4,
	tip_chest_time = 12000, tip_chest_num = 3,
	tip_stone_time = 12000, tip_stone_num = 3,
	-- Coins flying in from above: each one's start delay, ms: from, to.
	coin_fly_pause = { 0, 900 },
	-- No moves left: the pause before the message, and the message's time before the re-deal (ms).
	nomoves_pause_1 = 1000,
	nomoves_pause_2 = 2000,
	-- Points for a black chip turned plain and a monolith level broken beside a chain.
	score_blackchip = 30,
	score_monolith = 50,
	-- A released chain's points by its length + 1 (chains of 14 and more read the last entry),
	-- and what each bonus, tile and lock in it adds; points of hits from outside the chain.
	score_chain = { 0, 0, 0, 30, 50, 75, 105, 140, 180, 225, 275, 330, 390, 455, 525 },
	score_chain_bonus = 20,
	score_chain_tile = 10,
	score_lock = 25,
	score_flying_bomb = 15,
	score_element_combo = 15,
	score_megamonolith = 100,
	-- Where the medusa's sword effect sits from its sign, pixels.
	meduza_fx_sword_dpos = { 0, -40 },
	-- The task slots: the icon inside a slot, the completion effect's offset from the slot.
	task_icon_pos = { -80, 0 },
	dpos_task_complete_effect = { -80, 0 },
	-- Win fireworks: pause between launches (ms), rocket colours, launch area x1, y1, x2, y2,
	-- rise (pixels) and launch angle (degrees, 90 straight up).
	fw_time = { 250, 700 },
	fw_num_expl_nodes = 4,
	-- Wider than the win window, so rockets rise and burst beside it as well.
	fw_start_rect = { 40, 700, 984, 740 },
	fw_move_len = { 300, 520 },
	fw_move_angle = { 70, 110 },
	-- The timer vessel stands in the right margin; the resources panel slides in below it.
	-- The vessel's hidden point is on screen: a relax level's full vessel stays there.
	timer_pos_show = { 986, 330 }, timer_pos_hide = { 986, 330 },
	res_pos_show = { 986, 690 }, res_pos_hide = { 1090, 690 },
	-- The liquid's top-left corner when full, inside the vessel, and its full height.
	timer_back_pos = { -22, -140 }, timer_height = 280,
	-- The warning starts below this much time left (ms) and its sound repeats this often.
	timer_warning_time = 20000, timer_warning_time_bonus = 8000,
	timer_warning_sound_time = 1000,
	-- Below these percentages of the time left the timer runs faster.
	timer_green_per = 50, timer_red_per = 20,
	timer_green_mult = 1.25, timer_red_mult = 1.6,
	-- The liquid rises in this many ms as the panel comes in.
	timer_rise_time = 1500,
	-- The puzzle liquid sinks half a pixel every this many ms.
	timer_puzzle_time = 12,
	-- After a lost level the next ones run this much longer, until one is won.
	supertime = 1.5,
	-- Bubbles: how many, the pause between two (ms), where they start across and along the
	-- vessel and where they would end.
	num_timer_bubbles = 8, timer_bubbles_time = { 250, 900 },
	bubble_start_x = { -14, 14 }, bubble_start_y = 136, bubble_end_y = -150,
	-- Where gold flies to, and how the gold counter counts: ms per step, gold per step.
	timer_pos_gold = { 986, 672 },
	need_num_gold_time = 40, need_num_gold_d = 5,
	-- The menu panel's places: in the band above the board, right of the top strip; above the screen.
	menu_pos_show = { 846, 14 }, menu_pos_hide = { 846, -30 },
	-- Flights into the panels: up to the first length they run at the first speed factor, from
	-- the second length on at the second, in between by the length.
	tile_fly_pause_len = { 150, 700 }, tile_fly_pause_k = { 1.6, 0.8 },
	-- The gold a tile, a gem, a coin bundle and a feather are worth.
	gold_tile = 10, gold_gem = 25, gold_bunch = 15, gold_phoenix = 20,
	-- A chest's floating text sits this far from the chest.
	dpos_chest_prize_text = { 0, -30 },
}
-- The hero slots stand in the left margin below the task slots; hidden off the left edge.
for n = 1, 3 do
	local y = 470 + (n - 1) * 96
	g_interface["pos_hide_hero_slot_" .. n] = { -60, y }
	g_interface["pos_show_hero_slot_" .. n] = { 40, y }
end
-- Each task slot's hidden (off the left edge), shown and open positions, down the left side:
-- a shown slot (220 wide) ends at x 228, left of the board.
for n = 1, 4 do
	local y = 150 + (n - 1) * 76
	g_interface["pos_task_slot_hide_" .. n] = { -130, y }
	g_interface["pos_task_slot_show_" .. n] = { 118, y }
	g_interface["pos_task_slot_open_" .. n] = { 163, y }
end
