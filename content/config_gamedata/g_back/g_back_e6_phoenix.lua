-- The e6_phoenix background: flocks of firebirds flying between rows of trees.
usual_scene(29, "snd_gb_gulls", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)

-- The travellers of each scenario: chance per tick, most at once, scale and height ranges and
-- the depth layer among the scene's pictures.
scenario_1 = {
	serene = {
		num = 3,
		group_1 = { ver = 30, max = 4, scale = { 0.5, 0.7 }, fx_v = "gb_flap", fx_h = "gb_fly_slow", y = { 120, 260 },
			node_left = "gb29_bird_l", node_right = "gb29_bird_r", on_boat = 3 },
		group_2 = { ver = 30, max = 3, scale = { 0.7, 0.9 }, fx_v = "gb_flap", fx_h = "gb_fly", y = { 200, 360 },
			node_left = "gb29_bird_l", node_right = "gb29_bird_r", on_boat = 2 },
		group_3 = { ver = 45, max = 2, scale = { 0.9, 1.1 }, fx_v = "gb_flap", fx_h = "gb_fly", y = { 260, 420 },
			node_left = "gb29_bird_l", node_right = "gb29_bird_r", on_boat = 1 },
	},
}
scenario_2 = {
	serene = {
		num = 3,
		group_1 = { ver = 30, max = 4, scale = { 0.5, 0.7 }, fx_v = "gb_flap", fx_h = "gb_fly_slow", y = { 120, 260 },
			node_left = "gb29_bird_l", node_right = "gb29_bird_r", on_boat = 3 },
		group_2 = { ver = 30, max = 3, scale = { 0.7, 0.9 }, fx_v = "gb_flap", fx_h = "gb_fly", y = { 200, 360 },
			node_left = "gb29_bird_l", node_right = "gb29_bird_r", on_boat = 2 },
		group_3 = { ver = 45, max = 2, scale = { 0.9, 1.1 }, fx_v = "gb_flap", fx_h = "gb_fly", y = { 260, 420 },
			node_left = "gb29_bird_l", node_right = "gb29_bird_r", on_boat = 1 },
	},
}
