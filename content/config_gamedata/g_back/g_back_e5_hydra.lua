-- The e5_hydra background: the hydra's necks rising through rings of a grey sea.
usual_scene(22, "snd_gb_surf", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)
