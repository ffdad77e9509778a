-- The story reels: what plays over the map after a won level, over the main menu when a game
-- starts, and at the castle's end. Each reel names the screen it plays over (area) and its
-- actions in order; a "reel" action names the reel that follows (empty: the chain stops).

-- The dialogue window of the map's info window, with a face from the task givers.
local function window(kind, text, face, ttime, extra)
	local w = { type = kind, data = text, text_node = "nt_a3_resinfo_text", win_node = "a30_dwin_s1",
	            face = face, pos = { 512, 384 }, ttime = ttime, arrow_name = "empty", arrow_pos = { 0, 0 } }
	for k, v in pairs(extra or {}) do w[k] = v end
	return w
end
local ok = { ok_name = "a30_ok_s1" }
local function pointing(x, y) return { arrow_name = "a30_arrow_up", arrow_pos = { x, y } } end

-- After the first level: the valley's elder greets the player, the panels slide away while
-- the tasks appear and the first one fills, the figure arrives, a bubble rises, the bridge is
-- built, a question may lead back to the tasks, and the elder sends the player on; the map is
-- then free again, Play and the menu alike.
a30_reel.reel_1_weapon = { area = "a3_map", actions = {
	{ type = "a3_forb", data = "all" },
	{ type = "int_buttons", data = "hide_a3_but", ttime = 900 },
	window("win_ok", "c1_welcome", "elder", -2, ok),
	{ type = "res_new", res_id = 0 }, { type = "res_new", res_id = 1 },
	{ type = "res_new", res_id = 2 }, { type = "res_new", res_id = 3 },
	window("win_empty", "c1_tasks", "healer", 3500, pointing(170, 115)),
	{ type = "res_add", res_id = 0, res_num = 20 },
	window("win_ok", "c1_herbs_found", "healer", -2, { ok_name = "a30_ok_s1", arrow_name = "a30_arrow_up",
		arrow_pos = { 170, 115 } }),
	{ type = "click", data = "a30_click_centre", ttime = -1 },
	{ type = "int_buttons", data = "show_a3_but", ttime = 900 },
	{ type = "lp_add", num = 0 }, { type = "lp_add", num = 1 },
	{ type = "fm_add", num = 0 },
	{ type = "bubble_add", num = 0, ttime = -1 },
	window("win_empty", "c1_bridge", "smith", 2500),
	{ type = "feat_event", event_num = 0, event_data = 1, ttime = 1900 },
	{ type = "feat_event", event_num = 2, event_data = 1, ttime = 3000 },
	{ type = "bubble_del", num = 1, ttime = 500 },
	-- 20: yes comes back here; no goes on to 22.
	window("win_empty", "c1_tasks_again", "healer", 3000, pointing(390, 115)),
	window("win_yes_no", "c1_ask_again", "elder", -2,
		{ yes_name = "a30_yes_s1", no_name = "a30_no_s1", yes_goto = 20, no_goto = 22 }),
	window("win_ok", "c1_go_play", "elder", -2, ok),
	-- The second level names the next reel itself.
	{ type = "reel", data = "" },
} }

-- The second map reel, after the second level. The main menu plays the reel it names.
a30_reel.reel_1_full = { area = "a3_map", actions = {
	window("win_ok", "c1_second", "smith", -2, ok),
	{ type = "fm_del", num = 0 },
	{ type = "lp_del", num = 0 }, { type = "lp_add", num = 2 },
	{ type = "fm_add", num = 1 },
	{ type = "feat_event", event_num = 1, event_data = 1, ttime = 1900 },
	{ type = "bubble_add", num = 1, ttime = 600 }, { type = "bubble_del", num = 0, ttime = 400 },
	{ type = "reel", data = "a2_castle_hint" },
} }

-- The reels the won levels name: the found relic makes room, the level after it brings the
-- bonus task.
a30_reel.reel_1_object = { area = "a3_map", actions = {
	{ type = "res_del", res_id = 3 }, { type = "reel", data = "" },
} }
a30_reel.reel_1_bonus = { area = "a3_map", actions = { { type = "res_new", res_id = 4 }, { type = "reel", data = "" } } }
a30_reel.reel_1_crash = { area = "a3_map", actions = { { type = "reel", data = "" } } }
a30_reel.reel_1_battle = { area = "a3_map", actions = { { type = "reel", data = "" } } }

-- A new game: over the main menu, hidden at first, the new player is greeted and named.
a30_reel.gamestart = { area = "a2_mainmenu", actions = {
	{ type = "int_buttons", data = "fast_hide_all" },
	window("win_empty", "gs_welcome", "elder", 2000),
	{ type = "new_player", ttime = -2 },
	{ type = "int_buttons", data = "show_all", ttime = 700 },
	{ type = "reel", data = "" },
} }

-- Over the main menu, when the player comes back to it after the second level: the temple
-- shows, and the smith points at the castle below Play.
a30_reel.a2_castle_hint = { area = "a2_mainmenu", actions = {
	{ type = "a3_forb", data = "play" },
	{ type = "temple_event", data = "show", ttime = -2 },
	window("win_empty", "gs_menu_tour", "smith", 4000, { pos = { 640, 420 } }),
	{ type = "reel", data = "" },
} }

-- A new play-through, with and without the tips.
a30_reel.e1_start = { area = "a2_mainmenu", actions = {
	window("win_ok", "e1_again", "elder", -2, ok),
	{ type = "reel", data = "" },
} }
a30_reel.e1_start_no_tips = { area = "a2_mainmenu", actions = {
	window("win_ok", "e1_again_no_tips", "elder", -2, ok),
	{ type = "reel", data = "" },
} }

-- The castle's last upgrade is built.
a30_reel.castle_finish = { area = "a26_castle", actions = {
	window("win_ok", "castle_done", "smith", -2, ok),
	{ type = "reel", data = "" },
} }
