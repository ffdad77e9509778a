-- The e5_cyclop background: the cyclops among rocks at noon, birds' wings over the sea.
usual_scene(25, "snd_gb_gulls", "snd_gb_surf")

effectc_cloud_1 = cloud_band(70)
