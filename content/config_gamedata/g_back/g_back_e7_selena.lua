-- The e7_selena background: the moon over an island among twinkling stars.
usual_scene(36, "snd_gb_gust", "snd_gb_surf")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
