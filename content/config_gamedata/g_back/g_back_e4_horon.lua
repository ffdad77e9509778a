-- The e4_horon background: the ferryman among rocks on a dark sea.
usual_scene(23, "snd_gb_surf", "snd_gb_creak")

effectc_cloud_1 = cloud_band(70)
