-- The boat background: a ship rocking on the evening sea under a low sun and drifting clouds.
max_textures = 2
tex_num = { back_group(5), 100 }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "snd_gb_surf", "snd_gb_creak" },
	sound_surr_time = { { 3500, 8000 }, { 7000, 15000 } },
}

mask_color = { 150, 20, 10, 40 }
border_color = { 255, 250, 210, 160 }

effectc_cloud_1 = {
	dir_border = 1, limit_border_min = 400, limit_border_max = 3000,
	num_clouds = 3,
	clouds = {
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1200, 70, 1260, 130 }, rect_end_area = { -420, 70, -380, 130 },
		  rect_full_area = { 100, 70, 1000, 130 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_2", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1140, 170, 1200, 250 }, rect_end_area = { -260, 170, -220, 250 },
		  rect_full_area = { 100, 170, 1000, 250 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_1", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 280, 1220, 360 }, rect_end_area = { -320, 280, -280, 360 },
		  rect_full_area = { 100, 280, 1000, 360 }, pos_start = { 0, 0 } },
	},
}
