-- The player and settings windows: profiles (9), new-player question (48), name (16), delete
-- confirmation (17), difficulty (20), options (5) and credits (12), with their frames. Every
-- picture is generated art; frames are plain nodes whose children carry the pictures.

local white = { 255, 255, 255, 255 }
local ink = { 255, 70, 45, 20 }
local function at(x, y, z, color)
	-- Without a colour a piece keeps its own; a node is white.
	return { x = x, y = y, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = color }
end
local function stretched(x, y, hscale, vscale, color)
	return { x = x, y = y, z = 0, angle = 0, hscale = hscale, vscale = vscale, color = color or white }
end
local function image(name, data)
	return { type = 1, image = name, layer = 0, node_data = data or at(0, 0) }
end
local function text(id, font, value, data, max_width)
	return { type = 4, id = id, layer = 0, font = font, h_al = 1, v_al = 1, max_width = max_width or 0,
	         text = value, node_data = data or at(0, 0) }
end
local function group(id, data, children)
	return { type = 0, id = id, layer = 0, node_data = data, children = children }
end
local function fade(ms, from, to)
	return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, from, from, ms, to, to } } }
end

-- A GUI button on the looks of a sheet ("small_button" or "a2_button"), from menu_screens.lua.
local button = menu_button
local small_button = screen_nodes.small_button
local window = screen_nodes.window

---------------------------------------------------------------------------------------------
-- Frames: the small dialog (500 by 300), the huge one (800 by 600) and the dark scroll, which
-- drops in from the top of the screen and settles.

NODES.win_light_small_2 = group("win_light_small_2", at(512, 384), {
	image("img_win_medium", stretched(0, 0, 500 / 560, 300 / 380)),
})
NODES.win_huge_2 = group("win_huge_2", at(512, 384), {
	image("img_win_medium", stretched(0, 0, 800 / 560, 600 / 380)),
})
NODES.win_scrool_1_dark = group("win_scrool_1_dark", at(512, 50), {
	image("img_panel", stretched(0, 0, 600 / 512, 600 / 384, { 255, 120, 110, 150 })),
})
FX.win_scrool_app_norm = {
	stopflags = 2, pos = { 0, 0, 512, 410 }, motion = { type = 1 },
	velocity = { data = { 0, 1800, 1800 } }, vscale = { data = { 0, 0.3, 0.3, 200, 1, 1 } },
}
FX.win_scrool_app2_norm = {
	stopflags = 2, pos = { 0, 0, 512, 380 }, motion = { type = 1 }, velocity = { data = { 0, 200, 200 } },
}

---------------------------------------------------------------------------------------------
-- Profiles (9): six slots on the left, the buttons on the right, a glow on the active slot.

NODES.a9_win = group("a9_win", at(0, 0, 1), {
	text(nil, "font_title", "Players", at(0, -250, 0, ink)),
	text(nil, "font_main", "Click a player to play as them", at(-150, 200, 0, ink)),
})
for i = 1, 6 do button("a9_slot_" .. i, "a2_button", -150, -190 + (i - 1) * 62, 240, 56, "") end
small_button("a9_add", 230, -130, "Add")
small_button("a9_rename", 230, -70, "Rename")
small_button("a9_delete", 230, -10, "Delete")
small_button("a9_ok", 230, 200, "Ok")
FX.a9_light_pulse = {
	stopflags = 1, lifetime = 1600, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 800, 140, 140, 1600, 255, 255 } },
}
NODES.a9_light = group("a9_light", at(-150, -190, 3), {
	image("img_a2_glow", stretched(0, 0, 1, 0.8)),
})
NODES.a9_light.fx = "a9_light_pulse"

---------------------------------------------------------------------------------------------
-- New-player question (48), delete confirmation (17) and difficulty (20).

NODES.a48_win = text("a48_win", "font_main", "Add a new player? The story starts anew for them.",
	at(0, -40, 1, ink), 400)
small_button("a48_yes", -80, 90, "Yes")
small_button("a48_no", 80, 90, "No")
window("a48_player_new", { "a48_yes", "a48_no" })

NODES.a17_win = text("a17_win", "font_main", "Delete this player and all of their progress?",
	at(0, -40, 1, ink), 400)
small_button("a17_yes", -80, 90, "Yes")
small_button("a17_no", 80, 90, "No")
window("a17_player_delete", { "a17_yes", "a17_no" })

NODES.a20_win = text("a20_win", "font_main",
	"How do you like to play?\nTimed: each level runs against the clock.\nRelaxed: no clock at all.",
	at(0, -45, 1, ink), 440)
small_button("a20_timed", -80, 90, "Timed")
small_button("a20_relax", 80, 90, "Relaxed")
window("a20_dif", { "a20_timed", "a20_relax" })

---------------------------------------------------------------------------------------------
-- Name (16): a new player's name (no cancel) or a rename.

