-- Tuning values of the level's interface and board, read when they are used.
g_interface = {
	-- Random pause between two chip flash waves, ms: from, to.
	effect_chip_flash_time = { 4000, 8000 },
	-- Pause before the first tip tile wave, ms.
	tip_tile_wavepause = { 9000 },
	-- Where the medusa's sword effect sits from its sign, pixels.
	meduza_fx_sword_dpos = { 0, -40 },
	-- The task slots: the icon inside a slot, the completion effect's offset from the slot.
	task_icon_pos = { -80, 0 },
	dpos_task_complete_effect = { -80, 0 },
}
-- Each task slot's hidden (off the left edge), shown and open positions, down the left side.
for n = 1, 4 do
	local y = 150 + (n - 1) * 76
	g_interface["pos_task_slot_hide_" .. n] = { -130, y }
	g_interface["pos_task_slot_show_" .. n] = { 125, y }
	g_interface["pos_task_slot_open_" .. n] = { 170, y }
end
