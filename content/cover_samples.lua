-- The sample hover window of config_gamedata/covernode.lua: a panel with a text, fading and
-- growing in, fading out.

local white = { 255, 255, 255, 255 }

-- Cover nodes hang their parts on plain nodes of this name.
NODES.empty = NODES.empty or {
	type = 0, id = "empty",
	node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = white },
}

NODES.cover_sample_frame = {
	type = 0, id = "cover_sample_frame",
	node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = white },
	children = {
		{ type = 1, id = "cover_sample_panel", image = "img_panel",
		  node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 0.55, vscale = 0.3, color = white } },
	},
}

-- Above the panel; laid out at full size and drawn smaller.
NODES.cover_sample_text = {
	type = 4, id = "cover_sample_text",
	node_data = { x = 0, y = 0, z = 1, angle = 0, hscale = 0.6, vscale = 0.6, color = white },
	font = "font_main", h_al = 1, v_al = 1, max_width = 400,
	text = "A hover window: it waits half a second, then follows the cursor.",
}

FX.fx_cover_app = {
	stopflags = 1, lifetime = 200, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 200, 255, 255 } },
	hscale = { data = { 0, 0.8, 0.8, 200, 1, 1 } },
	vscale = { data = { 0, 0.8, 0.8, 200, 1, 1 } },
}
FX.fx_cover_dis = {
	stopflags = 1, lifetime = 200, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 200, 0, 0 } },
}
