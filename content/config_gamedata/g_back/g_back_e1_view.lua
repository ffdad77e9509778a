-- The e1_view background: the labyrinth seen from afar over trees, hills and the sea.
usual_scene(33, "snd_gb_gulls", "snd_gb_surf")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
