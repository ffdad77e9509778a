-- The chariot background: the chariot rides on through four bands of ground and a fog band
-- that scroll left at their own speeds; vines and trees pass on the chariot's relays.
max_textures = 1
tex_num = { back_group(6) }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "snd_gb_hooves", "snd_gb_gust" },
	sound_surr_time = { { 3000, 7000 }, { 8000, 16000 } },
}

mask_color = { 150, 30, 20, 10 }
border_color = { 255, 255, 220, 140 }

-- Strips: the picture's top-left corner, pixels per 10 ms, direction 1 (to the left).
effectw_fog = { node = "gb6_fog", start_pos = { 0, 330 }, vel = 0.3, dir = 1 }
effectw_earth_4 = { node = "gb6_earth_4", start_pos = { 0, 400 }, vel = 0.25, dir = 1 }
effectw_earth_3 = { node = "gb6_earth_3", start_pos = { 0, 470 }, vel = 0.5, dir = 1 }
effectw_earth_2 = { node = "gb6_earth_2", start_pos = { 0, 540 }, vel = 0.9, dir = 1 }
effectw_earth_1 = { node = "gb6_earth_1", start_pos = { 0, 630 }, vel = 1.6, dir = 1 }
