-- The e2_forest background: a snowy forest below white mountains.
usual_scene(21, "snd_gb_gust", "snd_gb_crackle")

effectc_cloud_1 = cloud_band(70)
