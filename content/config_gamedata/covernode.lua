-- Hover windows: covernodes[group][entry] names the zone, the content node and the window;
-- windows[win] gives the frame and its offset from the cursor for each screen quarter;
-- managers[name] lists the {group, entry} pairs a screen's manager holds.

covernodes = {
	a3_map_info = {
		default_ttime = 700,
		default_win = "win_cover_sample",
		default_intersect_group = "a3_map",
		default_fx_app = "fx_cover_app",
		default_fx_dis = "fx_cover_dis",
		sound_app_name = "snd_hover",
		sound_dis_name = "snd_whoosh",
		play = { intersect = "a3_play_zone", node = "a3_info_play_text" },
		menu = { intersect = "a3_menu_zone", node = "a3_info_menu_text" },
	},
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
	a3_map_info = { { "a3_map_info", "play" }, { "a3_map_info", "menu" } },
	a13_sample = { { "a13_sample", "test_picture" } },
}
