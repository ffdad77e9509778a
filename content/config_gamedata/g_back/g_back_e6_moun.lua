-- The e6_moun background: a rock among trees and bushes below a mountain.
usual_scene(15, "snd_gb_gust", "snd_gb_gulls")

effectc_cloud_1 = cloud_band(70)
effectc_cloud_2 = cloud_band(170, { "gb_cloud_2", "gb_cloud_1", "gb_cloud_3" })
