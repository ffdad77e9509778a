-- Tuning values of the level's interface and board, read when they are used.
g_interface = {
	-- Random pause between two chip flash waves, ms: from, to.
	effect_chip_flash_time = { 4000, 8000 },
	-- Pause before the first tip tile wave, ms.
	tip_tile_wavepause = { 9000 },
	-- Where the medusa's sword effect sits from its sign, pixels.
	meduza_fx_sword_dpos = { 0, -40 },
}
