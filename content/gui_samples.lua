-- A sample window of GUI elements on the generated art: a button, a check box, a slider, an
-- edit field and a text that shows their state. The window sits in the lower part of the
-- screen, its elements placed relative to it.

local function at(x, y, z, hscale, vscale, color)
	return { x = x, y = y, z = z or 0, angle = 0, hscale = hscale or 1, vscale = vscale or 1,
	         color = color or { 255, 255, 255, 255 } }
end
local function image(name, data)
	return { type = 1, image = name, node_data = data or at(0, 0) }
end
local function text(font, value, data, h_al)
	return { type = 4, font = font, h_al = h_al or 1, v_al = 1, text = value, node_data = data or at(0, 0) }
end
local dimmed = { 255, 215, 215, 215 }

-- Cross-fades between a button's normal and covered looks, and a blinking edit cursor.
FX.gui_fade_in = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 150, 255, 255 } } }
FX.gui_fade_out = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 255, 255, 150, 0, 0 } } }
FX.gui_blink = {
	stopflags = 1, lifetime = 1000, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 450, 255, 255, 550, 0, 0, 950, 0, 0 } },
}

NODES.gui_panel = image("img_panel", at(0, 0, -1, 1, 0.75))
NODES.gui_no_text = text("font_main", "")
NODES.gui_button_normal = image("img_button_normal")
NODES.gui_button_hover = image("img_button_hover")
NODES.gui_button_pressed = image("img_button_pressed")
NODES.gui_button_text = text("font_main", "")
NODES.gui_button_text_hover = text("font_main", "", at(0, 0, 0, 1, 1, { 255, 255, 236, 140 }))
NODES.gui_button_text_pressed = text("font_main", "", at(0, 2))
NODES.gui_check_off = image("img_checkbox_off", at(0, 0, 0, 1, 1, dimmed))
NODES.gui_check_off_hover = image("img_checkbox_off")
NODES.gui_check_on = image("img_checkbox_on", at(0, 0, 0, 1, 1, dimmed))
NODES.gui_check_on_hover = image("img_checkbox_on")
NODES.gui_check_label = text("font_main", "Tick me", at(0, 0), 0)
NODES.gui_knob = image("img_slider_knob", at(0, 0, 0, 1, 1, dimmed))
NODES.gui_knob_hover = image("img_slider_knob")
NODES.gui_slider_track = image("img_slider_track")
-- The bright button face, squeezed onto the track: the part left of the knob.
NODES.gui_slider_fill = image("img_button_hover", at(0, 0, 0, 1.28, 0.25))
NODES.gui_edit_field = image("img_edit_field")
NODES.gui_edit_text = text("font_main", "")
NODES.gui_edit_cursor = { type = 4, font = "font_main", h_al = 0, v_al = 1, text = "_", fx = "gui_blink", node_data = at(0, 0) }
NODES.gui_status_text = text("font_main", "", at(0, 0), 1)
NODES.gui_status_text.max_width = 480

-- A button of the given looks with the cross-fades; texts default to none.
local function button(x, y, width, height, looks)
	return {
		type = 1, node_data = at(x, y), width = width, height = height,
		cover_sound = looks.cover_sound,
		normal_visual = looks.normal, cover_visual = looks.cover, pressed_visual = looks.pressed,
		normal_text = looks.normal_text or "gui_no_text", cover_text = looks.cover_text or "gui_no_text",
		pressed_text = looks.pressed_text or "gui_no_text", text = looks.text,
		fx_normal_cover = "gui_fade_out", fx_txt_normal_cover = "gui_fade_out",
		fx_cover_cover = "gui_fade_in", fx_txt_cover_cover = "gui_fade_in",
		fx_normal_uncover = "gui_fade_in", fx_txt_normal_uncover = "gui_fade_in",
		fx_cover_uncover = "gui_fade_out", fx_txt_cover_uncover = "gui_fade_out",
	}
end

GUI.gui_sample_button = button(-120, -40, 200, 48, {
	normal = "gui_button_normal", cover = "gui_button_hover", pressed = "gui_button_pressed",
	normal_text = "gui_button_text", cover_text = "gui_button_text_hover", pressed_text = "gui_button_text_pressed",
	text = "Click me", cover_sound = "snd_hover",
})
GUI.gui_sample_button.name = "button"

GUI.gui_sample_check_off = button(0, 0, 32, 32, { normal = "gui_check_off", cover = "gui_check_off_hover", pressed = "gui_check_on" })
GUI.gui_sample_check_on = button(0, 0, 32, 32, { normal = "gui_check_on", cover = "gui_check_on_hover", pressed = "gui_check_off" })
GUI.gui_sample_check = {
	type = 4, name = "check", node_data = at(80, -40), width = 32, height = 32,
	button_checked = { "gui_sample_check_on", at(0, 0) },
	button_unchecked = { "gui_sample_check_off", at(0, 0) },
	text = { "gui_check_label", at(26, 0) },
}

GUI.gui_sample_knob = button(0, 0, 24, 32, { normal = "gui_knob", cover = "gui_knob_hover", pressed = "gui_knob_hover" })
GUI.gui_sample_slider = {
	type = 3, name = "slider", node_data = at(0, 30), width = 256, height = 32,
	button = "gui_sample_knob", background = "gui_slider_track", foreground = "gui_slider_fill",
	min_value = 0, max_value = 100,
}

GUI.gui_sample_edit = {
	type = 5, name = "edit", node_data = at(0, 100), width = 320, height = 40, max_width = 290,
	background = { "gui_edit_field", at(0, 0) }, cursor = "gui_edit_cursor", text = { "gui_edit_text", at(0, 0) },
}

GUI.gui_sample_status = {
	type = 7, name = "status", node_data = at(0, -105), text_node = "gui_status_text",
	text = "Click, tick, slide and type",
}

GUI.gui_sample_window = {
	type = 6, node_data = at(512, 600), children = { "gui_panel" },
	"gui_sample_status", "gui_sample_button", "gui_sample_check", "gui_sample_slider", "gui_sample_edit",
}
