-- Land f6, the forests and fields of chapter 6: the stony field and the bulls that plough it,
-- the two warriors at the pass, the serene figures in their forest, the monument, gold,
-- characters, forests, places and fog, with their effects and sounds.

local h = screen_nodes
local fade, burst = h.fade, h.burst
local piece, put = land_pieces("f6")

put("f6_back", "meadow", 0, 0)
put("f6_field_stones", "field_stones", 330, 470, 2.2)
put("f6_field_plowed", "field_plowed", 330, 470, 2.2)
put("f6_sand", "sand", 512, 768, 8)

put("f6_p_bull_sleep", "bull_sleep", 300, 520, 0.7)
local bulls = { { 230, 430 }, { 300, 410 }, { 370, 440 }, { 420, 480 } }
for i, p in ipairs(bulls) do put("f6_p_bull_work" .. i, "bull_work", p[1], p[2], 0.6) end
put("f6_p_bull_work_final", "bull_work", 330, 530, 0.7)

put("f6_p_warrior_1_open", "warrior_open", 660, 330, 0.7)
put("f6_p_warrior_1_close", "warrior_close", 660, 330, 0.7)
put("f6_p_warrior_2_open", "warrior_open", 760, 330, 0.7)
put("f6_p_warrior_2_close", "warrior_close", 760, 330, 0.7)
put("f6_p_serene_1_live", "serene_live", 800, 600, 0.6)
put("f6_p_serene_1_sleep", "serene_sleep", 800, 600, 0.6)
put("f6_p_serene_2_live", "serene_live", 870, 610, 0.6)
put("f6_p_serene_2_sleep", "serene_sleep", 870, 610, 0.6)
put("f6_mg_broken", "mg_broken", 580, 580)
put("f6_mg_full", "mg_full", 580, 580)
put("f6_mg_full_sign", "sign", 580, 520)

local golds = { gold_1 = { 150, 258 }, gold_11 = { 470, 186 }, gold_2 = { 880, 366 }, gold_3 = { 520, 293 },
	gold_4 = { 360, 555 } }
for name, p in pairs(golds) do
	put("f6_" .. name, "gold", p[1], p[2], 0.5)
	put("f6_" .. name .. "_shine", "shine", p[1], p[2] - 1, 0.45)
end
put("f6_p_dragon", "dragon", 930, 200, 0.9)
put("f6_p_eet", "eagle", 580, 140, 0.6)
put("f6_p_phoenix_1", "phoenix", 110, 170, 0.6)
put("f6_p_phoenix_2", "phoenix", 220, 184, 0.5)
put("f6_helios_temple", "temple", 460, 240, 0.8)
put("f6_moun", "mountain", 900, 240, 1.3)
put("f6_runo", "rune", 700, 211, 0.6)
put("f6_stone_1", "stone", 520, 420, 0.6)
put("f6_stone_2", "stone", 980, 520, 0.6)

local phoenix_forest = { { 40, 200 }, { 90, 240 }, { 160, 220 }, { 250, 250 }, { 60, 300 }, { 130, 330 },
	{ 210, 300 }, { 30, 380 } }
for i, p in ipairs(phoenix_forest) do put(string.format("f6_forest_phoenix_%02d", i), "forest", p[1], p[2], 0.7) end
local serene_forest = { { 740, 560 }, { 940, 570 }, { 760, 680 }, { 990, 650 }, { 700, 620 }, { 930, 700 } }
for i, p in ipairs(serene_forest) do put(string.format("f6_forest_serene_%02d", i), "forest", p[1], p[2], 0.6) end
local bushes = { { 460, 690 }, { 620, 470 }, { 180, 620 }, { 840, 430 }, { 990, 330 } }
for i, p in ipairs(bushes) do put(string.format("f6_bush_%02d", i), "bush", p[1], p[2], 0.6) end

-- Places along the way; places 3 and 4 change as the chapter goes on.
local places = { place_1 = { 120, 690 }, place_2 = { 260, 610 }, place_3 = { 480, 560 }, place_3_1 = { 480, 560 },
	place_3_2 = { 480, 560 }, place_4 = { 640, 420 }, place_4_1 = { 640, 420 }, place_5 = { 790, 450 },
	place_6 = { 960, 430 }, place_7 = { 820, 150 }, place_8 = { 380, 130 } }
local place_looks = { place_3_1 = "flag_half", place_3_2 = "flag_full", place_4_1 = "flag_full" }
for name, p in pairs(places) do put("f6_" .. name, place_looks[name] or "flag", p[1], p[2], 0.45) end
local fog = { { 170, 640, 2 }, { 330, 600, 2 }, { 560, 500, 2.4 }, { 700, 420, 2.4 }, { 900, 470, 2.4 },
	{ 960, 300, 2.4 }, { 720, 160, 2.6 }, { 420, 150, 2.6 } }
for i, p in ipairs(fog) do put("f6_place_hidden_" .. i, "fog", p[1], p[2], p[3]) end

-- Effect nodes.
put("f6_field_fx", "dust", 330, 470, 2.4)
put("f6_mg_full_fx", "spark", 580, 520, 1.4)
put("f6_p_serene_1_fx", "spark", 800, 570)
put("f6_p_serene_2_fx", "spark", 870, 580)
put("f6_p_serene_1_zzz", "zzz", 815, 540, 0.6)
put("f6_p_serene_2_zzz", "zzz", 885, 550, 0.6)

FX.f6_field_plowed_app = fade(6000, 0, 255)
FX.f6_field_fx = burst(8000, 0.8, 1.4)
-- The working bulls come one after the other and go, the last one stays.
for i = 1, 4 do
	FX["f6_bull_" .. i .. "_app"] = {
		stopflags = 1, lifetime = 9000, pos = { 0, 0, 0, 0 },
		color_a = { data = { 0, 0, 0, i * 1500, 255, 255, i * 1500 + 3000, 255, 255, i * 1500 + 4000, 0, 0 } },
	}
end
FX.f6_bull_final_app = {
	stopflags = 1, lifetime = 9500, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 8000, 0, 0, 9500, 255, 255 } },
}
FX.f6_serene_zzz = {
	stopflags = 1, lifetime = 3000, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 600, 255, 255, 2400, 255, 255, 3000, 0, 0 } },
	vscale = h.ramp(0.6, 1.2, 0, 3000), hscale = h.ramp(0.6, 1.2, 0, 3000),
}

SOUNDS.f6_field_plowed = { "sfx\\back\\hooves.wav", 0, false, 90 }