NODES.a16_add_win = text("a16_add_win", "font_main", "Welcome! What is your name?", at(0, -90, 1, ink), 440)
NODES.a16_rename_win = text("a16_rename_win", "font_main", "The player's new name:", at(0, -90, 1, ink), 440)
NODES.nt_a16_add_wrong = text("nt_a16_add_wrong", "font_main", "Another player has this name",
	at(0, 40, 1, { 255, 200, 30, 30 }), 440)
FX.a16_wrong_app = fade(300, 0, 255)
-- Light on the dark entry field.
local field_ink = { 255, 250, 240, 215 }
NODES.a16_edit_text = text(nil, "font_main", "", at(0, 0, 0, field_ink))
NODES.a16_edit_cursor = { type = 4, font = "font_main", h_al = 0, v_al = 1, text = "_", fx = "gui_blink",
                          node_data = at(0, 0, 0, field_ink) }
-- A name is no wider than the narrowest place it shows in: the main menu's player line after
-- "Player: " (280 pixels in all) and the players window's slot buttons (240).
GUI.a16_name = {
	type = 5, name = "a16_name", node_data = at(0, -25, 2), width = 320, height = 40, max_width = 176,
	background = { "gui_edit_field", at(0, 0) }, cursor = "a16_edit_cursor", text = { "a16_edit_text", at(0, 0) },
}
small_button("a16_add_ok", 0, 95, "Ok")
small_button("a16_rename_ok", -80, 95, "Ok")
small_button("a16_rename_cancel", 80, 95, "Cancel")
window("a16_player_add", { "a16_name", "a16_add_ok" })
window("a16_player_rename", { "a16_name", "a16_rename_ok", "a16_rename_cancel" })

---------------------------------------------------------------------------------------------
-- Options (5): two volume sliders and four check boxes that act at once.

-- The sliders' names start where the check boxes do, in one column down the left.
local function left_aligned(node)
	node.h_al = 0
	return node
end
NODES.a5_win = group("a5_win", at(0, 0, 1), {
	text(nil, "font_title", "Options", at(0, -150, 0, ink)),
	left_aligned(text(nil, "font_main", "Music", at(-246, -85, 0, ink))),
	left_aligned(text(nil, "font_main", "Sounds", at(-246, -35, 0, ink))),
})
GUI.a5_knob = {
	type = 1, node_data = at(0, 0), width = 24, height = 32,
	normal_visual = "gui_knob", cover_visual = "gui_knob_hover", pressed_visual = "gui_knob_hover",
	normal_text = "gui_no_text", cover_text = "gui_no_text", pressed_text = "gui_no_text",
}
local function slider(name, y)
	GUI[name] = {
		type = 3, name = name, node_data = at(40, y, 2), width = 256, height = 32,
		button = "a5_knob", background = "gui_slider_track", foreground = "gui_slider_fill",
		min_value = 0, max_value = 100,
	}
end
slider("a5_music", -85)
slider("a5_sound", -35)
local function check_box(name, x, y, label)
	NODES[name .. "_label"] = { type = 4, font = "font_main", h_al = 0, v_al = 1, text = label, layer = 0,
	                            node_data = at(0, 0, 0, ink) }
	GUI[name] = {
		type = 4, name = name, node_data = at(x, y, 2), width = 32, height = 32,
		button_checked = { "gui_sample_check_on", at(0, 0) },
		button_unchecked = { "gui_sample_check_off", at(0, 0) },
		text = { name .. "_label", at(24, 0) },
	}
end
check_box("a5_custom", -230, 25, "Game cursor")
check_box("a5_fullscreen", -230, 75, "Full screen")
check_box("a5_tips", 40, 25, "Tips")
check_box("a5_dif", 40, 75, "Untimed play")
small_button("a5_credits", -90, 140, "Credits")
small_button("a5_ok", 90, 140, "Ok")
window("a5_options", { "a5_ok", "a5_music", "a5_sound", "a5_custom", "a5_fullscreen", "a5_tips", "a5_dif",
                       "a5_credits" })

---------------------------------------------------------------------------------------------
-- Credits (12): the lines rise through the scroll one after another, fading in and out.

NODES.a12_win_logo = text("a12_win_logo", "font_title", "Quorvane", at(0, -250, 1, { 255, 250, 210, 90 }))
-- An opaque backing inside the scroll's border: the options window lies under the credits.
NODES.a12_win = group("a12_win", at(0, 0, 0.5), {
	image("img_p_shadow", stretched(0, 0, 570 / 12, 570 / 12, { 255, 14, 16, 40 })),
})
NODES.nt_a12_string_1 = text("nt_a12_string_1", "font_title", "", at(0, 0, 2, { 255, 250, 210, 90 }), 560)
NODES.nt_a12_string_2 = text("nt_a12_string_2", "font_main", "", at(0, 0, 2), 560)
FX.a12_string = {
	stopflags = 1, lifetime = 8000, pos = { 0, 190, 0, -190 }, motion = { type = 1 },
	velocity = { data = { 0, 47.5, 47.5 } },
	color_a = { data = { 0, 0, 0, 900, 255, 255, 7100, 255, 255, 8000, 0, 0 } },
}
small_button("a12_ok", 0, 250, "Ok")
GUI.a12_ok.node_data.z = 3
