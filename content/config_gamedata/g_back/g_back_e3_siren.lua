-- The e3_siren background: the sirens' sea: boats crossing at several depths between olive trees and a mountain.
usual_scene(7, "snd_gb_gulls", "snd_gb_surf")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
effectc_cloud_3 = cloud_band(280, { "gb_cloud_1", "gb_cloud_3", "gb_cloud_2" })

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
