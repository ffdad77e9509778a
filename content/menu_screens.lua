-- The menu screens: the logos and loading screen (13), the main menu (2), the dialog frame
-- with its shadow, the exit confirmation (10) and the pause panel (50). Every animated node
-- is a plain node whose children carry the pictures, so that an effect's colour and scale
-- act on the whole node without undoing the children's own.

local white = { 255, 255, 255, 255 }
local function at(x, y, z, scale, color)
	return { x = x, y = y, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = color or white }
end
local function stretched(x, y, hscale, vscale, color)
	return { x = x, y = y, z = 0, angle = 0, hscale = hscale, vscale = vscale, color = color or white }
end
local function image(id, name, data, fx)
	return { type = 1, id = id, image = name, layer = 0, node_data = data or at(0, 0), fx = fx }
end
local function text(id, font, value, data, max_width)
	return { type = 4, id = id, layer = 0, font = font, h_al = 1, v_al = 1, max_width = max_width or 0,
	         text = value, node_data = data or at(0, 0) }
end
local function group(id, data, children, fx)
	return { type = 0, id = id, layer = 0, node_data = data, children = children, fx = fx }
end

-- A channel that goes from one value to another between two times (ms), holding outside.
local function ramp(from, to, start_ms, end_ms)
	if start_ms == 0 then return { data = { 0, from, from, end_ms, to, to } } end
	return { data = { 0, from, from, start_ms, from, from, end_ms, to, to } }
end
local function fade(ms, from, to)
	return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 }, color_a = ramp(from, to, 0, ms) }
end

-- The animation that does nothing, and the one that keeps a node invisible.
FX.nofx = { stopflags = 1, lifetime = 0, pos = { 0, 0, 0, 0 } }
FX.noalpha = { stopflags = 0, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0 } } }
FX.fadein_300 = fade(300, 0, 255)
FX.fadeout_300 = fade(300, 255, 0)

---------------------------------------------------------------------------------------------
-- Logos and loading (13)

-- Each logo fades in over 0.8 s, holds, and its run ends 3 s after its start; a release
-- replaces the hold so that the logo goes on at its first second.
FX.a13_logo = {
	stopflags = 1, lifetime = 1800, pos = { 0, 0, 0, 0 },
	color_a = ramp(0, 255, 0, 800),
	pause = { type = 1, data = { 0, 1, 1, 800, 1, 1, 800.01, 0, 0, 2000, 0, 0, 2000.01, 1, 1 } },
}
FX.a13_logo_first = fade(800, 0, 255)
-- The screen draws the earlier logo under the one that fades in: each logo covers the whole
-- screen, so that once in it hides the earlier one, and the captions lie one under and one
-- over the art, so that they never cross while the two fade.
local function logo_screen(id, picture, caption, caption_y, fx)
	return group(id, at(512, 330), {
		image(nil, "img_shadow", stretched(0, 54, 64, 48)),
		image(nil, picture, at(0, -30)),
		text(nil, "font_title", caption, at(0, caption_y)),
	}, fx)
end
NODES.a13_logo_1 = logo_screen("a13_logo_1", "img_logo_1", "Pellumbra Games", 170, "a13_logo_first")
NODES.a13_logo_2 = logo_screen("a13_logo_2", "img_logo_2", "powered by vorn_engine", -230)

NODES.a13_back = group("a13_back", at(0, 0), {
	image(nil, "img_backdrop", at(0, 0)),
	text(nil, "font_title", "Quorvane", at(512, 200, 0, 1.6)),
})
-- Loading done: a gem turns where the bar was.
NODES.a13_live = group("a13_live", at(512, 615), { "node_gem" })
NODES.a13_loading_bar = image("a13_loading_bar", "img_a13_bar", at(512, 620))
NODES.a13_loading = image("a13_loading", "img_a13_fill", at(312, 620, 1))
NODES.a13_loading_end = image("a13_loading_end", "img_a13_end", at(312, 620, 2))
NODES.nt_a13_loading = text("nt_a13_loading", "font_main", "Loading…", at(512, 580))
NODES.nt_a13_press = text("nt_a13_press", "font_main", "Click or press a key to go on", at(512, 690))
FX.a13_loading_dis = fade(400, 255, 0)
FX.a13_press_app = {
	stopflags = 1, lifetime = 1600, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 120, 120, 800, 255, 255, 1600, 120, 120 } },
}

---------------------------------------------------------------------------------------------
-- Main menu (2)

