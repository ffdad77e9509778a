-- The level's timer vessel and resources panel: their node trees, effects, sounds, the
-- bubbles' burst and the panel's texts (texts.g_int_common). Positions inside the vessel are
-- from its centre; g_interface (gamedata/interface.lua) places the two panels.

local white = { 255, 255, 255, 255 }
local function at(x, y, scale, color)
	return { x = x, y = y, z = 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = color or white }
end
local function image(name, img, x, y, scale, color)
	NODES[name] = { type = 1, id = name, image = img, node_data = at(x, y, scale, color) }
end
local function holder(name, x, y, color)
	NODES[name] = { type = 0, id = name, node_data = at(x or 0, y or 0, 1, color) }
end
local function text(name, x, y, scale, font, content)
	NODES[name] = {
		type = 4, id = name, node_data = at(x, y, scale), font = font or "font_main",
		h_al = 1, v_al = 1, text = content or "",
	}
end

-- The vessel: caps, glass, the glow behind the liquid, the liquids (placed by the game),
-- their surface and the puzzle's turns plate below.
holder("g_int_timer_main")
image("g_int_timer_up", "img_timer_cap_top", 0, -158)
image("g_int_timer_down", "img_timer_cap_bottom", 0, 158)
image("g_int_timer_glass_1", "img_timer_glass", 0, 0)
image("g_int_timer_warning_light", "img_timer_glow", 0, 0)
image("g_int_timer_fill_active", "img_timer_fill_active", -22, -140)
image("g_int_timer_fill_warning", "img_timer_fill_warning", -22, -140)
image("g_int_timer_fill_up", "img_timer_surface", -22, -140)
image("g_int_timer_fill_up2", "img_timer_surface_shine", -22, -140)
image("g_int_timer_fill_up_soft", "img_timer_surface_soft", -22, -140)
image("g_int_puzzle_cover", "img_timer_plate", 0, 196)
text("nt_g_int_timer_rank_puzzle", 0, 196, 0.9, "font_title")
for n = 1, 8 do image("g_int_timer_bubble_" .. n, "img_timer_bubble", 0, 136) end
NODES.g_int_timer_bubble_explode = {
	type = 3, id = "g_int_timer_bubble_explode", ps_file = "ps_timer_bubble", node_data = at(0, 0, 0.3),
}
PS.ps_timer_bubble = {
	emitters = {
		{ type = "point", position = { 0, 0 }, duration = 0.05, emission_rate = 160,
		  time_to_live_min = 0.15, time_to_live_max = 0.3, velocity_min = 60, velocity_max = 140,
		  direction = -1.5708, spread = 3.2, sprite = "particle_dot", blend_mode = 2 },
	},
}
-- The engine draws a node's children before their own children: depths keep the liquid
-- (a child of its holder) under the warning liquid, the bubbles and the surface.
local vessel_depths = {
	g_int_timer_warning_light = 1, g_int_timer_fill_warning = 3,
	g_int_timer_fill_up = 5, g_int_timer_fill_up2 = 5, g_int_timer_fill_up_soft = 5,
	g_int_timer_bubble_explode = 6, g_int_puzzle_cover = 7, nt_g_int_timer_rank_puzzle = 8,
}
for n = 1, 8 do vessel_depths["g_int_timer_bubble_" .. n] = 4 end
for name, z in pairs(vessel_depths) do NODES[name].node_data.z = z / 100 end
-- The liquid's holder is the shared empty node: the liquid itself takes the holder's depth.
NODES.g_int_timer_fill_active.node_data.z = 2 / 100

