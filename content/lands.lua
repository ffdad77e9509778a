-- The land layer under the map (33): the level point, the player figure and the speech
-- bubbles with their effects and sounds, and lands f1 (the coast of chapter 0) to f4 with their
-- nodes, effects and sounds; lands f5 to f7 follow in files of their own. Their art is in
-- resource group "33".

-- The node helpers of the menu screens, and the map's swell-and-fade (map_screen.lua).
local h = screen_nodes
local at, image, group, fade, burst = h.at, h.image, h.group, h.fade, h.burst
local function ramp(from, to, ms) return h.ramp(from, to, 0, ms) end
-- Runs from the point the code gives to the other at a steady speed, fading from one alpha
-- to another in ms.
local function glide(ms, from, to)
	return {
		stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 60, 60 } },
		color_a = ramp(from, to, ms),
	}
end

---------------------------------------------------------------------------------------------
-- Level points, the player figure and the bubbles

NODES.a3_spot_level = image("a3_spot_level", "img_a33_spot", at(0, 0))
NODES.a3_player = image("a3_player", "img_a33_player", at(0, 0))
NODES.a3_spot_level_app_fx = image("a3_spot_level_app_fx", "img_a3_ring", at(0, 0, 2))
NODES.a3_spot_level_dis_fx = image("a3_spot_level_dis_fx", "img_a3_star", at(0, 0, 2))
local bubble_words = { "Help us!", "The way is shut.", "Who goes there?" }
for i, words in ipairs(bubble_words) do
	NODES["a3_bubble_" .. i] = group("a3_bubble_" .. i, at(0, 0), {
		image(nil, "img_a33_bubble", at(0, 0, 0, 1.4)),
		h.text(nil, "font_main", words, at(0, -4, 1, 0.55, { 255, 30, 25, 20 }), 240),
	})
end

FX.a3_spot_level_app = burst(700, 0.3, 1)
FX.a3_spot_level_app.color_a = ramp(0, 255, 500)
FX.a3_spot_level_dis = burst(1500, 1, 0.3)
FX.a3_spot_level_app_fx = burst(800, 0.4, 1.6)
FX.a3_spot_level_dis_fx = burst(800, 1.2, 0.2)
FX.a3_player_app = glide(700, 0, 255)
FX.a3_player_dis = glide(700, 255, 0)
FX.a3_bubble_app = burst(400, 0.6, 1)
FX.a3_bubble_app.color_a = ramp(0, 255, 300)
FX.a3_bubble_dis_fast = fade(250, 255, 0)
FX.a3_bubble_dis_long = fade(1500, 255, 0)

---------------------------------------------------------------------------------------------
-- Land f1

-- A land's pieces: images "img_<land>_<piece>" placed by their feet; `put` makes a node of one.
function land_pieces(land)
	local function piece(id, img, x, y, scale, fx)
		return image(id, "img_" .. land .. "_" .. img, at(x, y, 0, scale), fx)
	end
	local function put(id, img, x, y, scale) NODES[id] = piece(id, img, x, y, scale) end
	return piece, put
end
local piece, put = land_pieces("f1")

put("f1_water", "water", 0, 0)
put("f1_back", "coast", 0, 0)
NODES.f1_dark_clouds = group("f1_dark_clouds", at(512, 30), {
	piece(nil, "dark_cloud", -330, 0, 1.6), piece(nil, "dark_cloud", -20, 12, 1.8), piece(nil, "dark_cloud", 330, -6, 1.5),
})
put("f1_flies_1", "flies", 930, 520)
put("f1_lava_1", "lava", 962, 78)
put("f1_lava_2", "lava", 940, 96, 0.7)
put("f1_rays_1", "rays", 160, 0, 2.2)
put("f1_wire", "wire", 640, 600)
put("f1_bridge_broken", "bridge_broken", 490, 336, 1.2)
put("f1_bridge_full", "bridge_full", 490, 336, 1.2)
NODES.f1_bridge_torches = group("f1_bridge_torches", at(490, 350), {
	piece(nil, "torch", -80, -4, 0.6), piece(nil, "torch", 80, -14, 0.6),
})
put("f1_port_broken", "port_broken", 345, 585)
put("f1_port_full", "port_full", 345, 585)
put("f1_boat_1_broken", "boat_broken", 275, 605, 0.8)
put("f1_boat_1_full", "boat_full", 275, 605, 0.8)
put("f1_boat_2_broken", "boat_broken", 300, 690, 0.8)
put("f1_boat_2_full", "boat_full", 300, 690, 0.8)
local boat_places = { { 200, 520 }, { 170, 420 }, { 200, 300 }, { 235, 170 } }
for i, p in ipairs(boat_places) do put("f1_boat_2_place" .. i, "boat_full", p[1], p[2], 0.8) end
put("f1_gate_close", "gate_close", 870, 545, 0.9)
put("f1_gate_open", "gate_open", 870, 545, 0.9)
put("f1_mg_broken", "mg_broken", 920, 440)
put("f1_mg_full", "mg_full", 920, 440)
put("f1_mg_full_sign", "mg_sign", 920, 380)
local golds = { { 640, 330 }, { 700, 560 }, { 960, 380 } }
for i, p in ipairs(golds) do
	put("f1_gold_" .. i, "gold", p[1], p[2], 0.6)
	put("f1_gold_" .. i .. "_shine", "shine", p[1], p[2] - 1, 0.5)
