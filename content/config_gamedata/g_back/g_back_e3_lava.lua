-- The e3_lava background: volcanoes pouring lava under a burning sky.
usual_scene(13, "snd_gb_crackle", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
effectc_cloud_3 = cloud_band(280, { "gb_cloud_1", "gb_cloud_3", "gb_cloud_2" })
effectc_cloud_4 = cloud_band(120)
effectc_cloud_5 = cloud_band(220, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
effectc_cloud_6 = cloud_band(330, { "gb_cloud_1", "gb_cloud_3", "gb_cloud_2" })
