-- The game's own settings, read once at start-up.

-- Developer switches.
debug = {
	is_gamelog = false,
	is_draw_ver = false,
	is_show_fps = false,
	-- The name card screen: mode 3 shows no card; its four phase times in ms.
	a49_is_mode3_empty = false,
	a49_time = { 500, 2000, 500, 300 },
	-- Lines of text may break after any character, not only at spaces.
	is_text_auto_division_after_any_symbol = false,
}

a26_castle = {
	max_upgrades = 30,
}

-- Story reel timings in ms: resources appearing, added and removed, level points and
-- features added and removed.
a30_reel = {
	res_new_ttime = 600,
	res_add_ttime = 400,
	res_del_ttime = 400,
	lp_add_ttime = 500,
	lp_del_ttime = 500,
	fm_add_ttime = 700,
	fm_del_ttime = 700,
}

-- The chapters' levels; filled by the level data.
levels_levels = {}
-- The level tables.
local levels = loadfile("gamedata/levels.lua"); if levels then levels() end
local interface = loadfile("gamedata/interface.lua"); if interface then interface() end
