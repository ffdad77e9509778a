-- The vodoley background: the water bearer by a bright sea between hanging vines.
usual_scene(2, "snd_gb_surf", "snd_gb_gulls")

effectc_cloud_1 = cloud_band(70)
