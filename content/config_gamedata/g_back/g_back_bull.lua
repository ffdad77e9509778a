-- The bull background: sky and sea, the girl on the bull among three waves, clouds drifting left.
max_textures = 2
tex_num = { back_group(1), 100 }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "snd_gb_gulls", "snd_gb_surf" },
	sound_surr_time = { { 6000, 14000 }, { 4000, 9000 } },
}

mask_color = { 150, 10, 20, 50 }
border_color = { 255, 200, 230, 255 }

-- Clouds travel left; each one sends the next in from the right once it passes x 350.
effectc_cloud_1 = {
	dir_border = 1, limit_border_min = 350, limit_border_max = 3000,
	num_clouds = 4,
	clouds = {
		{ node = "gb_cloud_3", fx = "gb_cloud_drift_slow", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1200, 60, 1260, 110 }, rect_end_area = { -420, 60, -380, 110 },
		  rect_full_area = { 100, 60, 1000, 110 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_1", fx = "gb_cloud_drift", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1160, 150, 1220, 230 }, rect_end_area = { -320, 150, -280, 230 },
		  rect_full_area = { 100, 150, 1000, 230 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_2", fx = "gb_cloud_drift_fast", move_type = 1, is_random_appear = true,
		  rect_start_area = { 1140, 250, 1200, 330 }, rect_end_area = { -260, 250, -220, 330 },
		  rect_full_area = { 100, 250, 1000, 330 }, pos_start = { 0, 0 } },
		{ node = "gb_cloud_1", fx = "gb_cloud_drift", move_type = 1, is_random_appear = false,
		  rect_start_area = { 1160, 340, 1220, 400 }, rect_end_area = { -320, 340, -280, 400 },
		  rect_full_area = { 0, 0, 0, 0 }, pos_start = { 700, 380 } },
	},
}
