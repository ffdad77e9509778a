-- The e7_stone background: stone islands on a grey sea.
usual_scene(16, "snd_gb_surf", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
