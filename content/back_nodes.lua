-- Nodes and effects of the level backgrounds: one node per scene slot over the generated
-- pictures (img_gb*), the clouds, the strips, the mask and their motions.
-- Generator data: triples of time in ms, low, high.

local function node(id, image, x, y, fx, extra)
	local t = {
		type = 1, id = id, image = image, fx = fx,
		node_data = { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	}
	for k, v in pairs(extra or {}) do t.node_data[k] = v end
	NODES[id] = t
end

-- Slow circles and pulses that keep the pictures alive; all run for ever.
FX.gb_wave_sway = {
	stopflags = 1, lifetime = 6000, restarts = -1, pos = { 0, 0, 0, 0 },
	motion = { type = 2, data = { data = { 0, 0, 0, 6000, 360, 360 } } },
	velocity = { data = { 0, 12, 12 } },
}
FX.gb_glow_pulse = {
	stopflags = 1, lifetime = 4000, restarts = -1, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 2000, 1.08, 1.08, 4000, 1, 1 } },
}
FX.gb_rock = {
	stopflags = 1, lifetime = 5000, restarts = -1, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, -2, -2, 2500, 2, 2, 5000, -2, -2 } },
}
FX.gb_flicker = {
	stopflags = 1, lifetime = 600, restarts = -1, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 200, 0.92, 0.92, 400, 1.05, 1.05, 600, 1, 1 } },
	vscale = { data = { 0, 1, 1, 300, 1.1, 1.1, 600, 1, 1 } },
}
FX.gb_fade_pulse = {
	stopflags = 1, lifetime = 5000, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 120, 120, 2500, 255, 255, 5000, 120, 120 } },
}

-- Clouds drift in a straight line between the points their layer draws.
FX.gb_cloud_drift_slow = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 16, 16 } } }
FX.gb_cloud_drift = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 24, 24 } } }
FX.gb_cloud_drift_fast = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 36, 36 } } }
node("gb_cloud_1", "img_gb_cloud_1", 0, 0)
node("gb_cloud_2", "img_gb_cloud_2", 0, 0)
node("gb_cloud_3", "img_gb_cloud_3", 0, 0)

-- The chariot's vines and trees cross the screen from right to left, nearer ones faster.
FX.gb6_vine = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 122, 122 } } }
FX.gb6_tree_f = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 94, 94 } } }
FX.gb6_tree_b = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 44, 44 } } }

-- The mask: a white square stretched over the screen under an empty holder whose effect
-- carries its visibility.
NODES.empty = {
	type = 0, id = "empty",
	node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
node("gb_mask", "img_gb_mask", 0, 0, nil, { hscale = 64, vscale = 48 })
FX.noalpha = { stopflags = 0, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0 } } }
FX.gb_mask_on = { stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 400, 255, 255 } } }
FX.gb_mask_off = { stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 255, 255, 400, 0, 0 } } }

-- g_back_bull
node("gb1_sky", "img_gb1_sky", 0, 0)
node("gb1_sun", "img_gb1_sun", 820, 140, "gb_glow_pulse")
node("gb1_wave_1", "img_gb1_wave_1", -40, 470, "gb_wave_sway")
node("gb1_wave_2", "img_gb1_wave_2", -40, 545, "gb_wave_sway")
node("gb1_girl", "img_gb1_girl", 180, 600, "gb_rock")
node("gb1_wave_3", "img_gb1_wave_3", -40, 655, "gb_wave_sway")

-- g_back_boat
node("gb5_back", "img_gb5_back", 0, 0)
node("gb5_sun", "img_gb5_sun", 760, 420, "gb_glow_pulse")
node("gb5_wave_3", "img_gb5_wave_3", -40, 475, "gb_wave_sway")
node("gb5_ship", "img_gb5_ship", 860, 505, "gb_rock")
node("gb5_wave_2", "img_gb5_wave_2", -40, 560, "gb_wave_sway")
node("gb5_wave_1", "img_gb5_wave_1", -40, 655, "gb_wave_sway")

-- g_back_chariot: the relays place their vines and trees themselves.
node("gb6_back", "img_gb6_back", 0, 0)
node("gb6_chariot", "img_gb6_chariot", 230, 545, "gb_rock")
node("gb6_vine", "img_gb6_vine", 1100, 0)
node("gb6_tree_f", "img_gb6_tree_f", 1100, 0)
node("gb6_tree_b", "img_gb6_tree_b", 1100, 0)
node("gb6_earth_1", "img_gb6_earth_1", 0, 0)
node("gb6_earth_2", "img_gb6_earth_2", 0, 0)
node("gb6_earth_3", "img_gb6_earth_3", 0, 0)
node("gb6_earth_4", "img_gb6_earth_4", 0, 0)
node("gb6_fog", "img_gb6_fog", 0, 0)

-- g_back_e0_helios: one back picture per scenario.
for s = 1, 7 do node("gb38_back_" .. s, "img_gb38_back_" .. s, 0, 0) end
node("gb38_smoke", "img_gb38_smoke", 830, 250, "gb_fade_pulse")
node("gb38_ruin", "img_gb38_ruin", 170, 620)
node("gb38_temple", "img_gb38_temple", 830, 470)
node("gb38_fire", "img_gb38_fire", 830, 320, "gb_flicker")
node("gb38_cup", "img_gb38_cup", 830, 400)
node("gb38_light_spot", "img_gb38_light_spot", 830, 330, "gb_fade_pulse")
