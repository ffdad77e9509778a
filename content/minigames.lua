-- The mini-game screen (32) and the crash game: the nodes, buttons, effects and sounds they show.

local white = { 255, 255, 255, 255 }
local function at(x, y, z, hscale, vscale, color)
	return { x = x, y = y, z = z or 0, angle = 0, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end
local function image(name, data) return { type = 1, image = name, layer = 0, node_data = data or at(0, 0) } end
local function text(id, font, value, data, max_width)
	return { type = 4, id = id, layer = 0, font = font, h_al = 1, v_al = 1, max_width = max_width or 0, text = value,
	         node_data = data or at(0, 0) }
end
local function group(id, data, children) return { type = 0, id = id, layer = 0, node_data = data, children = children } end
local function ramp(from, to, ms) return { data = { 0, from, from, ms, to, to } } end
local function fade(ms, from, to) return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 }, color_a = ramp(from, to, ms) } end
local function slide(speed)
	return {
		stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
		velocity = { param = 1, data = { 0, speed, speed, 100, speed / 5, speed / 5 } },
	}
end

-- The screen: sky, panels with their buttons, the help bar, the tip window's backdrop, win texts.
NODES.sky_main = image("img_p_sky", at(0, 0, 0, 4, 4))
NODES.p_int_menu_main = group("p_int_menu_main", at(170, -60), { image("img_panel", at(0, 0, -1, 0.6, 0.17)) })
NODES.p_int_help_main = group("p_int_help_main", at(860, -60), { image("img_panel", at(0, 0, -1, 0.5, 0.17)) })
NODES.p_int_button_help_loading_1 = image("img_p_help_frame", at(-82, 0))
NODES.p_int_button_help_loading_2 = image("img_p_help_fill", at(-75, 0, 1))
NODES.p_int_help_ready = text("p_int_help_ready", "font_title", "Help is ready!", at(860, 100))
NODES.p_int_tip_win_dark = image("img_p_dark", at(0, 0, 0, 1024 / 12, 768 / 12, { 170, 255, 255, 255 }))
-- The panel is 560 by 290; the texts keep 40 pixels from its sides.
NODES.p_crash_tip = group("p_crash_tip", at(512, 384), {
	image("img_panel", at(0, 0, 0, 1.1, 0.75)),
	text(nil, "font_title", "The picture is broken!", at(0, -92, 0, 0.8)),
	text(nil, "font_main", "Click a part to pick it up, click again to put it down.", at(0, -22), 480),
	text(nil, "font_main", "Near its place it snaps in. Click to start.", at(0, 58), 480),
})
NODES.nt_p_win_text = text("nt_p_win_text", "font_title", "The picture is whole again!", at(512, 560, 0, 1.4))
NODES.nt_p_win_continue = text("nt_p_win_continue", "font_main", "Click to go on", at(512, 620))

local function button(name, x, y, label)
	GUI[name] = {
		type = 1, name = name, node_data = at(x, y, 1), width = 130, height = 44, text = label,
		cover_sound = "menu_cover", up_sound = "menu_up",
		normal_visual = "small_button_normal", cover_visual = "small_button_hover", pressed_visual = "small_button_pressed",
		normal_text = "small_button_text", cover_text = "small_button_text_hover", pressed_text = "small_button_text_pressed",
	}
end
button("p_menu", -70, 0, "Menu")
button("p_tip", 70, 0, "Tip")
button("p_help", 0, 0, "Solve")

-- The crash picture: back (dimmed), full, and per part its picture, shadow, place and put nodes.
local prist = "p_crash_1_"
NODES[prist .. "back"] = image("img_p_crash_1_full", at(0, 0, 0, 1, 1, { 110, 120, 120, 140 }))
NODES[prist .. "full"] = image("img_p_crash_1_full")
for n = 1, 12 do
	local suffix = n < 10 and ("_0" .. n) or ("_" .. n)
	local picture = "img_p_crash_1_part_" .. n
	NODES[prist .. "part" .. suffix] = image(picture, at(0, 0, 1))
	NODES[prist .. "shadow" .. suffix] = image("img_p_shadow", at(0, 0, -1, 150 / 12, 130 / 12, { 90, 255, 255, 255 }))
	NODES[prist .. "place" .. suffix] = image(picture)
	NODES[prist .. "put" .. suffix] = image(picture)
end
NODES[prist .. "complete_1"] = text(nil, "font_title", "Complete!", at(560, 60, 0, 1.5))
NODES[prist .. "complete_2"] = image("img_p_glow", at(560, 300, -1, 6, 4.5, { 150, 255, 245, 190 }))

-- The effects of the screen and the crash game.
FX.p_menu_show = slide(600)
FX.p_menu_hide = slide(600)
FX.p_help_show = slide(600)
FX.p_help_hide = slide(600)
FX.p_tip_app = fade(300, 0, 255)
FX.p_tip_dis = fade(300, 255, 0)
-- Its tip comes and goes as the map's reel window does (a30_win_app, a30_win_dis: map_screen.lua).
FX.p_int_help_ready = { stopflags = 1, lifetime = 1500, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 255, 255, 1000, 255, 255, 1500, 0, 0 } } }
FX.p_c_part_cover = slide(300)
FX.p_put_fx = {
	stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 400, 1.3, 1.3 } }, vscale = { data = { 0, 1, 1, 400, 1.3, 1.3 } },
	color_a = ramp(255, 0, 400),
}
FX.p_full_app = fade(800, 0, 255)
FX.p_parts_dis = fade(800, 255, 0)
FX.p_win_text = fade(600, 0, 255)
FX.p_win_continue = { stopflags = 0, lifetime = 1600, restarts = -1, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 120, 120, 800, 255, 255, 1600, 120, 120 } } }

-- The sounds: the generated effects (the mini-game's own music comes generated).
local function effects(file, volume, names)
	for _, name in ipairs(names) do SOUNDS[name] = { "sfx\\" .. file .. ".wav", 0, false, volume } end
end
effects("click", 90, { "p_take_piece" })
effects("chime", 90, { "p_start", "p_place_piece", "p_solve_ready", "p_finish" })
effects("whoosh", 80, { "p_return_piece" })
