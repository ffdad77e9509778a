-- Land f5, the sea of islands of chapter 5: ten islands with their water, the boat at its
-- thirteen places, the lighthouse, the hydra, the whirlpool and the island rising in its place,
-- the monument, gold, characters and fog over the places, with their effects and sounds.

local h = screen_nodes
local fade, burst = h.fade, h.burst
local piece, put = land_pieces("f5")

put("f5_water", "sea", 0, 0)

-- The islands by their middles; each has its ring of surf below it.
local islands = {
	ifirst = { 130, 650, 1.3 }, idownleft = { 290, 540, 1.2 }, ifisher = { 590, 680, 1.3 }, igold = { 740, 560, 1.2 },
	idownright = { 900, 660, 1.2 }, iobelisk = { 900, 450, 1.3 }, iupright = { 860, 270, 1.3 }, iup = { 630, 230, 1.5 },
	imoun = { 420, 260, 1.3 }, icyclop = { 170, 330, 1.5 },
}
for name, p in pairs(islands) do
	put("f5_" .. name, "island", p[1], p[2], p[3])
	put("f5_w_" .. name, "surf", p[1], p[2] + 8, p[3] * 1.1)
end
-- The island of the whirlpool: it rises where the whirlpool turns.
put("f5_whirlpool", "whirlpool", 384, 650, 1.3)
put("f5_iweapon", "island", 384, 650, 1.2)
put("f5_iweapon_reflex", "reflex", 384, 662, 1.2)
put("f5_w_iweapon", "surf", 384, 658, 1.3)

put("f5_lighthouse_broken", "lighthouse_broken", 880, 300, 0.9)
put("f5_lighthouse_full", "lighthouse_full", 880, 300, 0.9)
put("f5_p_hydra1", "hydra", 520, 420, 1.1)
put("f5_p_hydra2", "hydra", 470, 440, 0.8)
put("f5_p_hydra3", "hydra", 570, 440, 0.8)
put("f5_mg_broken", "mg_broken", 930, 470)
put("f5_mg_full", "mg_full", 930, 470)
put("f5_mg_full_sign", "sign", 930, 410)

local golds = { { 200, 340 }, { 650, 250 }, { 760, 580 }, { 110, 660 } }
for i, p in ipairs(golds) do
	put("f5_gold_" .. i, "gold", p[1], p[2], 0.5)
	put("f5_gold_" .. i .. "_shine", "shine", p[1], p[2] - 1, 0.45)
end
put("f5_p_cyclop", "p_cyclop", 140, 320, 0.9)
put("f5_p_fisher1", "p_fisher", 560, 690, 0.55)
put("f5_p_fisher2", "p_fisher", 620, 675, 0.5)
put("f5_p_nereid", "p_nereid", 700, 470, 0.55)
put("f5_p_triton", "p_triton", 320, 430, 0.6)
put("f5_cave_light", "cave_light", 440, 250, 0.8)
put("f5_chest_1", "chest", 750, 570, 0.45)
put("f5_chest_2", "chest", 660, 240, 0.45)
put("f5_helios_temple", "temple", 600, 220, 0.9)
put("f5_net_1", "net", 540, 700, 0.6)
put("f5_net_2", "net", 300, 555, 0.6)
local rocks = { { 40, 500 }, { 990, 380 }, { 520, 330 }, { 990, 740 } }
for i, p in ipairs(rocks) do put("f5_rock_" .. i, "rock", p[1], p[2], 0.7) end
put("f5_torch_1", "torch", 870, 460, 0.5)
put("f5_torch_2", "torch", 960, 460, 0.5)
put("f5_place_1", "flag", 150, 640, 0.5)
put("f5_place_4", "flag", 860, 250, 0.5)
-- Fog over the places still to come: the first island's landing, the whirlpool's island, the
-- far north.
local fog = { { 290, 540, 2.2 }, { 400, 640, 2.2 }, { 360, 680, 2 }, { 640, 230, 3 } }
for i, p in ipairs(fog) do put("f5_place_hidden_" .. i, "fog", p[1], p[2], p[3]) end

-- The boat's thirteen places round the islands, from the first island's landing on.
local boat_nodes = { "00_00", "01_01", "02_02", "03_06", "04_08", "05_09", "06_11", "07_12", "08_13", "09_14",
	"10_15", "11_16", "12_18" }
local boat_places = { { 210, 720 }, { 230, 610 }, { 200, 460 }, { 300, 370 }, { 320, 190 }, { 520, 170 }, { 760, 180 },
	{ 980, 250 }, { 990, 560 }, { 820, 730 }, { 690, 650 }, { 480, 560 }, { 460, 720 } }
for i, n in ipairs(boat_nodes) do put("f5_boat_" .. n, "boat", boat_places[i][1], boat_places[i][2], 0.55) end

-- Effect nodes.
put("f5_lighthouse_build", "dust", 880, 270, 1.5)
put("f5_mg_full_fx", "spark", 930, 410, 1.4)
put("f5_p_hydra1_dis", "splash", 520, 400, 1.2)
put("f5_p_hydra2_dis", "splash", 470, 420)
put("f5_p_hydra3_dis", "splash", 570, 420)
put("f5_whirlpool_dis", "splash", 384, 640, 1.6)
put("f5_whirlpool_dis2", "dust", 384, 650, 1.8)

FX.f5_p_hydra_23_dis = {
	stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 },
	color_a = h.ramp(255, 0, 0, 500), vscale = h.ramp(1, 0.2, 0, 500),
}
FX.f5_p_hydra_1_dis = {
	stopflags = 1, lifetime = 2500, pos = { 0, 0, 0, 0 },
	color_a = h.ramp(255, 0, 0, 2500), vscale = h.ramp(1, 0.1, 0, 2500),
}
FX.f5_p_hydra_fx_dis = burst(1200, 0.5, 1.6)
FX.f5_iweapon_app = {
	stopflags = 1, lifetime = 5000, pos = { 0, 0, 0, 0 },
	color_a = h.ramp(0, 255, 0, 4000), hscale = h.ramp(0.3, 1, 0, 5000), vscale = h.ramp(0.3, 1, 0, 5000),
}
FX.f5_iweapon_w_app = fade(5000, 0, 255)
FX.f5_whirlpool_dis = {
	stopflags = 1, lifetime = 4000, pos = { 0, 0, 0, 0 },
	color_a = h.ramp(255, 0, 0, 4000), angle = h.ramp(0, 720, 0, 4000),
}
FX.f5_whirlpool_fx_dis = burst(3000, 0.6, 2)
FX.f5_whirlpool_fx_dis2 = burst(4500, 1, 2.4)

SOUNDS.f5_hydra_dis = { "sfx\\monster_4.wav", 0, false, 85 }
SOUNDS.f5_whirlpool_dis = { "sfx\\back\\surf.wav", 0, false, 90 }
