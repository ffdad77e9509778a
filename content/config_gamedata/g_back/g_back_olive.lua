-- The olive background: an olive grove by the sea at dawn, vines hanging before it and water streaming past.
usual_scene(4, "snd_gb_surf", "snd_gb_gulls")

effectc_cloud_1 = cloud_band(70)

effect_wave_water_1 = { node = "gb4_band_water_1", start_pos = { 0, 560 }, vel = 0.4, dir = 1 }
effect_wave_water_2 = { node = "gb4_band_water_2", start_pos = { 0, 610 }, vel = 0.7, dir = 2 }
