-- The orange background: an orange tree over golden hills under vines.
usual_scene(3, "snd_gb_gust", "snd_gb_gulls")

effectc_cloud_1 = cloud_band(70)
