-- The castle branch: the castle level map's panels, its thirty levels and coin steps (a18_extra),
-- and the castle's upgrades with the coins each needs (a26_castle).

-- The level buttons stand in six columns and five rows inside the pack; the pack's zones in
-- intersects.lua follow the same grid around the pack's centre (512, 355).
local columns, column_step, row_step = 6, 120, 95
a18_extra = {
	back_pos_show = { 140, 55 }, back_pos_hide = { 140, -80 },
	build_pos_show = { 512, 692 }, build_pos_hide = { 512, 860 },
	-- The button's holder and shadow at rest, under the cursor and pressed.
	level_back_pos_n = { 0, 0 }, level_back_pos_c = { 0, -6 }, level_back_pos_p = { 0, -2 },
	level_shadow_pos_n = { 4, 6 }, level_shadow_pos_c = { 8, 12 }, level_shadow_pos_p = { 5, 7 },
	-- The shown coins count up by this many every this many ms.
	coins_change_num = 1, coins_change_time = 200,
}
for i = 1, 30 do
	local puzzle = i % 4 == 3
	local column, row = (i - 1) % columns, math.floor((i - 1) / columns)
	a18_extra[string.format("level_%02d", i)] = {
		mode = puzzle and "puzzle" or "normal",
		level = puzzle and "level_castle_puzzle_01" or "level_castle_normal_03",
		pos_init = { -300 + column * column_step, -190 + row * row_step },
		-- Two levels open with every castle level won.
		need_num = math.floor((i - 1) / 2),
	}
end

-- Ten upgrades; the last one finishes the castle. The coins each needs are a running total of
-- those won (three a castle level).
a26_castle = {
	max_upgrades = 10,
	coins_need = { 3, 9, 15, 24, 33, 42, 54, 66, 78, 90 },
	upgrades = {},
}
local parts = { "wall", "gate", "tower", "keep", "bridge", "garden", "hall", "chapel", "banner" }
for slot = 1, 9 do
	a26_castle.upgrades["upgrade_" .. slot] = { "castle_" .. parts[slot] .. "_stone", "castle_" .. parts[slot] .. "_wood" }
end
a26_castle.upgrades.upgrade_10 = { "castle_finish", "castle_finish_gold" }
