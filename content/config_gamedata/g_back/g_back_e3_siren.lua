-- The e3_siren background: the sirens' sea: boats crossing at several depths between olive trees and a mountain.
max_textures = 2
tex_num = { 7, 100 }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "snd_gb_gulls", "snd_gb_surf" },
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

effectw_skymove_1 = { node = "gb7_band_sky_1", start_pos = { 0, 40 }, vel = 0.2, dir = 1 }
effectw_skymove_2 = { node = "gb7_band_sky_2", start_pos = { 0, 150 }, vel = 0.35, dir = 1 }

-- The travellers of each scenario: chance per tick, most at once, scale and height ranges and
-- the depth layer among the scene's pictures.
scenario_1 = {
	serene = {
		num = 4,
		group_1 = { ver = 30, max = 3, scale = { 0.35, 0.5 }, fx_v = "gb_bob", fx_h = "gb_cross_slow", y = { 300, 330 },
			node_left = "gb7_boat_l", node_right = "gb7_boat_r", on_boat = 4 },
		group_2 = { ver = 45, max = 3, scale = { 0.5, 0.7 }, fx_v = "gb_bob", fx_h = "gb_cross_slow", y = { 360, 400 },
			node_left = "gb7_boat_l", node_right = "gb7_boat_r", on_boat = 3 },
		group_3 = { ver = 45, max = 2, scale = { 0.7, 0.9 }, fx_v = "gb_bob", fx_h = "gb_cross", y = { 430, 470 },
			node_left = "gb7_boat_l", node_right = "gb7_boat_r", on_boat = 2 },
		group_4 = { ver = 60, max = 2, scale = { 0.9, 1.1 }, fx_v = "gb_bob", fx_h = "gb_cross", y = { 500, 540 },
			node_left = "gb7_boat_l", node_right = "gb7_boat_r", on_boat = 1 },
	},
}
