-- The level's windows: the question dialog (11), the level start scroll and the battle intro
-- (35), the level failed window (36), the in-game menu (4) and the abort confirmation (14).
-- The frames, the shadow and the button looks come from menu_screens.lua.

local n = screen_nodes
local at, stretched, image, text, group, fade, ramp = n.at, n.stretched, n.image, n.text, n.group, n.fade, n.ramp
local ink = { 255, 70, 45, 20 }
local light = { 255, 255, 245, 220 }
local small_button, window = n.small_button, n.window
local function note(id, value, y)
	return text(id, "font_main", value, at(0, y or -40, 1, 1, ink), 420)
end

---------------------------------------------------------------------------------------------
-- Question dialog (11): one content text and one GUI window per question.

local function question(kind_name, value)
	NODES["a11_win_" .. kind_name] = note("a11_win_" .. kind_name, value)
end
local function ok_window(window_name, ok)
	small_button(ok, 0, 90, "Ok")
	window(window_name, { ok })
end
local function yes_no_window(window_name, yes, no)
	small_button(yes, -80, 90, "Yes")
	small_button(no, 80, 90, "No")
	window(window_name, { yes, no })
end

question("player_active_delete", "This player is playing now: choose another player first, then delete this one.")
ok_window("a11_player_active_delete", "a11_player_active_delete_ok")
question("change_dif", "Timed or untimed play changes from the next level on.")
ok_window("a11_change_dif", "a11_change_dif_ok")
question("extra_level_done", "You have already won this castle level. Play it again?")
question("extra_level_skip", "You skipped this castle level. Play it now?")
yes_no_window("a11_extra_level_done", "a11_extra_yes", "a11_extra_no")
question("p_menu", "Leave the picture and go back to the main menu?")
yes_no_window("a11_p_menu", "a11_p_menu_yes", "a11_p_menu_no")
question("newlap", "You have finished the story! Start a new journey from the first land?")
yes_no_window("a11_newlap", "a11_newlap_yes", "a11_newlap_no")
question("extraforb", "The castle's gates open when your adventure is done. Back to the main menu.")
ok_window("a11_extraforb", "a11_extraforb_ok")
question("p_solve", "Put every piece in its place at once?")
yes_no_window("a11_p_solve", "a11_p_solve_yes", "a11_p_solve_no")
question("battle_dif", "How strong shall the monster be?")
small_button("a11_battle_dif_1", -150, 90, "Easy")
small_button("a11_battle_dif_2", 0, 90, "Normal")
small_button("a11_battle_dif_3", 150, 90, "Hard")
window("a11_battle_dif", { "a11_battle_dif_1", "a11_battle_dif_2", "a11_battle_dif_3" })
question("puzzle_skip", "The puzzle counts as skipped: the castle level map opens the next one.")
ok_window("a11_puzzle_skip", "a11_puzzle_skip_ok")
question("options_nowindow", "This screen is too small for a window: the game stays full screen.")
ok_window("a11_restart", "a11_restart_ok")

---------------------------------------------------------------------------------------------
-- Level start (35): a scroll per board mode with its emblem, the level, its name, its tasks.

local scroll_tints = {
	normal = { 255, 255, 255, 255 }, bonus = { 255, 255, 235, 170 }, weapon = { 255, 225, 235, 255 },
	crash = { 255, 255, 215, 200 }, object = { 255, 220, 255, 215 },
}
local function scroll(id, tint)
	return group(id, at(512, 50), { image(nil, "img_a35_scroll", at(0, 0, 0, 1, tint)) })
end
local function logo(id, picture, label, tint)
	return group(id, at(0, -205, 2), {
		image(nil, picture, at(0, 0, 0, 1.1, tint)),
		text(nil, "font_main", label, at(0, 36, 1, 1, ink)),
	})