-- A GUI button on three looks of one sheet, with a label on each look.
local function button_looks(prefix, font)
	NODES[prefix .. "_normal"] = image(nil, "img_" .. prefix .. "_normal")
	NODES[prefix .. "_hover"] = image(nil, "img_" .. prefix .. "_hover")
	NODES[prefix .. "_pressed"] = image(nil, "img_" .. prefix .. "_pressed")
	NODES[prefix .. "_text"] = text(nil, font, "", at(0, 0, 1))
	NODES[prefix .. "_text_hover"] = text(nil, font, "", at(0, 0, 1, 1, { 255, 255, 240, 160 }))
	NODES[prefix .. "_text_pressed"] = text(nil, font, "", at(0, 2, 1))
end
button_looks("a2_button", "font_main")
button_looks("a2_play", "font_title")
button_looks("small_button", "font_main")

local function button(name, prefix, x, y, w, h, label, cover_sound, up_sound)
	GUI[name] = {
		type = 1, name = name, node_data = at(x, y, 1), width = w, height = h, text = label,
		cover_sound = cover_sound or "menu_cover", up_sound = up_sound or "menu_up",
		normal_visual = prefix .. "_normal", cover_visual = prefix .. "_hover", pressed_visual = prefix .. "_pressed",
		normal_text = prefix .. "_text", cover_text = prefix .. "_text_hover", pressed_text = prefix .. "_text_pressed",
		fx_normal_cover = "gui_fade_out", fx_txt_normal_cover = "gui_fade_out",
		fx_cover_cover = "gui_fade_in", fx_txt_cover_cover = "gui_fade_in",
		fx_normal_uncover = "gui_fade_in", fx_txt_normal_uncover = "gui_fade_in",
		fx_cover_uncover = "gui_fade_out", fx_txt_cover_uncover = "gui_fade_out",
	}
end

-- The other menu windows' scripts build their buttons the same way.
menu_button = button

button("a2_play", "a2_play", 0, -160, 270, 78, "Play", "menu_play_cover", "menu_play_up")
button("a2_player", "a2_button", 0, -65, 240, 56, "Castle")
button("a2_treasures", "a2_button", 0, 5, 240, 56, "Treasures", "menu_treasures_cover", "menu_treasures_up")
button("a2_heroes", "a2_button", 0, 75, 240, 56, "Heroes")
button("a2_options", "a2_button", 0, 145, 240, 56, "Options")
button("a2_change", "small_button", 160, 0, 130, 44, "Change")
button("a2_exit", "small_button", 0, 0, 130, 44, "Exit")
button("a2_view", "small_button", 0, 0, 130, 44, "View")

-- Panels are placed by their slides; these places are the shown ones.
NODES.a2_main = group("a2_main", at(170, 420), { image(nil, "img_a2_main") })
NODES.a2_player = group("a2_player", at(600, 48), { image(nil, "img_a2_player") })
NODES.a2_exit = group("a2_exit", at(910, 720), { image(nil, "img_a2_corner") })
NODES.a2_view = group("a2_view", at(910, 630), { image(nil, "img_a2_corner") })
NODES.a2_logo = group("a2_logo", at(660, 250), {
	text(nil, "font_title", "Quorvane", at(0, 0, 0, 1.8)),
	text(nil, "font_main", "a puzzle adventure", at(0, 60)),
})
NODES.a2_cloud = group("a2_cloud", at(0, 0), {})
NODES.a2_nt_player = text("a2_nt_player", "font_main", "", at(-70, 0, 1), 280)
NODES.a2_nt_ver = text("a2_nt_ver", "font_main", "", at(0, 212, 1, 0.7))

-- The highlights blink over their buttons: a glowing frame that swells in and fades once.
FX.a2_hilight_blink = {
	stopflags = 1, lifetime = 1200, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 250, 255, 255, 700, 255, 255, 1200, 0, 0 } },
}
NODES.a2_play_hilight = group("a2_play_hilight", at(0, 0), { image(nil, "img_a2_glow") }, "a2_hilight_blink")
NODES.a2_play_hilight_main = group("a2_play_hilight_main", at(0, -160, 2), {})
NODES.a2_extra_hilight = group("a2_extra_hilight", at(0, 0), { image(nil, "img_a2_glow", stretched(0, 0, 0.9, 0.75)) },
	"a2_hilight_blink")
NODES.a2_extra_hilight_main = group("a2_extra_hilight_main", at(0, -65, 2), {})

-- The slides: quick at first, slowing to a stop at the end point the menu gives.
local function slide(speed)
	return {
		stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
		velocity = { param = 1, data = { 0, speed, speed, 100, speed / 5, speed / 5 } },
	}
end
-- The helpers, for the screens' scripts that run after this one.
-- A small button of the dialogs, and a GUI window holding the named elements.
local function small_button(name, x, y, label) button(name, "small_button", x, y, 130, 44, label) end
local function gui_window(name, children)
	GUI[name] = { type = 6, name = name, node_data = at(0, 0, 2) }
	for i, child in ipairs(children) do GUI[name][i] = child end
