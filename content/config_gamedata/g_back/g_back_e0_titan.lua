-- The e0_titan background: a titan bearing the sky over a rock at dusk; clouds pass before and behind him.
usual_scene(17, "snd_gb_gust", "snd_gb_crackle")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
