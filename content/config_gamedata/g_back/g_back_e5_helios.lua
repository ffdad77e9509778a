-- The e5_helios background: a temple with its fire on a golden shore.
usual_scene(18, "snd_gb_crackle", "snd_gb_gulls")

effectc_cloud_1 = cloud_band(70)
