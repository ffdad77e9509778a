-- The e4_boat background: the ferry of the dead: a full boat crosses, then the empty one comes back.
usual_scene(31, "snd_gb_surf", "snd_gb_creak")

effectc_cloud_1 = cloud_band(70)
