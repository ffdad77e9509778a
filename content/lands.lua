-- The land layer under the map (33): the level point, the player figure and the speech
-- bubbles with their effects and sounds, and land f1, the coast of chapter 0, with its nodes,
-- effects and sounds; the later lands follow in files of their own. Its art is in resource
-- group "33".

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

for _, land in ipairs({ "land_f5.lua", "land_f6.lua", "land_f7.lua" }) do
	local script = loadfile(land); if script then script() end
end