end
put("f1_hidden_2", "fog", 500, 660, 2.6)
put("f1_hidden_1", "fog", 430, 540, 2.6)
put("f1_hidden_sea_2", "fog", 180, 450, 3)
put("f1_hidden_sea_1", "fog", 215, 220, 3)
put("f1_hidden_labirint", "fog", 890, 215, 2.4)
put("f1_island", "island", 110, 330)
put("f1_island_tree", "island_tree", 120, 322, 0.8)
put("f1_lighthouse", "lighthouse", 60, 560)
put("f1_moun", "mountain", 960, 170, 1.2)
put("f1_p_ariadna", "p_red", 760, 340, 0.6)
put("f1_p_edip", "p_blue", 650, 640, 0.6)
put("f1_p_fisher1", "p_green", 380, 560, 0.6)
put("f1_p_fisher2", "p_yellow", 420, 720, 0.6)
put("f1_p_minotaur", "p_minotaur", 900, 250, 0.6)
put("f1_pillar", "pillar", 720, 420, 0.7)
local ropes = { { 700, 40 }, { 745, 52 }, { 790, 40 } }
for i, p in ipairs(ropes) do put("f1_rope_" .. i, "rope", p[1], p[2]) end
local ruins = { { 420, 250 }, { 460, 170 }, { 990, 560 }, { 560, 600 } }
for i, p in ipairs(ruins) do put("f1_ruin_" .. i, "ruin", p[1], p[2], 0.7) end
local torches = { { 835, 560 }, { 905, 560 }, { 600, 280 } }
for i, p in ipairs(torches) do put("f1_torch_" .. i, "torch", p[1], p[2], 0.6) end
local trees = { { 600, 170 }, { 650, 200 }, { 540, 500 }, { 590, 700 }, { 610, 485 }, { 700, 470 },
	{ 760, 650 }, { 980, 470 }, { 700, 366 }, { 680, 120 }, { 360, 300 } }
for i, p in ipairs(trees) do put(string.format(i < 10 and "f1_tree_0%d" or "f1_tree_%d", i), "tree", p[1], p[2], 0.7) end
put("f1_tree_05_shadow", "tree_shadow", 612, 484, 0.7)
put("f1_tree_09_shadow", "tree_shadow", 702, 365, 0.7)

-- Effect nodes: the chopped trees' chips and the ropes' dust in their slots, the builds' dust,
-- the monument's sparks and the gate's change.
put("f1_tree_05_chop_fx", "chips", 610, 460)
NODES.f1_tree_05_chop_fx.fx = "f1_chop_fx"
put("f1_tree_09_chop_fx", "chips", 700, 340)
NODES.f1_tree_09_chop_fx.fx = "f1_chop_fx"
put("f1_rope_fx", "dust", 745, 90, 1.5)
NODES.f1_rope_fx.fx = "f1_chop_fx"
put("f1_build_bridge", "dust", 490, 336, 1.6)
put("f1_build_port", "dust", 345, 575, 1.6)
put("f1_build_boat1", "dust", 275, 590)
put("f1_build_boat2", "dust", 300, 675)
put("f1_mg_full_fx", "spark", 920, 380, 1.4)
put("f1_change", "spark", 870, 510)

