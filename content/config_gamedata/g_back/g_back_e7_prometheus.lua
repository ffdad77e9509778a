-- The e7_prometheus background: Prometheus' island in the clouds.
usual_scene(37, "snd_gb_gust", "snd_gb_crackle")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
