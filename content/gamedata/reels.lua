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
	-- The first level's hero steps forward before the elder speaks.
	{ type = "a3_open_hero", face = "h01_ger", data = "a6_h01_ger", ttime = -2 },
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

-- After the chapter's level `won` (counted from 1, the second on): the figure leaves the point
-- of the level before, that point goes, the point after the next level's comes, and the
-- figure arrives on the next level's point.
local function figure_on(won)
	return { { type = "fm_del", num = 0 }, { type = "lp_del", num = won - 2 }, { type = "lp_add", num = won },
		{ type = "fm_add", num = won - 1 } }
end

-- A change of land f1: the feature's number and value, and the time it takes to play.
local function land(feature, value, ttime)
	return { type = "feat_event", event_num = feature, event_data = value, ttime = ttime }
end

-- The actions in order (an entry without a type is a list of them), then the reel that follows.
local function reel(parts, next_reel)
	local actions = {}
	for _, part in ipairs(parts) do
		for _, action in ipairs(part.type and { part } or part) do actions[#actions + 1] = action end
	end
	actions[#actions + 1] = { type = "reel", data = next_reel or "" }
	return { area = "a3_map", actions = actions }
end

-- The map's task row: tasks come in from the first free place on; a done task slides out, and
-- the row closes up half a second later, so each waits for that before the next goes.
local function tasks_new(...)
	local actions = {}
	for _, id in ipairs({ ... }) do actions[#actions + 1] = { type = "res_new", res_id = id } end
	return actions
end
local function tasks_done(...)
	local actions = {}
	for _, id in ipairs({ ... }) do actions[#actions + 1] = { type = "res_del", res_id = id, ttime = 600 } end
	return actions
end
local function ok_pointing(x, y)
	local extra = pointing(x, y)
	extra.ok_name = ok.ok_name
	return extra
end

-- The map tasks of chapters 2 to 7 (a3_map.res_data) as their reels bring them: the first
-- three when the land opens, shown by the smith; at the win `more.at` a giver speaks, the done
-- ones go and the later ones come (each on a resource that holds nothing yet, as a new task
-- starts its resource from nothing); after the last level before the battle (`last`) the elder
-- calls to it and the row empties. Chapters 3 and 4 gather herbs after their weapon, chapters
-- 5 to 7 gold and herbs; chapter 2's mosaic brings its shards through the reel.
local function herbs_after_weapon(last)
	return { more = { at = 1, by = "healer", done = { 0 }, new = { 3 } }, last = last, left = { 1, 2, 3 } }
end
local function gold_and_herbs_after_weapon(last)
	return { more = { at = 1, by = "elder", done = { 0 }, new = { 3, 4 } }, last = last, left = { 1, 2, 3, 4 } }
end
local first_tasks, first_giver = { 0, 1, 2 }, "smith"
local chapter_tasks = {
	[2] = { more = { at = 3, by = "elder", done = { 0, 1 }, new = { 3, 4 } }, last = 12, left = { 2, 3, 4 },
		extra = { [2] = { { type = "res_add", res_id = 1, res_num = 1 } } } },
	[3] = herbs_after_weapon(15), [4] = herbs_after_weapon(15),
	[5] = gold_and_herbs_after_weapon(15), [6] = gold_and_herbs_after_weapon(18), [7] = gold_and_herbs_after_weapon(14),
}
-- What the chapter's win `won` does to the task row, in order.
local function task_steps(chapter, won)
	local t, steps = chapter_tasks[chapter], {}
	local function add(list) for _, action in ipairs(list) do steps[#steps + 1] = action end end
	add(t.extra and t.extra[won] or {})
	if won == t.more.at then
		add({ window("win_ok", "c" .. chapter .. "_more", t.more.by, -2, ok) })
		add(tasks_done(unpack(t.more.done)))
		add(tasks_new(unpack(t.more.new)))
	end
	if won == t.last then
		add({ window("win_ok", "c" .. chapter .. "_ready", "elder", -2, ok) })
		add(tasks_done(unpack(t.left)))
	end
	return steps
end

-- A new chapter's land: its first point comes, the figure stands on it and a bubble rises.
-- Lands f5 to f7 show the point ahead from the start.
local function land_opens(chapter)
	local actions = { { type = "lp_add", num = 0 } }
	if chapter >= 5 then actions[#actions + 1] = { type = "lp_add", num = 1 } end
	actions[#actions + 1] = { type = "fm_add", num = 0 }
	actions[#actions + 1] = { type = "bubble_add", num = 0, ttime = 600 }
	return actions
end

-- The second map reel, after the second level: tree 9 falls. The main menu plays the reel it
-- names.
a30_reel.reel_1_full = reel({
	window("win_ok", "c1_second", "smith", -2, ok),
	figure_on(2),
	land(1, 1, 1900),
	{ type = "bubble_add", num = 1, ttime = 600 }, { type = "bubble_del", num = 0, ttime = 400 },
}, "a2_castle_hint")

-- The reels of the chapter's later wins, each with the change the land makes: the port and
-- its boats are built, boat 2 sails its four places, the monument lights and opens its gate,
-- the ropes go up. The found relic makes room on the map's tasks; the level after it brings
-- the bonus task.
a30_reel.reel_1_03 = reel({ figure_on(3), land(3, 1, 7000) })
a30_reel.reel_1_object = reel({ { type = "res_del", res_id = 3 }, figure_on(4), land(4, 1, 1000) })
a30_reel.reel_1_bonus = reel({ { type = "res_new", res_id = 4 }, figure_on(5), land(4, 2, 1000) })
a30_reel.reel_1_06 = reel({ figure_on(6), land(4, 3, 1000) })
a30_reel.reel_1_crash = reel({ figure_on(7), land(4, 4, 1000) })
a30_reel.reel_1_08 = reel({ figure_on(8) })
a30_reel.reel_1_09 = reel({ figure_on(9), land(5, 1, 2200) })
for won = 10, 17 do a30_reel[string.format("reel_1_%02d", won)] = reel({ figure_on(won) }) end
a30_reel.reel_1_12 = reel({ figure_on(12), land(6, 1, 3700) })
a30_reel.reel_1_mosaic = reel({ figure_on(18), window("win_ok", "c1_ready", "elder", -2, ok), tasks_done(0, 1, 2, 4) })

-- A won battle: over the main menu the elder tells of it, the chapter's statue rises in the
-- temple, and the next chapter's land waits for the map (chapter 7's battle ends the game
-- through the hero presentation instead).
for chapter = 1, 6 do
	a30_reel["reel_" .. chapter .. "_battle"] = { area = "a2_mainmenu", actions = {
		window("win_ok", "c" .. chapter .. "_temple_call", "elder", -2, ok),
		{ type = "reel", data = "a2_temple_" .. chapter },
	} }
end

-- Chapters 2 to 7 open on the map: the land's first point comes (lands f5 to f7 show the next
-- one ahead as well), the figure stands on it and a bubble rises; the elder greets the player
-- and the chapter's first map tasks come in, a giver pointing at them.
for chapter = 2, 7 do
	a30_reel["reel_" .. chapter .. "_start"] = reel({
		land_opens(chapter),
		window("win_ok", "c" .. chapter .. "_welcome", "elder", -2, ok),
		tasks_new(unpack(first_tasks)),
		window("win_ok", "c" .. chapter .. "_tasks", first_giver, -2, ok_pointing(170, 115)),
	})
end

-- Chapters 2 to 4: after the chapter's level `won` (counted from 1) the figure leaves that
-- level's point, the point goes, the next level's point comes and the figure stands on it; some
-- wins also play changes of the land, each waiting for its time. Fog and the monument follow
-- the chapter's progress by themselves.
local function move_on(won)
	return { { type = "fm_del", num = 0 }, { type = "lp_del", num = won - 1 }, { type = "lp_add", num = won },
		{ type = "fm_add", num = won } }
end
local land_changes = {
	-- f2: the forest opens, the illusion lifts, the mermaids wake one by one, one leaves.
	[2] = { [1] = { { type = "bubble_del", num = 0, ttime = 400 } }, [2] = { land(0, 1, 2000) },
		[4] = { land(1, 1, 6000) }, [6] = { land(2, 1, 5800) }, [9] = { land(3, 1, 1000) } },
	-- f3: a harpy flies off, the dragon comes and moves through its places, the darkness lifts,
	-- the second harpy flies off.
	[3] = { [1] = { { type = "bubble_del", num = 0, ttime = 400 } }, [2] = { land(0, 1, 8000) },
		[4] = { land(1, 1, 6100) }, [6] = { land(2, 1, 1000) }, [8] = { land(4, 1, 6000) },
		[10] = { land(2, 2, 1000) }, [12] = { land(3, 1, 8000) } },
	-- f4: the gate opens, the boat crosses, the ghosts rise, Fobos leaves.
	[4] = { [1] = { { type = "bubble_del", num = 0, ttime = 400 } }, [2] = { land(0, 1, 8500) },
		[4] = { land(1, 1, 3000) }, [6] = { land(2, 1, 7100) }, [9] = { land(3, 1, 4000) } },
}
for chapter = 2, 4 do
	for won = 1, 15 do
		a30_reel[string.format("reel_%d_%02d", chapter, won)] =
			reel({ move_on(won), land_changes[chapter][won] or {}, task_steps(chapter, won) })
	end
end

-- A chapter's reels after each won level but its battle: the figure moves on one point, and
-- the land plays its change for that win, if any (won level: change).
local function chapter_reels(chapter, won_levels, changes)
	for won = 1, won_levels do
		a30_reel[string.format("reel_%d_%02d", chapter, won)] =
			reel({ figure_on(won + 1), changes[won] or {}, task_steps(chapter, won) })
	end
end
-- Land f5: the boat sails its twelve places, the lighthouse is rebuilt, the hydra leaves and
-- the island rises in place of the whirlpool.
chapter_reels(5, 15, {
	land(0, 1, 1000), land(0, 2, 1000), land(1, 1, 7000), land(0, 3, 1000), land(0, 4, 1000), land(2, 1, 5500),
	land(0, 5, 1000), land(0, 6, 1000), land(3, 1, 9200), land(0, 7, 1000), land(0, 8, 1000), land(0, 9, 1000),
	land(0, 10, 1000), land(0, 11, 1000), land(0, 12, 1000),
})
-- Land f6: the warriors close, the bulls plough the field, the warriors open again and the
-- serene figures fall asleep.
chapter_reels(6, 18, { [1] = land(0, 1, 1000), [4] = land(1, 1, 10000), [7] = land(0, 2, 1000), [10] = land(2, 1, 5300) })
-- Land f7: the four gates open one by one.
chapter_reels(7, 14, { [2] = land(0, 1, 7000), [5] = land(1, 1, 7000), [8] = land(2, 1, 9500), [11] = land(3, 1, 7000) })

-- Over the main menu after a chapter is won: the panels step aside, the chapter's statue is
-- restored and the temple's portal grows one stage, each waiting for the temple's signal; the
-- next chapter's map then opens its land.
for chapter = 1, 6 do
	a30_reel["a2_temple_" .. chapter] = { area = "a2_mainmenu", actions = {
		{ type = "a3_forb", data = "all" },
		{ type = "int_buttons", data = "hide_all", ttime = 900 },
		{ type = "temple_event", data = "hide_select" },
		{ type = "temple_event", data = "statue_upgrade", num = chapter - 1, ttime = -2 },
		{ type = "temple_event", data = "power_node" },
		{ type = "temple_event", data = "temple_upgrade", num = chapter - 1, ttime = -2 },
		{ type = "temple_event", data = "show_select" },
		{ type = "int_buttons", data = "show_all", ttime = 900 },
		{ type = "a3_forb", data = "" },
		{ type = "reel", data = "reel_" .. (chapter + 1) .. "_start" },
	} }
end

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
	{ type = "temple_event", data = "show", ttime = 800 },
	window("win_empty", "gs_menu_tour", "smith", 4000, { pos = { 640, 420 } }),
	{ type = "reel", data = "" },
} }

-- A new play-through, with and without the tips.
a30_reel.e1_start = { area = "a2_mainmenu", actions = {
	window("win_ok", "e1_again", "elder", -2, ok),
	{ type = "a2_open_hero", face = "h01_ger", data = "a6_h01_again", ttime = -2 },
	{ type = "reel", data = "" },
} }
a30_reel.e1_start_no_tips = { area = "a2_mainmenu", actions = {
	window("win_ok", "e1_again_no_tips", "elder", -2, ok),
	{ type = "a2_open_hero", face = "h01_ger", data = "a6_h01_again", ttime = -2 },
	{ type = "reel", data = "" },
} }

-- The castle's last upgrade is built.
a30_reel.castle_finish = { area = "a26_castle", actions = {
	window("win_ok", "castle_done", "smith", -2, ok),
	{ type = "a26_open_hero", face = "h04_bel", data = "a6_castle_guard", ttime = -2 },
	{ type = "reel", data = "" },
} }

-- The game is won: over the main menu the elder thanks the player.
a30_reel.e7_final_a = { area = "a2_mainmenu", actions = {
	window("win_ok", "e7_final", "elder", -2, ok),
	{ type = "reel", data = "" },
} }
