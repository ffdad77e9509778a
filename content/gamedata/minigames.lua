-- The mini-games' data: the values both games share (p_common) and the crash level's own table.

-- Panels, drag bounds, help time (ms), a part's rest and lifted places inside its container,
-- and how near (pixels) a dropped part must come to its place to snap in.
p_common = {
	menu_pos_show = { 170, 40 }, menu_pos_hide = { 170, -60 },
	help_pos_show = { 860, 40 }, help_pos_hide = { 860, -60 },
	screen_border_dx1 = 40, screen_border_dx2 = 40, screen_border_dy1 = 90, screen_border_dy2 = 40,
	def_help_time = 60000,
	crash_part_spos = { 0, 0 }, crash_part_epos = { -4, -8 },
	crash_shadow_spos = { 4, 4 }, crash_shadow_epos = { 10, 14 },
	crash_min_len_for_place = 30,
}

-- The crash level of chapter 1: a picture of 4 by 3 parts; each part's place is its cell of
-- the picture, its start a spot around it.
local picture_pos = { 560, 300 }
local part_w, part_h = 150, 130
local starts = {
	{ 110, 170 }, { 110, 330 }, { 110, 490 },
	{ 940, 180 }, { 940, 340 }, { 940, 500 },
	{ 140, 660 }, { 300, 660 }, { 460, 660 }, { 620, 660 }, { 780, 660 }, { 940, 680 },
}
local parts_info = {}
for n = 1, 12 do
	local col, row = (n - 1) % 4, math.floor((n - 1) / 4)
	parts_info["part_" .. n] = {
		start_pos = starts[n],
		place_pos = { picture_pos[1] - 2 * part_w + (col + 0.5) * part_w, picture_pos[2] - 1.5 * part_h + (row + 0.5) * part_h },
	}
end
level_1_07_crash = {
	prist_name = "p_crash_1_",
	back_pos = picture_pos,
	num_parts = 12,
	parts_info = parts_info,
	tip_node = "p_crash_tip",
	is_start_show_tip = true,
}


-- The mosaics. p_common's flight values: below 100 pixels a tile's flight runs at the fx's own
-- speed, from 500 pixels on 2.5 times as fast; the small picture of the goal sits bottom right.
p_common.mosaic_fly_pause_len = { 100, 500 }
p_common.mosaic_fly_pause_k = { 1, 2.5 }
p_common.mosaic_small_show_pos = { 905, 660 }

-- Both pictures are 552 by 400 at the screen's middle; the part stage's four parts (150 by 120)
-- start to the left and right of it, each away from its own slot.
local mosaic_pos = { 512, 410 }
local function mosaic_parts()
	local places = { { 351, 310 }, { 651, 320 }, { 381, 510 }, { 671, 520 } }
	local starts = { { 905, 520 }, { 120, 300 }, { 905, 300 }, { 120, 520 } }
	local info = {}
	for n = 1, 4 do info["part_" .. n] = { start_pos = starts[n], place_pos = places[n] } end
	return info
end
local function mosaic(number, size, tile_w, tile_h)
	return {
		prist_name_1 = "p_mosaic_" .. number .. "_a_", prist_name_2 = "p_mosaic_" .. number .. "_b_",
		field_w = size[1], field_h = size[2], tile_w = tile_w, tile_h = tile_h,
		mg_mosaic_num = number,
		back_pos = mosaic_pos,
		num_parts = 4,
		parts_info = mosaic_parts(),
		tip_node = "p_mosaic_tip", tip_node_2 = "p_mosaic_tip_2",
		is_start_show_tip = true,
	}
end
level_1_18_mosaic = mosaic(1, { 5, 4 }, 110, 100)
level_2_02_mosaic = mosaic(2, { 6, 5 }, 92, 80)
