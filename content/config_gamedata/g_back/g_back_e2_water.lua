-- The e2_water background: a temple fire among snowy peaks over a cold sea.
usual_scene(20, "snd_gb_surf", "snd_gb_crackle")

effectc_cloud_1 = cloud_band(70)