-- The resources panel: one root per kind of level, tinted after it, with the back, two
-- clouds, the icon and the gold counter, or the part slots of a parts level.
holder("g_int_res_main_gold", 0, 0, { 255, 255, 240, 200 })
holder("g_int_res_main_bonus", 0, 0, { 255, 255, 220, 140 })
holder("g_int_res_main_seal", 0, 0, { 255, 220, 200, 255 })
holder("g_int_res_main_weapon", 0, 0, { 255, 210, 230, 255 })
holder("g_int_res_main_puzzle", 0, 0, { 255, 255, 210, 230 })
for chapter = 0, 6 do holder("g_int_res_main_object_" .. chapter, 0, 0, { 255, 200, 255, 210 }) end
image("g_int_res_back", "img_res_panel", 0, 0)
image("g_int_res_cloud_1", "img_res_cloud", -12, -48)
image("g_int_res_cloud_2", "img_res_cloud", 24, 50)
image("g_int_res_icon_gold", "img_coins", 0, -16, 0.8)
image("g_int_res_icon_laureal", "img_res_laurel", 0, -16)
image("g_int_res_icon_crash", "img_goal_3", 0, -16, 0.8)
image("g_int_res_icon_weapon", "img_sword", 0, -16, 0.8)
for chapter = 0, 6 do image("g_int_res_icon_object_" .. chapter, "img_goal_2", 0, -16, 0.8) end
text("nt_g_int_gold", 0, 28, 0.7)
-- Part slots, two columns of three; levels_crash names which a level uses.
holder("g_int_res_parts")
local part_at = { { -16, -30 }, { 16, -30 }, { -16, 0 }, { 16, 0 }, { -16, 30 }, { 16, 30 } }
for n, p in ipairs(part_at) do
	image("g_int_res_part_" .. n, "img_goal_3", p[1], p[2], 0.45)
	image("g_int_res_weapon_part_" .. n, "img_sword", p[1], p[2], 0.45)
	image("g_int_res_object_part_" .. n, "img_goal_2", p[1], p[2], 0.45)
end
text("nt_g_int_task_prize", 0, 0, 0.7)
-- The developer's played-time display, top right.
text("nt_g_dbg_timer", 986, 12, 0.6)

-- The warning notice over the board: rises a little and fades.
NODES.nt_g_int_timer_warning_notify = {
	type = 4, id = "nt_g_int_timer_warning_notify", node_data = at(512, 330, 1, { 255, 255, 150, 110 }),
	font = "font_title", h_al = 1, v_al = 1, text = "Time is running out!",
	fx = "g_int_timer_warning_notify", die_with_fx_stop = true,
}
-- A spent puzzle turn flashes over the turns plate.
NODES.g_int_puzzle_turn = {
	type = 1, id = "g_int_puzzle_turn", image = "img_task_flash", fx = "g_int_puzzle_turn_flash",
	die_with_fx_stop = true, node_data = at(986, 526, 1, { 255, 200, 230, 255 }),
}

-- Effects. The panels slide and slow down at their end points.
local function slide(speed)
	return {
		stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
		velocity = { param = 1, data = { 0, speed, speed, 100, speed / 5, speed / 5 } },
	}
end
FX.g_int_res_show = slide(500)
FX.g_int_res_hide = slide(500)
FX.g_int_timer_show = slide(500)
FX.g_int_timer_hide = slide(500)
-- An orange-red pulse, twice a second, for the glow and the warning liquid.
FX.g_int_timer_warning = {
	stopflags = 1, lifetime = 500, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 150, 150, 250, 255, 255, 500, 150, 150 } },
	color_r = { data = { 0, 255, 255 } },
	color_g = { data = { 0, 150, 150, 250, 70, 70, 500, 150, 150 } },
	color_b = { data = { 0, 40, 40 } },
}
-- Bubbles rise at three speeds, one swelling a little.
local function rise(speed, swell)
	return {
		stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
		velocity = { data = { 0, speed, speed } },
		hscale = { data = { 0, 0.6, 0.6, 3000, swell, swell } },
		vscale = { data = { 0, 0.6, 0.6, 3000, swell, swell } },
	}
end
FX.g_timer_bubble_1 = rise(45, 1)
FX.g_timer_bubble_2 = rise(65, 0.8)
FX.g_timer_bubble_3 = rise(85, 1.2)
FX.g_int_timer_warning_notify = {
	stopflags = 1, lifetime = 2200, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 300, 255, 255, 1700, 255, 255, 2200, 0, 0 } },
}
FX.g_int_puzzle_turn_flash = {
	stopflags = 1, lifetime = 600, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.5, 0.5, 600, 1.3, 1.3 } },
	vscale = { data = { 0, 0.5, 0.5, 600, 1.3, 1.3 } },
	color_a = { data = { 0, 255, 255, 600, 0, 0 } },
}

SOUNDS.g_int_timer_warning = SOUNDS.snd_timer_warning
SOUNDS.g_puzzle_turn = SOUNDS.snd_puzzle_turn

-- The floating texts of collected gold and coins; %1% is the amount.
-- texts.g_int_common also holds the levels' names (menu_texts.lua): these join them.
texts = texts or {}
texts.g_int_common = texts.g_int_common or {}
for key, text in pairs({
	gold_task = "+%1% gold",
	gold_box = "+%1% gold from the chest",
	gold_monolith = "+%1% gold from the monolith",
	coins_task = "+%1% coins",
	coins_box = "+%1% coins from the chest",
	coins_monolith = "+%1% coins from the monolith",
}) do texts.g_int_common[key] = text end
