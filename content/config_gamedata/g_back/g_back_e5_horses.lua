-- The e5_horses background: the sea horses' waves under the noon sun.
usual_scene(10, "snd_gb_surf", "snd_gb_gulls")

effectc_cloud_1 = cloud_band(70)
