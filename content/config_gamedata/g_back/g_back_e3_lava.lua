-- The e3_lava background: volcanoes pouring lava under a burning sky.
max_textures = 2
tex_num = { 13, 100 }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "snd_gb_crackle", "snd_gb_gust" },
	sound_surr_time = { { 4000, 9000 }, { 8000, 16000 } },
}

mask_color = { 150, 20, 10, 40 }
border_color = { 255, 250, 220, 170 }

effectc_cloud_1 = {
	dir_border = 1, limit_border_min = 400, limit_border_max = 3000,
	num_clouds = 3,
	clouds = {
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 70, 1240, 110 }, rect_end_area = { -400, 70, -340, 110 },
		  rect_full_area = { 100, 70, 1000, 110 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_2", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 95, 1240, 135 }, rect_end_area = { -400, 95, -340, 135 },
		  rect_full_area = { 100, 95, 1000, 135 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_1", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 120, 1240, 160 }, rect_end_area = { -400, 120, -340, 160 },
		  rect_full_area = { 100, 120, 1000, 160 }, pos_start = { 0, 0 } },
	},
}

effectc_cloud_2 = {
	dir_border = 1, limit_border_min = 400, limit_border_max = 3000,
	num_clouds = 3,
	clouds = {
		{ node = "gb_cloud_2", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 170, 1240, 210 }, rect_end_area = { -400, 170, -340, 210 },
		  rect_full_area = { 100, 170, 1000, 210 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_1", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 195, 1240, 235 }, rect_end_area = { -400, 195, -340, 235 },
		  rect_full_area = { 100, 195, 1000, 235 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 220, 1240, 260 }, rect_end_area = { -400, 220, -340, 260 },
		  rect_full_area = { 100, 220, 1000, 260 }, pos_start = { 0, 0 } },
	},
}

effectc_cloud_3 = {
	dir_border = 1, limit_border_min = 400, limit_border_max = 3000,
	num_clouds = 3,
	clouds = {
		{ node = "gb_cloud_1", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 280, 1240, 320 }, rect_end_area = { -400, 280, -340, 320 },
		  rect_full_area = { 100, 280, 1000, 320 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 305, 1240, 345 }, rect_end_area = { -400, 305, -340, 345 },
		  rect_full_area = { 100, 305, 1000, 345 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_2", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 330, 1240, 370 }, rect_end_area = { -400, 330, -340, 370 },
		  rect_full_area = { 100, 330, 1000, 370 }, pos_start = { 0, 0 } },
	},
}

effectc_cloud_4 = {
	dir_border = 1, limit_border_min = 400, limit_border_max = 3000,
	num_clouds = 3,
	clouds = {
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 120, 1240, 160 }, rect_end_area = { -400, 120, -340, 160 },
		  rect_full_area = { 100, 120, 1000, 160 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_2", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 145, 1240, 185 }, rect_end_area = { -400, 145, -340, 185 },
		  rect_full_area = { 100, 145, 1000, 185 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_1", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 170, 1240, 210 }, rect_end_area = { -400, 170, -340, 210 },
		  rect_full_area = { 100, 170, 1000, 210 }, pos_start = { 0, 0 } },
	},
}

effectc_cloud_5 = {
	dir_border = 1, limit_border_min = 400, limit_border_max = 3000,
	num_clouds = 3,
	clouds = {
		{ node = "gb_cloud_2", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 220, 1240, 260 }, rect_end_area = { -400, 220, -340, 260 },
		  rect_full_area = { 100, 220, 1000, 260 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_1", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 245, 1240, 285 }, rect_end_area = { -400, 245, -340, 285 },
		  rect_full_area = { 100, 245, 1000, 285 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 270, 1240, 310 }, rect_end_area = { -400, 270, -340, 310 },
		  rect_full_area = { 100, 270, 1000, 310 }, pos_start = { 0, 0 } },
	},
}

effectc_cloud_6 = {
	dir_border = 1, limit_border_min = 400, limit_border_max = 3000,
	num_clouds = 3,
	clouds = {
		{ node = "gb_cloud_1", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 330, 1240, 370 }, rect_end_area = { -400, 330, -340, 370 },
		  rect_full_area = { 100, 330, 1000, 370 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 355, 1240, 395 }, rect_end_area = { -400, 355, -340, 395 },
		  rect_full_area = { 100, 355, 1000, 395 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_2", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 380, 1240, 420 }, rect_end_area = { -400, 380, -340, 420 },
		  rect_full_area = { 100, 380, 1000, 420 }, pos_start = { 0, 0 } },
	},
}