FX.f1_build_app = fade(3000, 0, 255)
FX.f1_build_dis = fade(3000, 255, 0)
FX.f1_build_fx = burst(2500, 0.6, 1.8)
FX.f1_boat_move_dis = fade(900, 255, 0)
FX.f1_boat_move_app = fade(900, 0, 255)
FX.f1_mg_full_sign = burst(1800, 0.4, 1)
FX.f1_mg_full_sign.color_a = ramp(0, 255, 1200)
FX.f1_mg_full_fx = burst(2000, 0.5, 2)
FX.f1_gate_app = fade(2500, 0, 255)
FX.f1_gate_dis = fade(2500, 255, 0)
FX.f1_change = burst(1500, 0.5, 1.8)
FX.f1_chop_fx = burst(1500, 0.5, 1.5)
FX.f1_tree_chop1 = {
	stopflags = 1, lifetime = 1800, pos = { 0, 0, 0, 0 },
	angle = ramp(0, 80, 1400), color_a = { data = { 0, 255, 255, 1000, 255, 255, 1800, 0, 0 } },
}
FX.f1_tree_chop2 = {
	stopflags = 1, lifetime = 1800, pos = { 0, 0, 0, 0 },
	angle = ramp(0, -80, 1400), color_a = { data = { 0, 255, 255, 1000, 255, 255, 1800, 0, 0 } },
}
FX.f1_tree_chop_shadow = fade(1800, 255, 0)
for i = 1, 3 do
	FX["f1_rope_" .. i .. "_app"] = {
		stopflags = 1, lifetime = 1200 + i * 600, pos = { 0, 0, 0, 0 },
		vscale = { data = { 0, 0, 0, i * 600, 0, 0, 1200 + i * 600, 1, 1 } },
	}
end
-- The shared character changes of the later lands.
FX.f6_pers_app = fade(1000, 0, 255)
FX.f6_pers_dis = fade(1000, 255, 0)

SOUNDS.f1_tree_chop = { "sfx\\back\\creak.wav", 0, false, 90 }
SOUNDS.f1_boat_move = { "sfx\\back\\surf.wav", 0, false, 80 }
SOUNDS.f1_rope_app = { "sfx\\whoosh.wav", 0, false, 80 }

---------------------------------------------------------------------------------------------
-- Lands f2 to f4: each node a tinted piece of its land's sheet ("img_f<n>_<kind>"), placed on
-- its land's picture. Effect nodes carry their own fx.

local function land_piece(land, id, kind, x, y, scale, fx)
	local node = image(id, "img_f" .. land .. "_" .. kind, at(x, y, 0, scale))
	node.fx = fx
	return node
end
-- Rows of { id, kind, x, y, scale, fx }.
local function land_nodes(land, rows)
	for _, r in ipairs(rows) do NODES[r[1]] = land_piece(land, r[1], r[2], r[3], r[4], r[5], r[6]) end
end
-- A numbered series "<prefix><i><suffix>" of one kind at the given points (two-digit numbers
-- when padded).
local function land_series(land, prefix, kind, points, scale, padded, suffix)
	for i, p in ipairs(points) do
		local id = prefix .. (padded and string.format("%02d", i) or i) .. (suffix or "")
		NODES[id] = land_piece(land, id, kind, p[1], p[2], scale)
	end
end
local function land_gold(land, points)
	for i, p in ipairs(points) do
		local id = "f" .. land .. "_gold_" .. i
		NODES[id] = land_piece(land, id, "gold", p[1], p[2], 0.55)
		NODES[id .. "_shine"] = land_piece(land, id .. "_shine", "shine", p[1], p[2] - 1, 0.45)
	end
end
-- Shrinks and fades to a part of its alpha in ms, and stays so.
local function shrink(ms, to_alpha, to_scale)
	return {
		stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
		color_a = ramp(255, to_alpha, ms), hscale = ramp(1, to_scale, ms), vscale = ramp(1, to_scale, ms),
	}
end
-- Rises: stretches up while it fades out.
local function rise(ms)
	return {
		stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
		color_a = ramp(255, 0, ms), vscale = ramp(1, 1.8, ms), hscale = ramp(1, 0.6, ms),
	}
end

