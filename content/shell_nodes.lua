-- Nodes the game draws over every screen.

-- Borders just outside the 1024 x 768 picture: only a wider or taller screen shows them.
local function border(id, image, x, y, hscale, vscale, color)
	return {
		type = 1, id = id, image = image, layer = 0,
		node_data = { x = x, y = y, z = 0, angle = 0, hscale = hscale, vscale = vscale, color = color },
	}
end
local white = { 255, 255, 255, 255 }
local black = { 255, 0, 0, 0 }
NODES.wide_border_stone2_l = border("wide_border_stone2_l", "img_panel", -256, 384, 1, 2, white)
NODES.wide_border_stone2_r = border("wide_border_stone2_r", "img_panel", 1024 + 256, 384, 1, 2, white)
-- The white mask's 16 pixels stretched over the screen's width and height, tinted black.
NODES.wide_upborder_black_u = border("wide_upborder_black_u", "img_gb_mask", 0, -768, 64, 48, black)
NODES.wide_upborder_black_d = border("wide_upborder_black_d", "img_gb_mask", 0, 768, 64, 48, black)

-- The frame rate, top left, when the developer display is on.
NODES.nt_global_fps = {
	type = 4, id = "nt_global_fps", layer = 0,
	node_data = { x = 8, y = 8, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 0 } },
	font = "font_main", h_al = 0, v_al = 0, max_width = 0, text = "",
}

-- The notice that a save failed: a few seconds near the top of any screen, over everything.
NODES.save_notice_panel = {
	type = 1, id = "save_notice_panel", image = "img_panel", layer = 0,
	node_data = { x = 512, y = 60, z = 0, angle = 0, hscale = 0.95, vscale = 0.22, color = white },
}
NODES.nt_save_notice = {
	type = 4, id = "nt_save_notice", layer = 0,
	node_data = { x = 512, y = 60, z = 1, angle = 0, hscale = 0.6, vscale = 0.6, color = white },
	font = "font_main", h_al = 1, v_al = 1, max_width = 0,
	text = "Your progress could not be saved. Play goes on.",
}
