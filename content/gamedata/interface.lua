-- Tuning values of the level's interface and board, read when they are used.
g_interface = {
	-- Random pause between two chip flash waves, ms: from, to.
	effect_chip_flash_time = { 4000, 8000 },
	-- Pause before the first tip tile wave, ms.
	tip_tile_wavepause = { 9000 },
	-- Board tips: how long the board waits idle before it points at the monoliths, chests or
	-- stones still to break or collect (ms), and at most how many it points at.
	tip_monolith_time = 12000, tip_monolith_num = 4,
	tip_chest_time = 12000, tip_chest_num = 3,
	tip_stone_time = 12000, tip_stone_num = 3,
	-- No moves left: the pause before the message, and the message's time before the re-deal (ms).
	nomoves_pause_1 = 1000,
	nomoves_pause_2 = 2000,
	-- Points for a black chip turned plain and a monolith level broken beside a chain.
	score_blackchip = 30,
	score_monolith = 50,
	-- Where the medusa's sword effect sits from its sign, pixels.
	meduza_fx_sword_dpos = { 0, -40 },
}