-- Land f2: green hills, a forest, an illusion over the north, three stone mermaids by the shore.
NODES.f2_water_normal = image("f2_water_normal", "img_f2_sea", at(0, 0))
NODES.f2_back = image("f2_back", "img_f2_back", at(0, 0))
land_nodes(2, {
	{ "f2_water_normal_island_waves", "fog", 80, 210, 1.2 }, { "f2_snow_normal", "snow", 880, 110, 2 },
	{ "f2_flower", "flower", 940, 720, 0.8 }, { "f2_flowersmall", "flower", 250, 560, 0.4 },
	{ "f2_flowersmall_fly", "flower", 280, 530, 0.25 }, { "f2_forest_flies", "snow", 700, 390, 0.6 },
	{ "f2_helios_temple", "temple", 880, 460, 0.9 }, { "f2_island", "island", 70, 220 },
	{ "f2_moun_1", "mountain", 600, 130, 1.1 }, { "f2_moun_2", "mountain", 720, 110, 1.2 },
	{ "f2_moun_3", "mountain", 840, 140, 1.0 }, { "f2_moun_storm", "storm", 720, 60, 1.6 },
	{ "f2_p_apata", "person", 170, 620, 0.55 }, { "f2_p_satyr", "monster", 460, 520, 0.55 },
	{ "f2_p_elder", "elder", 560, 470, 0.55 }, { "f2_p_medusa", "monster", 830, 330, 0.6 },
	{ "f2_illusion", "illusion", 430, 150, 1.8 }, { "f2_illusion_shadow", "dark", 430, 175, 1.6 },
	{ "f2_earth_good", "earth", 430, 160, 1.6 }, { "f2_illusion_delete", "spark", 430, 150, 1.6, "f1_chop_fx" },
	{ "f2_mg_broken", "mg_broken", 640, 640 }, { "f2_mg_full", "mg_full", 640, 640 },
	{ "f2_mg_full_sign", "sign", 640, 575, 0.8 }, { "f2_mg_full_fx", "spark", 640, 575, 1.4 },
})
land_series(2, "f2_village_", "village", { { 260, 520 }, { 560, 700 }, { 900, 600 }, { 520, 320 } }, 0.7)
land_series(2, "f2_place_", "place", { { 240, 300 }, { 760, 470 }, { 930, 300 } }, 0.6)
land_gold(2, { { 330, 690 }, { 470, 660 }, { 680, 180 }, { 960, 660 } })
local mermaids = { { 300, 430 }, { 350, 405 }, { 400, 440 } }
land_series(2, "f2_p_mermaid_", "mermaid", mermaids, 0.55)
land_series(2, "f2_p_mermaid_", "stone_mermaid", mermaids, 0.55, false, "_stone")
for i, p in ipairs(mermaids) do
	NODES["f2_p_mermaid_" .. i .. "_expl"] = land_piece(2, "f2_p_mermaid_" .. i .. "_expl", "spark", p[1], p[2] - 30)
	NODES["f2_p_mermaid_" .. i .. "_change"] = land_piece(2, "f2_p_mermaid_" .. i .. "_change", "dust", p[1], p[2] - 20)
end
land_series(2, "f2_hidden_place_", "fog", { { 240, 300 }, { 760, 470 }, { 930, 300 } }, 2.4)
local closed_forest, open_forest = {}, {}
for i = 1, 14 do closed_forest[i] = { 600 + (i - 1) % 5 * 50, 330 + math.floor((i - 1) / 5) * 45 } end
for i = 1, 12 do open_forest[i] = { 560 + (i - 1) % 6 * 70 + (i > 6 and 30 or 0), 330 + math.floor((i - 1) / 6) * 110 } end
land_series(2, "f2_forest_close_", "forest", closed_forest, 0.7, true)
land_series(2, "f2_forest_open_", "forest_open", open_forest, 0.6, true)
land_series(2, "f2_tree_", "tree", { { 150, 420 }, { 190, 470 }, { 240, 650 }, { 330, 580 }, { 420, 590 },
	{ 560, 590 }, { 620, 540 }, { 760, 560 }, { 800, 650 }, { 880, 380 }, { 960, 440 }, { 500, 250 },
	{ 300, 200 }, { 220, 180 } }, 0.6, true)
for i = 1, 14 do FX[string.format("f2_forest_move_%02d", i)] = shrink(1800, 110, 0.75) end
FX.f2_illusion_dis = fade(5000, 255, 0)
FX.f2_illusion_shadow_dis = fade(4000, 255, 0)
FX.f2_illusion_earth_good_app = fade(5000, 0, 255)
FX.f2_mermaid_1_app = fade(600, 0, 255)
FX.f2_mermaid_1_dis = fade(600, 255, 0)
FX.f2_mermaid_1_expl = burst(900, 0.5, 1.8)
FX.f2_mermaid_1_go = shrink(900, 0, 0.3)
SOUNDS.f2_forest_open = { "sfx\\whoosh.wav", 0, false, 80 }
SOUNDS.f2_illusion_open = { "sfx\\lightning.wav", 0, false, 80 }
SOUNDS.f2_obelisk_mermaid = { "sfx\\chime.wav", 0, false, 80 }

