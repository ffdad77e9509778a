-- The e7_islands background: floating islands at dawn.
usual_scene(11, "snd_gb_gust", "snd_gb_gulls")

effectc_cloud_back = cloud_band(70)
