-- The e1_labirint background: the labyrinth at dusk lit by three torches.
usual_scene(32, "snd_gb_crackle", "snd_gb_gust")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
