-- The game's own settings, read once at start-up.

-- Developer switches.
debug = {
	is_gamelog = false,
	-- A file name in the per-user folder where the game keeps its state for a program that
	-- plays it (the screens, what it waits for, the board); empty: none is written.
	state_file = "",
	-- The main menu shows the program's version.
	is_draw_ver = true,
	is_show_fps = false,
	-- The name cards: how long a card holds the first, second, third and later times it
	-- shows (ms); from the fourth time on it passes unseen.
	a49_is_mode3_empty = true,
	a49_time = { 2500, 1500, 800, 300 },
	-- Lines of text may break after any character, not only at spaces.
	is_text_auto_division_after_any_symbol = false,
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

-- The trophies.
local treasures = loadfile("gamedata/treasures.lua"); if treasures then treasures() end

-- The story reels.
local reels = loadfile("gamedata/reels.lua"); if reels then reels() end

-- The intro comic and the hero presentation.
local story = loadfile("gamedata/story.lua"); if story then story() end

-- The level interface's tuning.
g_interface = {
	-- Where the medusa's sword effect sits beside its sign.
	meduza_fx_sword_dpos = { 0, -20 },
}

-- The level start window (35): the wait before its prompt (ms); the battle intro's cover band
-- and each monster slide from their first point to their second.
a35_levelstart = {
	pause_continue = 1200,
	battle_cover_pos = { { 512, 900 }, { 512, 660 } },
}
for _, id in ipairs({ "m01_min", "m02_med", "m03_him", "m04_cer", "m05_cyc", "m06_dra", "m07_kro" }) do
	a35_levelstart[id .. "_pos"] = { { 1250, 330 }, { 720, 330 } }
end

-- The battles' monsters: the sounds of the battle intro, a growl as each comes and goes.
g_battle = g_battle or {}
for _, id in ipairs({ "m01_min", "m02_med", "m03_him", "m04_cer", "m05_cyc", "m06_dra", "m07_kro" }) do
	g_battle[id] = g_battle[id] or {}
	g_battle[id].snd_startlevel_app = "a35_" .. id .. "_growl"
	g_battle[id].snd_startlevel_dis = "a35_" .. id .. "_leave"
end

-- The chapters' levels; filled by the level data.
levels_levels = {}
-- Runs a shared table file; one that does not load or run is logged, and the rest still loads.
local function run_tables(name)
	local chunk, problem = loadfile(name)
	if chunk then
		local ran, failure = pcall(chunk)
		if ran then return end
		problem = failure
	end
	log_error("table file [" .. name .. "] failed: " .. tostring(problem))
end
-- The level tables.
run_tables("gamedata/levels.lua")
run_tables("gamedata/interface.lua")
run_tables("gamedata/battle.lua")
run_tables("gamedata/tasks.lua")
run_tables("gamedata/tips.lua")  -- the mentor's tips and the game help's pages
run_tables("gamedata/heroes.lua")
run_tables("gamedata/lands.lua")  -- the lands' level points and bubbles
run_tables("gamedata/castle.lua")  -- the castle level map and the castle's upgrades

-- The map (3): where its panels and the four places of the task row lie when shown and
-- hidden, a task icon's place in its slot, the gain text's offset from its slot, the mouse's
-- rest before view mode (ms) and the task info window's place. res_data lists each chapter's
-- map tasks: the info text's key, the amount needed, the resource (icon), the task giver and
-- whether the chapter's bonus figure adds to the need. bonus_fix gives the bonus level's
-- reward figure per chapter: the result amount less need, plus stable.
a3_map = {
	menu_show_pos = { 100, 720 }, menu_hide_pos = { -120, 720 },
	play_show_pos = { 900, 690 }, play_hide_pos = { 1160, 690 },
	res_show_pos = { { 170, 62 }, { 390, 62 }, { 610, 62 }, { 830, 62 } },
	res_hide_pos = { { 170, -70 }, { 390, -70 }, { 610, -70 }, { 830, -70 } },
	res_icon_pos = { -62, 0 },
	text_add_res_pos_dx = 0, text_add_res_pos_dy = 72,
	idle_time = 60000,
	resinfo_pos = { 512, 384 },
	res_data = {
		{
			{ name = "c1_herbs", need = 60, icon = "mg1", pers = "healer" },
			{ name = "c1_more_herbs", need = 90, icon = "mg1", pers = "elder" },
			{ name = "c1_gold", need = 1000, icon = "gold", pers = "smith" },
			{ name = "c1_relic", need = 1, icon = "object_1", pers = "elder" },
			{ name = "c1_bonus", need = 20, icon = "mg2", pers = "smith", bonus = 1 },
		},
		-- Chapters 2 to 7 ask for what their levels pay: the weapon level's part, gold from the
		-- gold levels and herbs (mg1) from the others; chapter 2 also its ore and the mosaic's
		-- shards. The story reels bring each in and take it off when it is done.
		{
			{ name = "c2_ore", need = 1, icon = "mg4", pers = "smith" },
			{ name = "c2_shards", need = 1, icon = "mg5", pers = "healer" },
			{ name = "c2_herbs", need = 240, icon = "mg1", pers = "healer" },
			{ name = "c2_gold", need = 1000, icon = "gold", pers = "elder" },
			{ name = "c2_treasury", need = 1500, icon = "gold", pers = "smith" },
		},
		{
			{ name = "c3_blade", need = 1, icon = "weapon", pers = "smith" },
			{ name = "c3_herbs", need = 120, icon = "mg1", pers = "healer" },
			{ name = "c3_more_herbs", need = 240, icon = "mg1", pers = "elder" },
			{ name = "c3_balm", need = 400, icon = "mg1", pers = "healer" },
		},
		{
			{ name = "c4_bow", need = 1, icon = "weapon", pers = "smith" },
			{ name = "c4_herbs", need = 150, icon = "mg1", pers = "healer" },
			{ name = "c4_more_herbs", need = 300, icon = "mg1", pers = "elder" },
			{ name = "c4_balm", need = 420, icon = "mg1", pers = "healer" },
		},
		{
			{ name = "c5_anchor", need = 1, icon = "weapon", pers = "smith" },
			{ name = "c5_gold", need = 1000, icon = "gold", pers = "elder" },
			{ name = "c5_herbs", need = 100, icon = "mg1", pers = "healer" },
			{ name = "c5_treasury", need = 3000, icon = "gold", pers = "smith" },
			{ name = "c5_more_herbs", need = 200, icon = "mg1", pers = "elder" },
		},
		{
			{ name = "c6_plough", need = 1, icon = "weapon", pers = "smith" },
			{ name = "c6_gold", need = 1500, icon = "gold", pers = "elder" },
			{ name = "c6_herbs", need = 120, icon = "mg1", pers = "healer" },
			{ name = "c6_treasury", need = 4000, icon = "gold", pers = "smith" },
			{ name = "c6_more_herbs", need = 260, icon = "mg1", pers = "elder" },
		},
		{
			{ name = "c7_spear", need = 1, icon = "weapon", pers = "smith" },
			{ name = "c7_gold", need = 1000, icon = "gold", pers = "elder" },
			{ name = "c7_herbs", need = 80, icon = "mg1", pers = "healer" },
			{ name = "c7_treasury", need = 2500, icon = "gold", pers = "smith" },
			{ name = "c7_more_herbs", need = 180, icon = "mg1", pers = "elder" },
		},
	},
	bonus_fix = {},
}
for chapter = 1, 7 do a3_map.bonus_fix[chapter] = { need = 40, stable = 10 } end

-- The map's play button colours (alpha, red, green, blue), also the profiles window's add
-- button: dimmed while six players leave no room.
a3_map = a3_map or {}
a3_map.color_button_play_active = { 255, 255, 255, 255 }
a3_map.color_button_play_noactive = { 160, 110, 110, 110 }

-- The gallery: the panel's place on the hero and on the monster side, and the entry buttons'
-- places (heroes in a row on the left, monsters on the right, under the panel).
a19_heroes = {
	panel_pos_hero = { 700, 320 }, panel_pos_monster = { 300, 320 },
	button_pos_hero = {}, button_pos_monster = {},
}
for i = 1, 8 do a19_heroes.button_pos_hero[i] = { 60 + (i - 1) * 62, 700 } end
for i = 1, 7 do a19_heroes.button_pos_monster[i] = { 560 + (i - 1) * 66, 700 } end

-- View mode: how long its panel stays once the cursor has left it (ms), and its places.
a31_view = {
	show_time = 3000,
	panel_show_pos = { 512, 708 }, panel_hide_pos = { 512, 860 },
}

-- The credits: seconds between the starts of two lines.
a12_credits = {
	string_pause = 2,
}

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
