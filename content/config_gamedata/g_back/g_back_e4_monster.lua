-- The e4_monster background: the three-headed guard before fiery mountains.
usual_scene(30, "snd_gb_crackle", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)
