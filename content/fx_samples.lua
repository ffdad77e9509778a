-- Sample effects, one of each kind, and a gem that fades in along a path.
-- Generator data: triples of time in ms (or percent of the way for param = 1), low, high.

FX.fx_fade_in = {
	stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 500, 255, 255 } },
}
FX.fx_fade_out = {
	stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 500, 0, 0 } },
}
-- From wherever it starts to the screen's centre.
FX.fx_line_move = {
	stopflags = 2, pos = { 0, 0, 512, 384 },
	motion = { type = 1 },
	velocity = { data = { 0, 400, 400 } },
}
-- A full turn of the heading in two seconds: a circle.
FX.fx_heading = {
	stopflags = 1, lifetime = 2000, pos = { 0, 0, 0, 0 },
	motion = { type = 2, data = { data = { 0, 0, 0, 2000, 360, 360 } } },
	velocity = { data = { 0, 150, 150 } },
}
-- Up, then over to the right, then straight on to the end point.
FX.fx_path = {
	stopflags = 2, pos = { 0, 0, 800, 300 },
	motion = { type = 3, data = { start_path = { 0, -100, 100, -150 } } },
	velocity = { data = { 0, 300, 300 } },
}
-- A curve bent off to the side by a random amount.
FX.fx_arc = {
	stopflags = 2, pos = { 0, 0, 700, 400 },
	motion = { type = 4, data = { rmin = 0.3, rmax = 0.5, angle_dir = 150, angle_spread = 60 } },
	velocity = { data = { 0, 100, 100, 50, 400, 400, 100, 200, 200 }, param = 1 },
}
-- Grows and shrinks once a second, for ever.
FX.fx_pulse = {
	stopflags = 1, lifetime = 1000, restarts = -1, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 500, 1.2, 1.2, 1000, 1, 1 } },
}

FX.fx_gem_fade_path = {
	stopflags = 2, pos = { 0, 0, 824, 200 },
	motion = { type = 3, data = { start_path = { 0, -150, 150, -250 } } },
	velocity = { data = { 0, 250, 250 } },
	color_a = { data = { 0, 0, 0, 600, 255, 255 } },
}
NODES.fx_sample_gem = {
	type = 1, id = "fx_sample_gem", image = "img_gem", fx = "fx_gem_fade_path",
	node_data = { x = 200, y = 600, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
