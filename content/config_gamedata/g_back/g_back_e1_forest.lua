-- The e1_forest background: houses among trees by a lake, hills behind and waves before.
usual_scene(34, "snd_gb_gulls", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)
