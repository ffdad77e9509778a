-- The e4_cerber background: a gloomy sea between dark mountains.
usual_scene(27, "snd_gb_gust", "snd_gb_surf")

effectc_cloud_1 = cloud_band(70)