-- Land f3: scorched hills by a lava sea, two harpies, a dragon's three perches, a darkness.
NODES.f3_water = image("f3_water", "img_f3_sea", at(0, 0))
NODES.f3_back = image("f3_back", "img_f3_back", at(0, 0))
land_nodes(3, {
	{ "f3_water_lava_2", "lava", 70, 300, 2.2 }, { "f3_water_lava_3", "lava", 60, 700, 1.4 },
	{ "f3_water_fire_1", "fire", 60, 460, 0.6 }, { "f3_water_fire_2", "fire", 30, 560, 0.5 },
	{ "f3_water_fire_3", "fire", 100, 620, 0.5 }, { "f3_lava", "lava", 950, 700, 1.6 },
	{ "f3_coast", "island", 150, 700, 1.2 }, { "f3_forest_light", "light", 620, 380, 1.2 },
	{ "f3_gate", "gate_close", 860, 520, 0.8 }, { "f3_house_1", "house", 250, 520, 0.7 },
	{ "f3_house_2", "house", 720, 640, 0.7 }, { "f3_island_1", "island", 50, 120, 0.8 },
	{ "f3_island_2", "island", 980, 60, 0.6 }, { "f3_helios_temple", "temple", 900, 420, 0.9 },
	{ "f3_p_gekata", "person", 420, 500, 0.55 }, { "f3_p_elder", "elder", 560, 620, 0.55 },
	{ "f3_p_himera", "monster", 780, 470, 0.6 },
	{ "f3_p_garpia_1", "harpy", 320, 260, 0.7 }, { "f3_p_garpia_1_fly_1", "harpy", 280, 200, 0.5 },
	{ "f3_p_garpia_1_fly_2", "harpy", 240, 140, 0.35 }, { "f3_p_garpia_2", "harpy", 700, 160, 0.7 },
	{ "f3_p_garpia_2_fly_1", "harpy", 760, 110, 0.5 }, { "f3_p_garpia_2_fly_2", "harpy", 820, 60, 0.35 },
	{ "f3_p_dragon_s1", "dragon", 620, 120, 1.0 }, { "f3_p_dragon_s2", "dragon", 470, 320, 1.0 },
	{ "f3_p_dragon_s3", "dragon", 880, 300, 1.0 }, { "f3_p_dragon_app", "spark", 620, 90, 1.6, "f1_chop_fx" },
	{ "f3_dark", "dark", 560, 420, 3.2 }, { "f3_dark_fx_dis", "spark", 560, 420, 2 },
	{ "f3_mg_broken", "mg_broken", 620, 560 }, { "f3_mg_full", "mg_full", 620, 560 },
	{ "f3_mg_full_sign", "sign", 620, 495, 0.8 }, { "f3_mg_full_fx", "spark", 620, 495, 1.4 },
})
land_series(3, "f3_moun_", "mountain", { { 300, 90 }, { 420, 70 }, { 540, 80 }, { 140, 200 }, { 980, 200 },
	{ 760, 90 }, { 1000, 340 } }, 1.0)
land_gold(3, { { 330, 700 }, { 470, 580 }, { 740, 380 }, { 960, 600 } })
land_series(3, "f3_forest_", "forest", { { 520, 380 }, { 580, 400 }, { 640, 370 }, { 700, 410 }, { 560, 450 },
	{ 660, 460 } }, 0.7)
land_series(3, "f3_place_", "place", { { 200, 560 }, { 360, 420 }, { 300, 330 }, { 480, 190 }, { 700, 260 },
	{ 860, 190 } }, 0.55)
land_series(3, "f3_place_hidden_", "fog", { { 200, 560 }, { 360, 420 }, { 300, 330 }, { 480, 190 }, { 700, 260 },
	{ 860, 190 } }, 2.2)
land_series(3, "f3_stake_", "stake", { { 240, 610 }, { 270, 640 }, { 600, 680 }, { 640, 700 }, { 820, 600 },
	{ 850, 620 } }, 0.5)
FX.f3_p_garpia_1_fly_0 = shrink(6000, 0, 0.4)
FX.f3_p_garpia_1_fly_1 = shrink(7000, 0, 0.4)
FX.f3_p_garpia_1_fly_2 = shrink(8000, 0, 0.4)
FX.f3_p_garpia_2_fly_2 = shrink(8000, 0, 0.4)
FX.f3_dragon_app = fade(4500, 0, 255)
FX.f3_dark_dis = fade(5500, 255, 0)
FX.f3_dark_fx_dis = burst(3000, 0.8, 2.5)
SOUNDS.f3_garpia_fly = { "sfx\\whoosh.wav", 0, false, 90 }
SOUNDS.f5_whirlpool_dis = { "sfx\\back\\surf.wav", 0, false, 90 }

