-- The e6_dragon background: the dragon among forested mountains; another season shows young trees instead.
usual_scene(28, "snd_gb_gust", "snd_gb_crackle")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })

effectw_cloud_1 = { node = "gb28_band_cloud", start_pos = { 0, 80 }, vel = 0.25, dir = 1 }
