-- The e6_moun background: a rock among trees and bushes below a mountain.
max_textures = 2
tex_num = { 15, 100 }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "snd_gb_gust", "snd_gb_gulls" },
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
