-- The e6_tree background: a great tree over hills; in the second season the land rushes past a cart.
usual_scene(12, "snd_gb_hooves", "snd_gb_gust")

effectw_s2_far_1 = { node = "gb12_band_far_1", start_pos = { 0, 300 }, vel = 0.2, dir = 1 }
effectw_s2_far_2 = { node = "gb12_band_far_2", start_pos = { 0, 360 }, vel = 0.35, dir = 1 }
effectw_s2_ground_4 = { node = "gb12_band_ground_4", start_pos = { 0, 430 }, vel = 0.5, dir = 1 }
effectw_s2_ground_3 = { node = "gb12_band_ground_3", start_pos = { 0, 490 }, vel = 0.8, dir = 1 }
effectw_s2_ground_2 = { node = "gb12_band_ground_2", start_pos = { 0, 550 }, vel = 1.2, dir = 1 }
effectw_s2_ground_1 = { node = "gb12_band_ground_1", start_pos = { 0, 620 }, vel = 1.6, dir = 1 }
