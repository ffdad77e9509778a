-- The e7_kronos background: Kronos' rock under a dusk sun with fog drifting by.
usual_scene(9, "snd_gb_gust", "snd_gb_crackle")

effectc_cloud_back = cloud_band(70)
effectc_cloud_up = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })

effectw_fog = { node = "gb9_band_fog", start_pos = { 0, 360 }, vel = 0.3, dir = 1 }
