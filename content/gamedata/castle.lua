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
-- those won (three a castle level). Each upgrade offers a stone and a wooden part (the last a
-- plain and a golden crown); its parts' nodes stand where castle.lua draws them. A node's depth
-- kind: 0 behind all, 1 by its foot's row, 2 in front of all, 1000 and up at that row less
-- 1000, anything else kept but not drawn. upgrade_fx_z orders the hover (highest first) and is
-- the depth kind of the part's scaffold; intersect names its zone in intersects.lua.
a26_castle = {
	max_upgrades = 10,
	coins_need = { 3, 9, 15, 24, 33, 42, 54, 66, 78, 90 },
	-- ms: until the scaffold shows, until the build sound, until the part stands.
	build_pause = { 400, 900, 700 },
	back_pos_show = { 110, 50 }, back_pos_hide = { 110, -70 },
	upgrades = {},
}
local upgrades = {
	{ part = "wall", fx_z = 1562, nodes = { { "wall", 1 } } },
	{ part = "gate", fx_z = 1567, nodes = { { "gate", 1 } } },
	{ part = "tower", fx_z = 1578, nodes = { { "tower", 1 }, { "tower_shadow", 1060 } } },
	{ part = "keep", fx_z = 1471, nodes = { { "keep", 1 } } },
	{ part = "bridge", fx_z = 2, nodes = { { "bridge", 2 } } },
	{ part = "rampart", fx_z = 0, nodes = { { "rampart", 0 } } },
	{ part = "tower2", fx_z = 1579, nodes = { { "tower2", 1 }, { "tower2_shadow", 1060 } } },
	{ part = "turrets", fx_z = 1473, nodes = { { "turret_left", 1472 }, { "turret_right", 1472 } } },
	{ part = "banner", fx_z = 1565, nodes = { { "banner_left", 1563 }, { "banner_right", 1563 } } },
}
for slot, u in ipairs(upgrades) do
	local pair = {}
	for v, look in ipairs({ "stone", "wood" }) do
		local key = "castle_" .. u.part .. "_" .. look
		local nodes = {}
		for n, node in ipairs(u.nodes) do nodes[n] = { "a26_" .. node[1] .. "_" .. look, node[2] } end
		a26_castle[key] = {
			nodes_big = nodes, upgrade_fx_z = u.fx_z, intersect = "castle_" .. u.part,
			node_build = "a26_build_" .. u.part, node_icon = "a26_icon_" .. u.part .. "_" .. look,
		}
		pair[v] = key
	end
	a26_castle.upgrades["upgrade_" .. slot] = pair
end
-- The crown: flags and roofs on the keep and the towers, drawn over them by row, and the
-- keep's plaque, kept for the story but not drawn. The golden crown brings golden turrets in
-- place of wooden ones.
for _, crown in ipairs({ { key = "castle_finish", look = "blue" }, { key = "castle_finish_gold", look = "gold" } }) do
	a26_castle[crown.key] = {
		nodes_big = {
			{ "a26_finish_flag_" .. crown.look, 1471 }, { "a26_finish_roof_left_" .. crown.look, 1580 },
			{ "a26_finish_roof_right_" .. crown.look, 1580 }, { "a26_finish_plaque", 5 },
		},
		upgrade_fx_z = 1, intersect = "castle_finish",
		node_build = "a26_build_finish", node_icon = "a26_icon_finish_" .. crown.look,
	}
end
local gold = a26_castle.castle_finish_gold
table.insert(gold.nodes_big, { "a26_turret_left_gold", 1472 })
table.insert(gold.nodes_big, { "a26_turret_right_gold", 1472 })
gold.need_delete = { "castle_turrets_wood" }
a26_castle.upgrades.upgrade_10 = { "castle_finish", "castle_finish_gold" }
