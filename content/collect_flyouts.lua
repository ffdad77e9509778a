-- The resources panel's fly-outs: gold, gems, coin bundles and feathers flying into the gold
-- counter, the floating prize texts, parts flying into their slots, strikes flying at the
-- battle monster, and the eye hints a feather shows in a weapon level; their sounds.

local n = screen_nodes
local at, ramp, slide = n.at, n.ramp, n.slide

local function picture(id, img, scale, color)
	NODES[id] = { type = 1, id = id, image = img, layer = 0, node_data = at(0, 0, 3, scale, color) }
end
-- Something that grows and fades where it is made.
local function burst(ms, from, to)
	return {
		stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
		hscale = ramp(from, to, 0, ms), vscale = ramp(from, to, 0, ms), color_a = ramp(255, 0, 0, ms),
	}
end
-- A flight from its start to its end point, ending there (its speed factor stretches it).
local function flight(speed)
	local fx = slide(speed)
	fx.velocity = { param = 1, data = { 0, speed, speed } }
	return fx
end
-- A short swell where the thing was found, before it flies.
local function pop(ms)
	return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 }, hscale = ramp(1, 1.4, 0, ms), vscale = ramp(1, 1.4, 0, ms) }
end
-- A text or a mark that drifts up and fades.
local function rise(ms, speed)
	return {
		stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
		motion = { type = 2, data = { data = { 0, 270, 270 } } }, velocity = { data = { 0, speed, speed } },
		color_a = { data = { 0, 255, 255, ms * 0.6, 255, 255, ms, 0, 0 } },
	}
end

-- Gold into the counter.
picture("g_int_gold_add_coin", "img_coin", 0.8)
picture("g_int_gold_add_tile", "img_coins", 0.8)
picture("g_int_gold_add_bunch", "img_coins", 0.9)
picture("g_int_gold_add_phoenix", "img_feather", 0.8)
for g = 0, 9 do picture("g_int_gold_add_gem_0" .. g, "img_goal_" .. (g % 4), 0.8) end
FX.g_int_gold_add_tile = flight(900)
FX.g_int_gold_add_gf = flight(900)
FX.g_int_gold_add_phoenix_gf = flight(900)
FX.g_int_gold_add_gem_gf_1 = flight(900)
FX.g_int_gold_add_gem_gf_start = pop(300)
FX.g_int_icon_gold_add = burst(250, 1.2, 1)
FX.g_int_icon_gold_add.color_a = nil
FX.g_int_text_gold_add = FX.g_int_icon_gold_add

-- The floating texts and a chest's sparkle.
FX.g_int_score_add_task = rise(1400, 40)
FX.g_int_score_add_monolith = rise(1400, 40)
FX.g_int_score_add_box = rise(1600, 35)
picture("sunduk_prize_effect1", "img_spark", 1.2, { 255, 255, 230, 120 })
NODES.sunduk_prize_effect1.fx = "g_chest_sparkle"
NODES.sunduk_prize_effect1.die_with_fx_stop = true
FX.g_chest_sparkle = burst(500, 0.6, 1.6)

-- Parts: each part's picture and its shadow fly from the board to its slot.
picture("g_fcpart_weapon", "img_sword", 0.6)
picture("g_fcpart_object", "img_goal_2", 0.6)
picture("g_fcpart_seal", "img_goal_3", 0.6)
picture("g_fcpart_shadow", "img_sword", 0.6, { 90, 0, 0, 0 })
FX.g_fly_start_other = pop(300)
FX.g_fly_start_weapon = pop(500)
FX.g_fly_main_other = flight(700)
FX.g_fly_main_seal = flight(700)
FX.g_fly_main_weapon = flight(700)
FX.g_int_crash_part_app = { stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 }, color_a = ramp(0, 255, 0, 400),
	hscale = ramp(1.6, 1, 0, 400), vscale = ramp(1.6, 1, 0, 400) }
FX.g_int_crash_part_app_2 = FX.g_int_crash_part_app
-- A weapon tile breaks open.
picture("g_etile_expl", "img_spark", 1.4, { 255, 255, 200, 120 })
NODES.g_etile_expl.fx = "g_etile_burst"
NODES.g_etile_expl.die_with_fx_stop = true
FX.g_etile_burst = burst(500, 0.5, 1.8)

-- Strikes at the battle monster: a chest flies at it and bursts.
picture("g_battle_fly", "img_chest", 0.8)
FX.g_battle_fly_start = pop(250)
FX.g_battle_fly = flight(800)
picture("g_battle_strike", "img_spark", 1.4, { 255, 255, 160, 60 })
FX.g_battle_strike = burst(450, 0.6, 2)

-- A feather's eye hints: an eye over each hidden part, while the feather drifts away.
picture("g_eye_show", "img_eye", 0.8)
FX.eye_show = { stopflags = 1, lifetime = 8000, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 400, 255, 255, 7000, 255, 255, 8000, 0, 0 } } }
picture("g_sign_dis_move_up", "img_feather", 0.8)
FX.eye_dis = rise(1500, 50)

SOUNDS.g_eye = { "sfx\\chime.wav", 0, false, 80 }
SOUNDS.g_eye_2 = { "sfx\\hover.wav", 0, false, 60 }
SOUNDS.g_phoenix_collect = { "sfx\\chime.wav", 0, false, 80 }
SOUNDS.g_battle_fly = { "sfx\\whoosh.wav", 0, false, 80 }
SOUNDS.g_battle_strike = { "sfx\\bomb_expl.wav", 0, false, 80 }
