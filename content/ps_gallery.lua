-- The particle gallery: one template per emitter shape, each under its own set of affectors,
-- and a row of small systems showing them, each captioned with its shape's name.
-- Colours are { alpha, red, green, blue }; angles in radians; times in seconds.

local function emitter(shape, fields)
	local t = { type = shape, position = { 0, 0 }, width = 0, height = 0, duration = -1, start_time = 0,
	            idle_time = 0, repeat_count = 0, emission_rate = 40, time_to_live_min = 1, time_to_live_max = 1.4,
	            velocity_min = 10, velocity_max = 30, direction = 0, spread = 6.28, sprite = "particle_dot",
	            blend_mode = 2 }
	for k, v in pairs(fields) do t[k] = v end
	return t
end
local white = { 255, 255, 255, 255 }
local centre = { 0, 0 }
local gravity = { type = "linear_force", position = centre, force = { 0, 160 } }
local pull = { type = "radial_force", position = centre, force = -90 }
local swirl = { type = "tangential_force", position = centre, force = 140 }
local spin = { type = "rotation", position = centre, start_direction_min = 0, start_direction_max = 6.28,
               end_direction = 9, end_direction_max = 12 }
local shrink = { type = "scale", position = centre, start_scale_min = 1.2, start_scale_max = 1.4, end_scale = 0.1 }
local grow = { type = "scale", position = centre, start_scale_min = 0.2, start_scale_max = 0.3, end_scale = 1.4,
               end_scale_max = 1.6 }
local red_fade = { type = "color", position = centre, start_color_min = { 255, 255, 0, 0 },
                   start_color_max = { 255, 255, 0, 0 }, end_color = { 0, 255, 0, 0 } }
local gold_fade = { type = "color", position = centre, start_color_min = { 255, 255, 220, 60 },
                    start_color_max = { 255, 255, 240, 120 }, end_color = { 0, 255, 120, 0 }, start_time = 0.4 }

-- Shape name, its emitter, its affectors and the tint of its node, in the row's order.
local gallery = {
	{ "line", emitter("line", { p1 = { -50, -20 }, p2 = { 50, -20 }, direction = -1.57, spread = 0.6,
	                            duration = 1, idle_time = 0.5, repeat_count = -1 }), { gravity }, { 255, 120, 200, 255 } },
	{ "rect", emitter("rect", { width = 50, height = 30, start_time = 0.5, velocity_min = 0, velocity_max = 5 }),
	  { pull }, { 255, 120, 255, 120 } },
	{ "rect_border", emitter("rect_border", { width = 45, height = 35, velocity_min = 0, velocity_max = 5 }),
	  { swirl, shrink }, { 255, 255, 255, 255 } },
	{ "ellipse", emitter("ellipse", { width = 50, height = 30, sprite = "default_image", emission_rate = 25 }),
	  { spin }, { 255, 255, 240, 90 } },
	{ "ellipse_border", emitter("ellipse_border", { width = 45, height = 45, velocity_min = 0, velocity_max = 4 }),
	  { shrink }, { 255, 90, 255, 255 } },
	{ "triangle", emitter("triangle", { p1 = { 0, -45 }, p2 = { 45, 35 }, p3 = { -45, 35 }, duration = 0.6,
	                                    idle_time = 0.4, repeat_count = -1, emission_rate = 60 }), { red_fade }, white },
	{ "poly", emitter("poly", { vertices = { { -45, -45 }, { 45, -45 }, { 45, -15 }, { -15, -15 }, { -15, 45 },
	                                         { -45, 45 } }, velocity_min = 0, velocity_max = 5 }),
	  { grow, gold_fade }, white },
	{ "poly_border", emitter("poly_border", { vertices = { { 0, -45 }, { 43, -14 }, { 26, 36 }, { -26, 36 },
	                                                       { -43, -14 } }, velocity_min = 0, velocity_max = 3,
	                                          sprite = "default_image" }), { swirl, spin }, { 255, 255, 140, 220 } },
	{ "point", emitter("point", { direction = -1.57, spread = 0.8, velocity_min = 90, velocity_max = 130,
	                              duration = 0.3, idle_time = 0.7, repeat_count = -1, emission_rate = 80 }),
	  { gravity, red_fade }, white },
}

local row = {}
for i, entry in ipairs(gallery) do
	local shape, shape_emitter, affectors, tint = entry[1], entry[2], entry[3], entry[4]
	PS["gallery_" .. shape] = { emitters = { shape_emitter }, affectors = affectors }
	row[i] = {
		type = 0, id = "gallery_" .. shape,
		node_data = { x = 62 + (i - 1) * 112, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = white },
		children = {
			{ type = 3, id = "gallery_ps_" .. shape, ps_file = "gallery_" .. shape,
			  node_data = { x = 0, y = -4, z = 0, angle = 0, hscale = 0.6, vscale = 0.6, color = tint } },
			{ type = 4, id = "gallery_caption_" .. shape, font = "font_main", h_al = 1, v_al = 1, max_width = 0,
			  text = shape, node_data = { x = 0, y = 42, z = 0, angle = 0, hscale = 0.6, vscale = 0.6, color = white } },
		},
	}
end
NODES.ps_gallery_row = {
	type = 0, id = "ps_gallery_row", children = row,
	node_data = { x = 0, y = 700, z = 0, angle = 0, hscale = 1, vscale = 1, color = white },
}
