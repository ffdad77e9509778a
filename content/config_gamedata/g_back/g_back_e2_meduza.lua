-- The e2_meduza background: Medusa and her snakes rising over snowy mountains and a dusk sea.
usual_scene(26, "snd_gb_surf", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)