end
NODES.a35_win_normal = scroll("a35_win_normal", scroll_tints.normal)
NODES.a35_logo_normal = logo("a35_logo_normal", "img_coin", "Gold level")
NODES.a35_win_bonus = scroll("a35_win_bonus", scroll_tints.bonus)
NODES.a35_logo_bonus = logo("a35_logo_bonus", "img_chest", "Bonus level")
NODES.a35_win_weapon = scroll("a35_win_weapon", scroll_tints.weapon)
NODES.a35_logo_weapon = logo("a35_logo_weapon", "img_sword", "Weapon level")
NODES.a35_win_crash = scroll("a35_win_crash", scroll_tints.crash)
NODES.a35_logo_crash = logo("a35_logo_crash", "img_bomb", "Crash level")
for chapter = 1, 7 do
	NODES["a35_win_obj" .. chapter] = scroll("a35_win_obj" .. chapter, scroll_tints.object)
	NODES["a35_logo_obj" .. chapter] = logo("a35_logo_obj" .. chapter, "img_goal_" .. (chapter % 4),
		"Relic of land " .. chapter)
end

NODES.notext = text("notext", "font_main", "", at(0, 0))
NODES.nt_empty = text("nt_empty", "font_main", "", at(0, 0))
-- The name a little smaller than the title font, so that most names keep to one line under
-- the level's number.
NODES.nt_a35_level = text("nt_a35_level", "font_main", "", at(0, -127, 1, 1, ink))
NODES.nt_a35_name = text("nt_a35_name", "font_title", "", at(0, -88, 1, 0.8, ink), 600)
NODES.nt_a35_task_bonus = text("nt_a35_task_bonus", "font_main", "Open the chests: each holds gold", at(0, 175, 1, 1, ink), 460)
-- The prompt inside the scroll's inner line, under the bonus line; its pulse never fades so
-- far that it stops reading on the paper.
NODES.nt_a35_continue = text("nt_a35_continue", "font_main", "Click to play", at(0, 200, 1, 1, { 255, 150, 40, 20 }))
FX.a35_con_app = {
	stopflags = 1, lifetime = 1600, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 170, 170, 800, 255, 255, 1600, 170, 170 } },
}
for i = 1, 4 do
	local y = -40 + (i - 1) * 55
	NODES["nt_a35_task_text_" .. i] = { type = 4, id = "nt_a35_task_text_" .. i, layer = 0, font = "font_main",
		h_al = 0, v_al = 1, max_width = 380, text = "", node_data = at(-150, y, 1, 1, ink) }
	NODES["a35_task_icon_main_" .. i] = group("a35_task_icon_main_" .. i, at(-195, y, 1), {})
	NODES["a35_task_sub_main_" .. i] = group("a35_task_sub_main_" .. i, at(-235, y, 1), {})
end
NODES.a35_task_sub = image("a35_task_sub", "img_selected", at(0, 0, 0, 0.35))
NODES.g_int_task_icon_chest = image("g_int_task_icon_chest", "img_chest", at(0, 0, 0, 0.7))

---------------------------------------------------------------------------------------------
-- Battle intro (35): the monster and a cover band slide in, a text panel and a prompt fade in.

local function slide_fade(ms, speed, from, to)
	return { stopflags = 2, lifetime = ms, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
	         velocity = { data = { 0, speed, speed } }, color_a = ramp(from, to, 0, 400) }
end
FX.a35_battle_monster_app = slide_fade(2000, 700, 0, 255)
FX.a35_battle_monster_dis = slide_fade(1800, 800, 255, 0)
FX.a35_battle_cover_app = slide_fade(2000, 500, 0, 255)
FX.a35_battle_cover_dis = slide_fade(1800, 600, 255, 0)
FX.a35_battle_text_app = fade(600, 0, 255)
FX.a35_battle_text_dis = fade(400, 255, 0)
FX.a35_battle_continue_app = FX.a35_con_app
FX.a35_battle_continue_dis = fade(300, 255, 0)

