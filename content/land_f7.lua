-- Land f7, the islands in the clouds of chapter 7: the four gate islands with their gates and
-- signs, the temple with its gold and rays, the torches, the characters, the clouds and the
-- monument, with their effects and sounds.

local h = screen_nodes
local fade, burst = h.fade, h.burst
local piece, put = land_pieces("f7")

put("f7_back", "sky", 0, 0)
NODES.f7_cloud_middle = h.group("f7_cloud_middle", h.at(512, 420), {
	piece(nil, "cloud", -380, 0, 2), piece(nil, "cloud", -60, 30, 2.4), piece(nil, "cloud", 300, -10, 2.2),
})
put("f7_cloud_coverup", "cloud", 470, 300, 1.6)
NODES.f7_cloud_down = h.group("f7_cloud_down", h.at(512, 760), {
	piece(nil, "cloud", -400, 0, 2.4), piece(nil, "cloud", -100, 20, 2.8), piece(nil, "cloud", 250, 10, 2.6),
	piece(nil, "cloud", 470, -10, 2),
})

-- The gate islands: each island, its gate and the gate's sign beside it.
local gate_islands = { isel = { 190, 260 }, ihel = { 560, 230 }, ioce = { 330, 560 }, ipro = { 800, 480 } }
for name, p in pairs(gate_islands) do
	local id = "f7_" .. name
	put(id, "cloud_island", p[1], p[2] + 40, 1.6)
	put(id .. "_gate_close", "gate_close", p[1], p[2], 0.7)
	put(id .. "_gate_open", "gate_open", p[1], p[2], 0.7)
	put(id .. "_gate_sign_close", "gate_sign_close", p[1] + 70, p[2] - 50, 0.5)
	put(id .. "_gate_sign_open", "gate_sign_open", p[1] + 70, p[2] - 50, 0.5)
	put(id .. "_gate_fx_start", "dust", p[1], p[2] - 30, 1.4)
	put(id .. "_gate_fx", "spark", p[1], p[2] - 40, 1.6)
end
put("f7_ihel_temple", "temple", 660, 250, 0.8)
local golds = { { 600, 259 }, { 480, 59 + 200 }, { 700, 159 + 100 }, { 630, 259 }, { 530, 104 + 150 }, { 720, 146 + 120 } }
for i, p in ipairs(golds) do
	put("f7_ihel_gold_" .. i, "gold", p[1], p[2], 0.4)
	put("f7_ihel_gold_" .. i .. "_shine", "shine", p[1], p[2] - 1, 0.4)
end
put("f7_ihel_rays_1", "rays", 600, 60, 1.4)
put("f7_ihel_rays_2", "rays", 700, 80, 1.1)
put("f7_ioce_water", "pool", 280, 590, 0.8)
for i = 1, 8 do put("f7_ipro_torch_" .. i, "torch", 720 + (i - 1) % 4 * 50, 450 + (i > 4 and 70 or 0), 0.4) end
put("f7_ikro", "cloud_island", 940, 230, 1.1)
put("f7_mg_broken", "mg_broken", 520, 660)
put("f7_mg_full", "mg_full", 520, 660)
put("f7_mg_full_sign", "sign", 520, 600)
put("f7_mg_full_fx", "spark", 520, 600, 1.4)
local characters = { p_selena = { 130, 280 }, p_helios = { 600, 280 }, p_ocean = { 390, 600 },
	p_prometheus = { 880, 520 }, p_kronos = { 940, 220 } }
for name, p in pairs(characters) do put("f7_" .. name, name, p[1], p[2], 0.6) end

FX.f7_gate_fx_start = burst(2800, 0.5, 1.6)
FX.f7_gate_fx = burst(3000, 0.6, 2)

SOUNDS.f7_gate_open = { "sfx\\back\\creak.wav", 0, false, 90 }
