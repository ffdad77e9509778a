-- The game's own settings, read once at start-up.

-- Developer switches.
debug = {
	is_gamelog = false,
	-- The main menu shows the program's version.
	is_draw_ver = true,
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

-- The level interface's tuning.
g_interface = {
	-- Where the medusa's sword effect sits beside its sign.
	meduza_fx_sword_dpos = { 0, -20 },
}

-- The chapters' levels; filled by the level data.
levels_levels = {}
-- The level tables.
local levels = loadfile("gamedata/levels.lua"); if levels then levels() end
local interface = loadfile("gamedata/interface.lua"); if interface then interface() end
-- The mini-games.
local minigames = loadfile("gamedata/minigames.lua"); if minigames then minigames() end

-- The logos and loading screen: where the loading bar's end marker sits while the bar is
-- empty, and how long the prompt waits before the game goes on by itself (ms).
a13_intro = {
	loading_end_pos = { 312, 620 },
	time_go = 20000,
}

-- The main menu: each panel's shown and hidden places, the play highlight's blink periods
-- before and after the first level is played, and the mouse's rest before view mode (ms).
a2_mainmenu = {
	main_show_pos = { 170, 420 }, main_hide_pos = { -190, 420 },
	player_show_pos = { 600, 48 }, player_hide_pos = { 600, -60 },
	exit_show_pos = { 910, 720 }, exit_hide_pos = { 1140, 720 },
	view_show_pos = { 910, 630 }, view_hide_pos = { 1140, 630 },
	play_blink_pause_1 = 2000,
	play_blink_pause_2 = 5000,
	idle_time = 60000,
}
