-- The e3_vulcan background: a volcano with lava streams and rocks.
usual_scene(8, "snd_gb_crackle", "snd_gb_gust")

effectc_cloudlava_1 = cloud_band(70)
effectc_cloudlava_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