NODES.a35_battle_cover = group("a35_battle_cover", at(512, 900), {
	image(nil, "img_shadow", stretched(0, 0, 64, 14, { 200, 20, 10, 30 })),
	text(nil, "font_title", "A monster bars the way!", at(0, -30, 1, 1, light)),
})
NODES.a35_battle_text = group("a35_battle_text", at(300, 250, 2), {
	image(nil, "img_panel", at(0, 0, 0, 0.5)),
	text(nil, "font_main", "Charge your heroes and strike it down before the time runs out.", at(0, 0, 1), 220),
})
NODES.a35_battle_continue = group("a35_battle_continue", at(512, 700, 3), {})
NODES.nt_a35_battle_continue = text("nt_a35_battle_continue", "font_title", "Click to fight!", at(0, 0, 0, 1, light))
local monster_titles = { "Minotaur", "Medusa", "Chimera", "Cerberus", "Cyclops", "Dragon", "Kraken" }
for i, id in ipairs({ "m01_min", "m02_med", "m03_him", "m04_cer", "m05_cyc", "m06_dra", "m07_kro" }) do
	NODES["monster_" .. id] = group("monster_" .. id, at(0, 0), {
		image(nil, "img_monster_" .. i, at(0, 0)),
		text(nil, "font_title", monster_titles[i], at(0, 150, 1, 1, light)),
	})
	NODES["a35_monster_" .. id] = group("a35_monster_" .. id, at(700, 330, 1), {})
	SOUNDS["a35_" .. id .. "_growl"] = SOUNDS["snd_monster_" .. i]
	SOUNDS["a35_" .. id .. "_leave"] = SOUNDS["snd_monster_" .. i]
end
SOUNDS.a35_battle_monster_app = { "sfx\\whoosh.wav", 0, false, 80 }
SOUNDS.a35_battle_monster_dis = { "sfx\\whoosh.wav", 0, false, 70 }

---------------------------------------------------------------------------------------------
-- Level failed (36): the menu and a restart, or also the skip of a castle puzzle.

NODES.a36_win_med = group("a36_win_med", at(0, 0, 1), {
	text(nil, "font_title", "Level failed", at(0, -110, 0, 1, ink)),
	note(nil, "The storm won this time. Try again, or back to the menu.", -30),
})
NODES.a36_win_puzzle = group("a36_win_puzzle", at(0, 0, 1), {
	text(nil, "font_title", "Puzzle failed", at(0, -110, 0, 1, ink)),
	note(nil, "No moves left. Think it over and try again.", -30),
})
NODES.a36_win_puzzle_skip = group("a36_win_puzzle_skip", at(0, 0, 1), {
	text(nil, "font_title", "Puzzle failed", at(0, -110, 0, 1, ink)),
	note(nil, "Still stuck? You may skip this puzzle.", -30),
})
small_button("a36_med_menu", -80, 100, "Menu")
small_button("a36_med_restart", 80, 100, "Again")
small_button("a36_puzzle_skip_menu", -150, 100, "Menu")
small_button("a36_puzzle_skip_restart", 0, 100, "Again")
small_button("a36_puzzle_skip_skip", 150, 100, "Skip")

---------------------------------------------------------------------------------------------
-- In-game menu (4): resume, abort, options, help, and in puzzles restart.

NODES.a4_win = group("a4_win", at(0, 0, 1), { text(nil, "font_title", "Menu", at(0, -135, 0, 1, ink)) })
local function ingame(window_name, suffix, restart)
	local names = {}
	-- The main menu's large buttons in two rows centred in the window under its title, a
	-- puzzle's restart in a third row.
	local top, step = restart and -55 or -20, restart and 70 or 100
	local places = { { "resume", -130, top, "Resume" }, { "abort", 130, top, "Leave" },
		{ "options", -130, top + step, "Options" }, { "help", 130, top + step, "Help" } }
	if restart then places[#places + 1] = { "restart", 0, top + 2 * step, "Restart" } end
	for _, p in ipairs(places) do
		local name = "a4_" .. p[1] .. "_" .. suffix
		n.button(name, "a2_button", p[2], p[3], 240, 56, p[4])
		names[#names + 1] = name
	end
	window(window_name, names)
end
ingame("a4_ingame_normal_timed", "normal_timed")
ingame("a4_ingame_bonus", "normal_timed")
ingame("a4_ingame_puzzle", "puzzle", true)
ingame("a4_ingame_battle", "battle")

---------------------------------------------------------------------------------------------
-- Abort (14)

NODES.a14_win = note("a14_win", "Leave this level? What you gained in it is lost.")
NODES.a14_win_battle = note("a14_win_battle", "Leave the battle and go back to the gallery?")
yes_no_window("a14_abort", "a14_yes", "a14_no")
