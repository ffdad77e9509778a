-- The e0_helios background: a temple with its fire and cup before a sky that each scenario
-- paints at its own time of day; clouds drift left behind the temple and right before it.
max_textures = 2
tex_num = { back_group(38), 100 }
-- Each scenario's sky in a group of its own: only the one shown is loaded.
scenario_tex_num = { 381, 382, 383, 384, 385, 386, 387 }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "snd_gb_crackle", "snd_gb_gust" },
	sound_surr_time = { { 2500, 6000 }, { 9000, 18000 } },
}

mask_color = { 160, 20, 10, 30 }
border_color = { 255, 255, 200, 120 }

effectc_cloud_back = {
	dir_border = 1, limit_border_min = 300, limit_border_max = 3000,
	num_clouds = 2,
	clouds = {
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1200, 60, 1260, 140 }, rect_end_area = { -420, 60, -380, 140 },
		  rect_full_area = { 100, 60, 1000, 140 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_2", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1140, 180, 1200, 260 }, rect_end_area = { -260, 180, -220, 260 },
		  rect_full_area = { 100, 180, 1000, 260 }, pos_start = { 0, 0 } },
	},
}

-- Low clouds travel right and are cut at the screen's right edge, where the next one starts.
effectc_cloud_fore = {
	dir_border = 2, limit_border_min = 0, limit_border_max = 1024,
	num_clouds = 2,
	clouds = {
		{ node = "gb_cloud_1", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { -300, 560, -200, 620 }, rect_end_area = { 1400, 560, 1500, 620 },
		  rect_full_area = { 0, 560, 700, 620 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_2", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { -250, 660, -150, 720 }, rect_end_area = { 1350, 660, 1450, 720 },
		  rect_full_area = { 0, 660, 700, 720 }, pos_start = { 0, 0 } },
	},
}