end
screen_nodes = {
	at = at, stretched = stretched, image = image, text = text, group = group, ramp = ramp, fade = fade,
	button_looks = button_looks, button = button, slide = slide, small_button = small_button, window = gui_window,
}

for _, panel in ipairs({ "main", "player", "exit", "view" }) do
	FX["a2_show_" .. panel] = slide(1600)
	FX["a2_hide_" .. panel] = slide(1600)
end
FX.a2_show_logo = fade(500, 0, 255)
FX.a2_hide_logo = fade(300, 255, 0)

-- The castle tip over the menu, once per profile.
NODES.a2_castle_tip_screen = group("a2_castle_tip_screen", at(0, 0), {
	image(nil, "img_shadow", stretched(512, 384, 64, 48, { 130, 0, 0, 0 })),
})
NODES.a2_castle_tip_block = group("a2_castle_tip_block", at(512, 384), {
	image(nil, "img_panel", at(0, 0, 0, 0.8)),
})
NODES.nt_a2_castle_tip_text = text("nt_a2_castle_tip_text", "font_main",
	"The castle waits for you: win its levels for castle coins and rebuild it piece by piece.\n\nClick to go on.",
	at(0, 0, 1), 360)
FX.a43_app = fade(400, 0, 255)
FX.a43_block_app = fade(400, 0, 255)
FX.a43_dis = fade(400, 255, 0)
FX.a43_block_dis = fade(400, 255, 0)

---------------------------------------------------------------------------------------------
-- Dialog frames and the shadow

FX.win_cloud_app_norm = {
	stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 },
	color_a = ramp(0, 255, 0, 200), hscale = ramp(0.7, 1, 0, 300), vscale = ramp(0.7, 1, 0, 300),
}
FX.win_cloud_dis_norm = {
	stopflags = 1, lifetime = 250, pos = { 0, 0, 0, 0 },
	color_a = ramp(255, 0, 0, 250), hscale = ramp(1, 0.85, 0, 250), vscale = ramp(1, 0.85, 0, 250),
}
FX.win_modal_app_norm = FX.win_cloud_app_norm
FX.win_modal_dis_norm = FX.win_cloud_dis_norm
FX.win_scrool_app_norm = { stopflags = 1, lifetime = 200, pos = { 0, 0, 0, 0 }, vscale = ramp(0.1, 1, 0, 200) }
FX.win_scrool_app2_norm = fade(200, 128, 255)
FX.win_scrool_dis_norm = FX.win_cloud_dis_norm
FX.a35_logo_app = fade(300, 0, 255)
FX.a35_logo_dis = fade(200, 255, 0)

NODES.win_medium = image("win_medium", "img_win_medium", at(512, 384))
NODES.win_medium_2 = NODES.win_medium
-- Dims everything below a dialog: a black square stretched over the screen, half see-through.
FX.windows_shadow_appear_normal = fade(250, 0, 255)
FX.windows_shadow_disappear_normal = fade(250, 255, 0)
NODES.windows_shadow = group("windows_shadow", at(0, 0), {
	image(nil, "img_shadow", stretched(512, 384, 64, 48, { 150, 0, 0, 0 })),
}, "windows_shadow_appear_normal")
NODES.windows_shadow_old = NODES.windows_shadow

---------------------------------------------------------------------------------------------
-- Exit confirmation (10)

NODES.a10_win = text("a10_win", "font_main", "Do you really want to leave Quorvane?",
	at(95, -50, 1, 1, { 255, 70, 45, 20 }), 300)
NODES.a10_zeus_normal = image("a10_zeus_normal", "img_a10_normal", at(-170, 0, 1))
NODES.a10_zeus_yes = image("a10_zeus_yes", "img_a10_yes", at(-170, 0, 1))
NODES.a10_zeus_no = image("a10_zeus_no", "img_a10_no", at(-170, 0, 1))
button("a10_yes", "small_button", 20, 100, 130, 44, "Yes")
button("a10_no", "small_button", 170, 100, 130, 44, "No")
GUI.a10_exit = { type = 6, name = "a10_exit", node_data = at(0, 0, 2), "a10_yes", "a10_no" }

---------------------------------------------------------------------------------------------
-- Pause (50)

NODES.a50_main = group("a50_main", at(512, 384), {
	image(nil, "img_shadow", stretched(0, 0, 64, 48, { 110, 0, 0, 0 })),
	image(nil, "img_panel", at(0, 0, 1, 0.6)),
})
NODES.nt_a50_pause = text("nt_a50_pause", "font_title", "Paused", at(0, -20, 2))
NODES.nt_a50_pause.children = { text(nil, "font_main", "Click to go on", at(0, 60)) }
