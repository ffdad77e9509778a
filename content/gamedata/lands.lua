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

-- Land f2: the green hills' path from the southern shore past the mermaids and the forest to the
-- mountains, a point for each level of chapter 2.
feat_2 = {
	level_points = {
		{ "a3_spot_level", { 200, 660 } }, { "a3_spot_level", { 300, 600 } }, { "a3_spot_level", { 380, 640 } },
		{ "a3_spot_level", { 470, 590 } }, { "a3_spot_level", { 540, 520 } }, { "a3_spot_level", { 460, 450 } },
		{ "a3_spot_level", { 380, 390 } }, { "a3_spot_level", { 330, 300 } }, { "a3_spot_level", { 420, 230 } },
		{ "a3_spot_level", { 540, 200 } }, { "a3_spot_level", { 650, 250 } }, { "a3_spot_level", { 740, 330 } },
		{ "a3_spot_level", { 820, 250 } },
	},
	bubbles = {
		{ "a3_bubble_1", { 300, 540 } }, { "a3_bubble_2", { 520, 160 } }, { "a3_bubble_3", { 760, 280 } },
	},
}

-- Land f3: the fire coast's path from the lava shore past the dark woods to the dragon's heights,
-- a point for each level of chapter 3.
feat_3 = {
	level_points = {
		{ "a3_spot_level", { 180, 640 } }, { "a3_spot_level", { 260, 580 } }, { "a3_spot_level", { 340, 620 } },
		{ "a3_spot_level", { 420, 560 } }, { "a3_spot_level", { 500, 600 } }, { "a3_spot_level", { 580, 540 } },
		{ "a3_spot_level", { 520, 470 } }, { "a3_spot_level", { 430, 430 } }, { "a3_spot_level", { 350, 380 } },
		{ "a3_spot_level", { 300, 300 } }, { "a3_spot_level", { 380, 230 } }, { "a3_spot_level", { 480, 190 } },
		{ "a3_spot_level", { 580, 230 } }, { "a3_spot_level", { 680, 280 } }, { "a3_spot_level", { 780, 240 } },
		{ "a3_spot_level", { 860, 170 } },
	},
	bubbles = {
		{ "a3_bubble_1", { 260, 520 } }, { "a3_bubble_2", { 480, 140 } }, { "a3_bubble_3", { 800, 190 } },
	},
}

-- Land f4: the underworld's path from the river bank past the ghosts to the far gate, a point for
-- each level of chapter 4.
feat_4 = {
	level_points = {
		{ "a3_spot_level", { 200, 600 } }, { "a3_spot_level", { 280, 650 } }, { "a3_spot_level", { 370, 610 } },
		{ "a3_spot_level", { 450, 660 } }, { "a3_spot_level", { 540, 620 } }, { "a3_spot_level", { 600, 550 } },
		{ "a3_spot_level", { 520, 490 } }, { "a3_spot_level", { 430, 460 } }, { "a3_spot_level", { 340, 420 } },
		{ "a3_spot_level", { 280, 340 } }, { "a3_spot_level", { 340, 260 } }, { "a3_spot_level", { 440, 220 } },
		{ "a3_spot_level", { 540, 260 } }, { "a3_spot_level", { 640, 300 } }, { "a3_spot_level", { 740, 250 } },
		{ "a3_spot_level", { 830, 190 } },
	},
	bubbles = {
		{ "a3_bubble_1", { 280, 540 } }, { "a3_bubble_2", { 440, 170 } }, { "a3_bubble_3", { 780, 200 } },
	},
}

-- A land's path: a level point at each {x, y}.
local function path(points)
	local list = {}
	for i, p in ipairs(points) do list[i] = { "a3_spot_level", p } end
	return list
end

-- Land f5: from the first island over the islands of the south to the monument's island, then
-- north and back west to the cyclops; a point for each level of chapter 5.
feat_5 = {
	level_points = path({ { 130, 640 }, { 290, 530 }, { 384, 630 }, { 590, 665 }, { 740, 545 }, { 900, 645 },
		{ 890, 440 }, { 860, 260 }, { 700, 215 }, { 580, 240 }, { 430, 250 }, { 300, 300 }, { 170, 360 },
		{ 220, 300 }, { 600, 200 }, { 680, 240 } }),
	bubbles = { { "a3_bubble_1", { 300, 470 } }, { "a3_bubble_2", { 860, 380 } }, { "a3_bubble_3", { 560, 180 } } },
}

-- Land f6: from the southern meadow along the field to the pass of the warriors, past the
-- serene forest and up to the mountains; a point for each level of chapter 6.
feat_6 = {
	level_points = path({ { 120, 680 }, { 260, 600 }, { 400, 620 }, { 480, 550 }, { 560, 480 }, { 620, 420 },
		{ 710, 400 }, { 790, 440 }, { 860, 520 }, { 930, 450 }, { 960, 420 }, { 900, 320 }, { 820, 260 },
		{ 740, 200 }, { 640, 160 }, { 540, 150 }, { 440, 170 }, { 380, 130 }, { 300, 160 } }),
	bubbles = { { "a3_bubble_1", { 330, 380 } }, { "a3_bubble_2", { 710, 260 } }, { "a3_bubble_3", { 840, 520 } } },
}

-- Land f7: from the island of the moon over the sun's temple to the ocean's island and on to
-- Prometheus and Kronos; a point for each level of chapter 7.
feat_7 = {
	level_points = path({ { 130, 320 }, { 240, 300 }, { 380, 250 }, { 500, 270 }, { 620, 290 }, { 560, 360 },
		{ 430, 450 }, { 330, 520 }, { 250, 600 }, { 420, 620 }, { 560, 620 }, { 700, 560 }, { 800, 530 },
		{ 900, 480 }, { 940, 270 } }),
	bubbles = { { "a3_bubble_1", { 240, 200 } }, { "a3_bubble_2", { 420, 500 } }, { "a3_bubble_3", { 860, 400 } } },
}