-- Land f4: grey rock by a dark river, a gate, a boat, three ghosts and Fobos.
NODES.f4_water = image("f4_water", "img_f4_sea", at(0, 0))
NODES.f4_back = image("f4_back", "img_f4_back", at(0, 0))
land_nodes(4, {
	{ "f4_fog", "fog", 560, 40, 2.4 }, { "f4_stalagmite_fore_1", "stalagmite", 40, 740, 1.2 },
	{ "f4_stalagmite_fore_2", "stalagmite", 990, 740, 1.2 }, { "f4_flowers", "flower", 300, 700, 0.5 },
	{ "f4_helios_temple", "temple", 900, 420, 0.9 }, { "f4_lava_1", "lava", 760, 680, 1.2 },
	{ "f4_lava_1_fire", "fire", 760, 690, 0.6 }, { "f4_lava_2", "lava", 150, 420, 1.0 },
	{ "f4_p_cerber", "monster", 640, 480, 0.7 }, { "f4_p_charon", "person", 100, 300, 0.55 },
	{ "f4_torch_big_1", "torch", 600, 540, 0.8 }, { "f4_torch_big_2", "torch", 680, 540, 0.8 },
	{ "f4_gate_main", "place", 640, 560, 0.9 },
	{ "f4_gate_close", "gate_close", 860, 560, 0.9 }, { "f4_gate_open", "gate_open", 860, 560, 0.9 },
	{ "f4_mg_full_sign", "sign", 560, 400, 0.8 }, { "f4_mg_full_fx", "spark", 560, 400, 1.4 },
	{ "f4_gate_fx", "spark", 860, 520 },
	{ "f4_boat", "boat", 110, 360, 0.8 }, { "f4_boat2", "boat", 120, 180, 0.8 },
	{ "f4_p_ghost_1", "ghost", 400, 300, 0.6 }, { "f4_p_ghost_2", "ghost", 460, 330, 0.6 },
	{ "f4_p_ghost_3", "ghost", 520, 300, 0.6 },
	{ "f4_p_ghost_1_dis", "spark", 400, 260, 0.8 }, { "f4_p_ghost_2_dis", "spark", 460, 290, 0.8 },
	{ "f4_p_ghost_3_dis", "spark", 520, 260, 0.8 },
	{ "f4_p_fobos", "monster", 760, 250, 0.7 }, { "f4_p_fobos_dis", "dust", 760, 220, 1.2 },
	{ "f4_p_elder", "elder", 300, 580, 0.55 },
	{ "f4_mg_broken", "mg_broken", 560, 460 }, { "f4_mg_full", "mg_full", 560, 460 },
})
land_series(4, "f4_place_", "place", { { 380, 560 }, { 480, 420 }, { 620, 250 }, { 860, 190 } }, 0.55)
land_series(4, "f4_stalagmite_back_", "stalagmite", { { 240, 140 }, { 380, 100 }, { 700, 120 }, { 960, 240 } }, 0.8)
land_series(4, "f4_torch_", "torch", { { 220, 620 }, { 360, 660 }, { 480, 640 }, { 560, 600 }, { 420, 480 },
	{ 340, 400 } }, 0.5)
land_gold(4, { { 260, 680 }, { 420, 700 }, { 520, 530 }, { 300, 460 }, { 700, 330 }, { 940, 600 } })
land_series(4, "f4_place_hidden_", "fog", { { 330, 620 }, { 440, 440 }, { 600, 260 }, { 830, 190 } }, 2.4)
FX.f4_boat_move = shrink(2800, 120, 0.6)
FX.f4_p_ghost_1_moveup = rise(1400)
FX.f4_p_ghost_1fx_moveup = burst(1400, 0.5, 1.6)
FX.f4_p_fobos_moveup = rise(3800)
FX.f4_p_fobos_moveup_fx = burst(3800, 0.6, 2)
SOUNDS.f4_fobos_dis = { "sfx\\lightning.wav", 0, false, 90 }
for i = 1, 3 do SOUNDS["f4_ghost_dis_" .. i] = { "sfx\\hover.wav", 0, false, 70 + i * 5 } end
for _, land in ipairs({ "land_f5.lua", "land_f6.lua", "land_f7.lua" }) do
	local script = loadfile(land); if script then script() end
end
