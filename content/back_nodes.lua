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

-- Pictures drawn as a mesh that an effect ripples. A mesh hangs from its top-left corner, so
-- a centred picture (given its size) moves up and left by half of it.
local function grid(id, image, x, y, rows, columns, algorithm, fx, centred_size)
	local size = centred_size or { 0, 0 }
	node(id, image, x - size[1] / 2, y - size[2] / 2, fx)
	local t = NODES[id]
	t.type, t.rows, t.columns, t.algorithm = 5, rows, columns, algorithm
end
local function waves(angle)
	return { name = "flag", amplitude = 6, frequency = 2.2, velocity = 160, darkness = 0.18, angle = angle }
end
local sun_ripple = { name = "wave", amplitude = 7, frequency = 3, velocity = 60, darkness = 0.2, border = 1 }

-- g_back_bull
node("gb1_sky", "img_gb1_sky", 0, 0)
grid("gb1_sun", "img_gb1_sun", 820, 140, 9, 9, sun_ripple, nil, { 200, 200 })
grid("gb1_wave_1", "img_gb1_wave_1", -40, 470, 4, 24, waves(0.4), "gb_wave_sway")
grid("gb1_wave_2", "img_gb1_wave_2", -40, 545, 4, 24, waves(0.4), "gb_wave_sway")
node("gb1_girl", "img_gb1_girl", 180, 600, "gb_rock")
grid("gb1_wave_3", "img_gb1_wave_3", -40, 655, 4, 24, waves(0.4), "gb_wave_sway")

-- g_back_boat
node("gb5_back", "img_gb5_back", 0, 0)
grid("gb5_sun", "img_gb5_sun", 760, 420, 9, 9, sun_ripple, nil, { 220, 220 })
grid("gb5_wave_3", "img_gb5_wave_3", -40, 475, 4, 24, waves(-0.9), "gb_wave_sway")
node("gb5_ship", "img_gb5_ship", 860, 505, "gb_rock")
grid("gb5_wave_2", "img_gb5_wave_2", -40, 560, 4, 24, waves(-0.9), "gb_wave_sway")
grid("gb5_wave_1", "img_gb5_wave_1", -40, 655, 4, 24, waves(-0.9), "gb_wave_sway")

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
grid("gb38_smoke", "img_gb38_smoke", 830, 250, 10, 7, { name = "twist", amplitude = 1.5, frequency = 0.9, twist = 0.005 },
	"gb_fade_pulse", { 180, 280 })
node("gb38_ruin", "img_gb38_ruin", 170, 620)
node("gb38_temple", "img_gb38_temple", 830, 470)
node("gb38_fire", "img_gb38_fire", 830, 320, "gb_flicker")
node("gb38_cup", "img_gb38_cup", 830, 400)
-- A bolt from the sky into the cup that crackles for longer than any level lasts; it is drawn
-- at its own screen points.
NODES.gb38_cup.children = { {
	type = 7, id = "gb38_bolt", image = "img_bolt_ribbon",
	node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	start_x = 975, start_y = -20, end_x = 830, end_y = 375, stay_time = 100000,
	segment_length = 16, segment_width = 8, delta_angle = 30, shape_amplitude = 18, shape_freq = 5, shape_phase = 0.8,
	alfa1 = 3, alfa2 = 0.015, amplitude = 4, frequency = 11, velocity = 0.35, amplitude2 = 2, frequency2 = 29,
	velocity2 = 0.13,
} }
grid("gb38_light_spot", "img_gb38_light_spot", 830, 330, 9, 9, { name = "rect", amplitude = 0.22, frequency = 2.2 },
	"gb_fade_pulse", { 280, 280 })

-- The scenes beyond the first four have their nodes placed by contentgen; here are the motions
-- they name. Travellers: a slow bob or wingbeat under a level crossing, the nearer the faster.
FX.gb_bob_1 = {
	stopflags = 1, lifetime = 2400, restarts = -1, pos = { 0, 0, 0, 0 },
	motion = { type = 2, data = { data = { 0, 0, 0, 2400, 360, 360 } } },
	velocity = { data = { 0, 5, 5 } },
}
FX.gb_flap_1 = {
	stopflags = 1, lifetime = 500, restarts = -1, pos = { 0, 0, 0, 0 },
	vscale = { data = { 0, 1, 1, 250, 0.75, 0.75, 500, 1, 1 } },
}
FX.gb_cross_1 = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 70, 70 } } }
FX.gb_cross_slow_1 = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 40, 40 } } }
FX.gb_fly_1 = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 150, 150 } } }
FX.gb_fly_slow_1 = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 90, 90 } } }
-- The ferry's crossing, the tree scene's far cart, and Selena's stars coming out and twinkling.
FX.gb31_boat_move = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 90, 90 } } }
FX.gb12_s2_move_2 = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 60, 60 } } }
FX.gb36_star1_app = {
	stopflags = 1, lifetime = 3000, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 40, 40, 1500, 255, 255, 3000, 40, 40 } },
}
