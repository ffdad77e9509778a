-- The level's interface: the start banner, the win and failed texts, the win windows with
-- their digits, titles and continue prompt, the win fireworks, their effects and sounds, and
-- the texts the win window shows (texts.g_int_common).

local white = { 255, 255, 255, 255 }
local function at(x, y, z, scale, color)
	return { x = x, y = y, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = color or white }
end
local function text(id, font, x, y, scale, color, words)
	return { type = 4, id = id, layer = 0, node_data = at(x, y, 2, scale, color), font = font, h_al = 1, v_al = 1,
	         max_width = 0, text = words or "" }
end
local function ramp(from, to, t0, t1) return { data = { t0, from, from, t1, to, to } } end

-- Texts that show once and go: they grow in, stay, then fade out.
local function shout(ms)
	return {
		stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
		hscale = { data = { 0, 0.3, 0.3, 250, 1.1, 1.1, 400, 1, 1 } },
		vscale = { data = { 0, 0.3, 0.3, 250, 1.1, 1.1, 400, 1, 1 } },
		color_a = { data = { 0, 0, 0, 200, 255, 255, ms - 400, 255, 255, ms, 0, 0 } },
	}
end
FX.g_int_shout_short = shout(1500)
FX.g_int_shout_long = shout(2600)
local function effect_text(id, words, fx, color, y)
	local node = text(id, "font_title", 512, y or 330, 1.6, color, words)
	node.fx = fx
	node.die_with_fx_stop = true
	return node
end

-- The light rays of a win, turning over the window.
NODES.rays_01_light = {
	type = 1, id = "rays_01_light", image = "img_rays_light", fx = "fx_rays_turn", layer = 0,
	node_data = at(512, 384, 0, 6, { 110, 255, 250, 200 }),
}

-- The start banner.
NODES.nt_g_int_level_start_go = effect_text("nt_g_int_level_start_go", "Go!", "g_int_shout_short", { 255, 255, 240, 120 })
-- Each letter swells in turn.
NODES.nt_g_int_level_start_go.algorithm = { name = "zoom", scale = 1.7, velocity = 7, delay = 0.15 }
NODES.nt_g_int_level_start_go_castle = effect_text("nt_g_int_level_start_go_castle", "Go!", "g_int_shout_long",
	{ 255, 255, 240, 120 }, 400)
NODES.nt_g_int_level_start_castle_normal = effect_text("nt_g_int_level_start_castle_normal", "Castle level: complete the tasks",
	"g_int_shout_long", { 255, 200, 230, 255 }, 300)
NODES.nt_g_int_level_start_castle_puzzle = effect_text("nt_g_int_level_start_castle_puzzle", "Castle puzzle: mind your turns",
	"g_int_shout_long", { 255, 200, 230, 255 }, 300)

-- The end texts.
NODES.nt_g_int_level_win = effect_text("nt_g_int_level_win", "Level complete!", "g_int_shout_long", { 255, 255, 230, 90 })
NODES.nt_g_int_level_win_battle = effect_text("nt_g_int_level_win_battle", "Victory!", "g_int_shout_long", { 255, 255, 200, 80 })
NODES.nt_g_int_failed_normal = effect_text("nt_g_int_failed_normal", "Level failed", "g_int_shout_long", { 255, 255, 110, 90 })
-- A won level's letters drop in one after another, a battle's swell in turn; a lost level's
-- letters fall away.
NODES.nt_g_int_level_win.algorithm = { name = "move", dx = 0, dy = -140, mode = 0, delay = 0.07, velocity = 420 }
NODES.nt_g_int_level_win_battle.algorithm = { name = "zoom", scale = 1.6, velocity = 5, delay = 0.12 }
NODES.nt_g_int_failed_normal.algorithm = { name = "move", dx = 0, dy = 220, mode = 1, delay = 0.12, velocity = 120 }
NODES.g_int_timer_failed = effect_text("g_int_timer_failed", "Out of time", "g_int_shout_long", { 255, 255, 170, 120 }, 420)

