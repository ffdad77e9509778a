-- The e5_ship background: a ship on the morning sea with far hills drifting by.
usual_scene(19, "snd_gb_creak", "snd_gb_gulls")

effectc_cloud_1 = cloud_band(70)

effectw_far = { node = "gb19_band_far", start_pos = { 0, 400 }, vel = 0.2, dir = 1 }
