-- The e4_ghost background: a grey sea where ghostly boats cross at several depths.
usual_scene(14, "snd_gb_creak", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)

-- The travellers of each scenario: chance per tick, most at once, scale and height ranges and
-- the depth layer among the scene's pictures.
scenario_1 = {
	serene = {
		num = 4,
		group_1 = { ver = 45, max = 3, scale = { 0.4, 0.55 }, fx_v = "gb_bob", fx_h = "gb_cross_slow", y = { 430, 460 },
			node_left = "gb14_boat_l", node_right = "gb14_boat_r", on_boat = 4 },
		group_2 = { ver = 45, max = 2, scale = { 0.6, 0.75 }, fx_v = "gb_bob", fx_h = "gb_cross_slow", y = { 480, 510 },
			node_left = "gb14_boat_l", node_right = "gb14_boat_r", on_boat = 3 },
		group_3 = { ver = 60, max = 2, scale = { 0.8, 1.0 }, fx_v = "gb_bob", fx_h = "gb_cross", y = { 560, 600 },
			node_left = "gb14_boat_l", node_right = "gb14_boat_r", on_boat = 2 },
		group_4 = { ver = 75, max = 1, scale = { 1.0, 1.2 }, fx_v = "gb_bob", fx_h = "gb_cross", y = { 640, 680 },
			node_left = "gb14_boat_l", node_right = "gb14_boat_r", on_boat = 1 },
	},
}
