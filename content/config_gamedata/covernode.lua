-- Hover windows: covernodes[group][entry] names the zone, the content node and the window;
-- windows[win] gives the frame and its offset from the cursor for each screen quarter;
-- managers[name] lists the {group, entry} pairs a screen's manager holds.

covernodes = {
	a13_sample = {
		default_ttime = 500,
		default_win = "win_cover_sample",
		default_intersect_group = "a13_sample",
		default_fx_app = "fx_cover_app",
		default_fx_dis = "fx_cover_dis",
		sound_app_name = "snd_hover",
		sound_dis_name = "snd_whoosh",
		test_picture = { intersect = "test_picture", node = "cover_sample_text" },
	},
}

-- The frame's centre lies away from the cursor, towards the middle of the screen.
windows = {
	win_cover_sample = {
		node = {
			left_up = "cover_sample_frame",
			right_up = "cover_sample_frame",
			right_down = "cover_sample_frame",
			left_down = "cover_sample_frame",
		},
		hotspot = {
			left_up = { 170, 80 },
			right_up = { -170, 80 },
			right_down = { -170, -80 },
			left_down = { 170, -80 },
		},
	},
}

managers = {
	a13_sample = { { "a13_sample", "test_picture" } },
}