-- The win windows: the medium window with the picture of what the level earned.
local function win_window(id, image, color)
	NODES[id] = {
		type = 1, id = id, layer = 0, image = "img_win_medium", node_data = at(512, 384, 0),
		children = { { type = 1, id = id .. "_icon", image = image, node_data = at(0, -30, 1, 1.4, color) } },
	}
end
for digits = 1, 4 do win_window("g_int_levelwin_normal_gold" .. digits, "img_coins") end
win_window("g_int_levelwin_normal_weapon", "img_sword")
win_window("g_int_levelwin_normal_laureal", "img_feather", { 255, 140, 255, 120 })
win_window("g_int_levelwin_normal_seal", "img_monolith_sign")
-- Colours are alpha, red, green, blue.
local relic_colours = { { 255, 255, 200, 120 }, { 255, 160, 220, 255 }, { 255, 190, 255, 160 }, { 255, 255, 240, 130 },
	{ 255, 230, 170, 255 }, { 255, 255, 150, 110 }, { 255, 130, 255, 230 } }
for n = 1, 7 do win_window("g_int_levelwin_normal_obj" .. n, "img_goal_2", relic_colours[n]) end
win_window("g_int_levelwin_monster", "img_monolith_meduza")
-- Bolts strike the monster's picture from above each time its window opens. A bolt is drawn
-- at its own screen points, whatever its parent.
local function bolt(id, from_x, from_y, stay)
	return { type = 7, id = id, layer = 0, node_data = at(0, 0, 2), image = "img_bolt_ribbon",
		start_x = from_x, start_y = from_y, end_x = 512, end_y = 354, stay_time = stay,
		segment_length = 14, segment_width = 7, delta_angle = 35, shape_amplitude = 12, shape_freq = 4, shape_phase = 1,
		alfa1 = 5, alfa2 = 0.012, amplitude = 3, frequency = 15, velocity = 0.3, amplitude2 = 1.5, frequency2 = 33,
		velocity2 = 0.11 }
end
local monster_window = NODES.g_int_levelwin_monster
table.insert(monster_window.children, bolt("g_int_levelwin_monster_bolt_1", 300, 40, 1.6))
table.insert(monster_window.children, bolt("g_int_levelwin_monster_bolt_2", 740, 20, 2.4))

-- The window's texts; the digits sit beside the picture, wider numbers further left.
NODES.nt_g_int_levelwin_title = text("nt_g_int_levelwin_title", "font_title", 0, -140, 1, { 255, 150, 70, 20 })
NODES.nt_g_int_levelwin_title.algorithm = { name = "wave", amplitude = 5, frequency = 4, velocity = 0.18 }
NODES.nt_g_int_levelwin_text = text("nt_g_int_levelwin_text", "font_main", 0, 70, 1, { 255, 70, 45, 25 })
NODES.nt_g_int_levelwin_text.max_width = 460
NODES.nt_g_int_levelwin_monster_text = text("nt_g_int_levelwin_monster_text", "font_main", 0, 70, 1, { 255, 70, 45, 25 })
NODES.nt_g_int_levelwin_monster_text.max_width = 460
NODES.nt_g_int_levelwin_puzzle_no_laureals_text = text("nt_g_int_levelwin_puzzle_no_laureals_text", "font_main", 0, 70, 1,
	{ 255, 70, 45, 25 }, "You have won this castle level before: no more laurels.")
NODES.nt_g_int_levelwin_puzzle_no_laureals_text.max_width = 460
for digits = 1, 4 do
	NODES["nt_g_int_levelwin_num" .. digits] = text("nt_g_int_levelwin_num" .. digits, "font_title", 70 + 8 * digits, -30, 1.5,
		{ 255, 200, 120, 20 })
end

-- The continue prompt under the window; it pulses while it waits.
NODES.g_int_levelwin_con = { type = 0, id = "g_int_levelwin_con", layer = 0, node_data = at(512, 625, 3) }
NODES.nt_g_int_levelwin_continue = text("nt_g_int_levelwin_continue", "font_title", 0, 0, 0.8, { 255, 255, 240, 170 },
	"Click to continue")
