-- The lands under the map: how far the player figure glides when it arrives and leaves, and
-- per land (feat_1 to feat_7, chapters 1 to 7) its level points and speech bubbles, each
-- {node name, {x, y}}; the reels show and hide them by their 0-based numbers.

a33_feat = { player_add_del_dy = 40 }

-- Land f1: the coast's path from the south shore over the bridge to the labyrinth, a point for
-- each level of chapter 1.
feat_1 = {
	level_points = {
		{ "a3_spot_level", { 540, 700 } }, { "a3_spot_level", { 460, 620 } }, { "a3_spot_level", { 400, 540 } },
		{ "a3_spot_level", { 430, 450 } }, { "a3_spot_level", { 520, 400 } }, { "a3_spot_level", { 560, 290 } },
		{ "a3_spot_level", { 620, 230 } }, { "a3_spot_level", { 700, 300 } }, { "a3_spot_level", { 760, 400 } },
		{ "a3_spot_level", { 820, 480 } }, { "a3_spot_level", { 880, 330 } }, { "a3_spot_level", { 900, 200 } },
		{ "a3_spot_level", { 800, 150 } }, { "a3_spot_level", { 690, 130 } }, { "a3_spot_level", { 580, 150 } },
		{ "a3_spot_level", { 470, 190 } }, { "a3_spot_level", { 410, 205 } }, { "a3_spot_level", { 360, 230 } },
		{ "a3_spot_level", { 310, 270 } },
	},
	bubbles = {
		{ "a3_bubble_1", { 380, 470 } }, { "a3_bubble_2", { 760, 270 } }, { "a3_bubble_3", { 900, 180 } },
	},
}

-- Lands f2 to f7: a short path each, until their scenes are painted; f2's has a point more for
-- its chapter's mosaic.
for land = 2, 7 do
	_G["feat_" .. land] = {
		level_points = { { "a3_spot_level", { 420, 600 } }, { "a3_spot_level", { 560, 480 } }, { "a3_spot_level", { 700, 380 } } },
		bubbles = {},
	}
end
table.insert(feat_2.level_points, { "a3_spot_level", { 820, 300 } })