NODES.nt_g_int_levelwin_continue.algorithm = { name = "wave", amplitude = 3, frequency = 5, velocity = 0.15 }
FX.g_int_levelwin_con_live = {
	stopflags = 0, lifetime = 1200, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 600, 120, 120, 1200, 255, 255 } },
}
FX.g_int_levelwin_con_app = { stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 }, color_a = ramp(0, 255, 0, 300) }
FX.g_int_levelwin_con_dis = { stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 }, color_a = ramp(255, 0, 0, 300) }

-- Fireworks: a trail and a coloured rocket rise along one of four motions, then burst.
local rocket_colours = { { 255, 255, 90, 90 }, { 255, 110, 200, 255 }, { 255, 140, 255, 120 }, { 255, 255, 230, 90 } }
NODES.g_int_levelwin_fw_move_b = { type = 1, id = "g_int_levelwin_fw_move_b", layer = 0, image = "particle_dot",
	node_data = at(0, 0, 0, 2.5, { 90, 255, 255, 255 }) }
-- Each rocket and its burst keep their colour: the motions and the burst fx tint them.
local function tint(fx, c)
	fx.color_r, fx.color_g, fx.color_b = { data = { 0, c[2], c[2] } }, { data = { 0, c[3], c[3] } }, { data = { 0, c[4], c[4] } }
	return fx
end
for k = 1, 4 do
	local name = string.format("g_int_levelwin_fw_move_%02d", k)
	NODES[name] = { type = 1, id = name, layer = 0, image = "particle_dot", node_data = at(0, 0, 1, 1.6, rocket_colours[k]) }
	local boom = string.format("g_int_levelwin_fw_boom_%02d", k)
	NODES[boom] = { type = 1, id = boom, layer = 0, image = "particle_dot", fx = boom,
		die_with_fx_stop = true, node_data = at(0, 0, 1, 1, rocket_colours[k]) }
	FX[name] = tint({ stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
		hscale = { data = { 0, 1.6, 1.6 } }, vscale = { data = { 0, 1.6, 1.6 } },
		velocity = { data = { 0, 300 + 60 * k, 300 + 60 * k } } }, rocket_colours[k])
	FX[boom] = tint({ stopflags = 1, lifetime = 800, pos = { 0, 0, 0, 0 },
		hscale = ramp(1, 9, 0, 800), vscale = ramp(1, 9, 0, 800), color_a = ramp(255, 0, 0, 800) }, rocket_colours[k])
end

-- Sounds: the generated chimes and whooshes.
SOUNDS.g_start_start = SOUNDS.snd_whoosh
SOUNDS.g_start_go = SOUNDS.snd_chime
SOUNDS.g_level_win = SOUNDS.snd_task_complete
SOUNDS.g_level_win_music = SOUNDS.snd_combo_3
SOUNDS.g_level_failed = SOUNDS.snd_error
SOUNDS.win_small_app = SOUNDS.menu_show
SOUNDS.win_normal_dis = SOUNDS.menu_hide
for n = 1, 5 do
	SOUNDS["g_int_levelwin_fw_move_" .. n] = SOUNDS.snd_whoosh
	SOUNDS["g_int_levelwin_fw_boom_" .. n] = SOUNDS["snd_combo_" .. (n % 3 + 1)]
end

texts = texts or {}
local common = texts.g_int_common or {}
texts.g_int_common = common
common.levelwin_titles = { "Well done!", "Splendid!", "Bravo!" }
common.levelwin_text_gold_m = "You earned gold for the castle."
common.levelwin_text_weapon_1 = "You found the first part of a hero's weapon!"
common.levelwin_text_weapon_m = "You found parts of a hero's weapon."
common.levelwin_text_weapon_o = "You found a part of a hero's weapon."
common.levelwin_text_laureal_m = "You won laurels."
common.levelwin_text_laureal_o = "You won a laurel."
common.levelwin_text_seal_m = "You found seals of the gods."
common.levelwin_text_seal_o = "You found a seal of the gods."
for n = 1, 7 do
	texts.g_int_common["levelwin_text_obj" .. n .. "_m"] = "You found relics of the land."
	texts.g_int_common["levelwin_text_obj" .. n .. "_o"] = "You found a relic of the land."
	texts.g_int_common[string.format("levelwin_text_monster_%02d", n)] = "The monster of chapter " .. n .. " is beaten!"
end
