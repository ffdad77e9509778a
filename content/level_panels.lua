-- The level's smaller panels: the top strip with its line, the menu panel with its three
-- buttons and view mode, and the battle monster panel with its health bar, strikes and fires;
-- their slides, sounds and texts (texts.g_int_common). Their places on screen are the game's
-- (gamedata/interface.lua, gamedata/battle.lua), except the strip's, whose fx moves it.

local n = screen_nodes
local at, stretched, image, text, group, slide, fade, ramp = n.at, n.stretched, n.image, n.text, n.group, n.slide,
	n.fade, n.ramp
local light = { 255, 255, 245, 220 }

-- The top band above the board: the strip on the left, the menu panel on the right.
local up_show, up_hide = { 380, 13 }, { 380, -30 }
NODES.g_int_up_main = group("g_int_up_main", at(up_hide[1], up_hide[2], 0), {})
NODES.g_int_up_back = image("g_int_up_back", "img_g_int_up_back")
NODES.nt_g_int_up_text = text("nt_g_int_up_text", "font_main", "", at(0, 0, 1, 0.72, light), 740)
-- The strip's fx carries its own motion.
local function up_slide(from, to)
	local fx = slide(300)
	fx.pos = { from[1], from[2], to[1], to[2] }
	return fx
end
FX.g_int_up_show = up_slide(up_hide, up_show)
FX.g_int_up_hide = up_slide(up_show, up_hide)

-- The menu panel: small buttons that fit the band.
local looks = "g_int_button"
NODES[looks .. "_normal"] = image(nil, "img_small_button_normal", stretched(0, 0, 0.74, 0.56))
NODES[looks .. "_hover"] = image(nil, "img_small_button_hover", stretched(0, 0, 0.74, 0.56))
NODES[looks .. "_pressed"] = image(nil, "img_small_button_pressed", stretched(0, 0, 0.74, 0.56))
NODES[looks .. "_text"] = text(nil, "font_main", "", at(0, 0, 1, 0.7))
NODES[looks .. "_text_hover"] = text(nil, "font_main", "", at(0, 0, 1, 0.7, { 255, 255, 240, 160 }))
NODES[looks .. "_text_pressed"] = text(nil, "font_main", "", at(0, 1, 1, 0.7))
NODES.g_int_menu_main = group("g_int_menu_main", at(0, 0, 0), { image(nil, "img_g_int_menu_back") })
n.button("g_help", looks, -108, 0, 96, 24, "Help")
n.button("g_menu", looks, 0, 0, 96, 24, "Menu")
n.button("g_view", looks, 108, 0, 96, 24, "View")
FX.g_int_menu_show = slide(400)
FX.g_int_menu_hide = slide(400)

SOUNDS.g_view_hide = { "sfx\\whoosh.wav", 0, false, 70 }
SOUNDS.g_view_show = { "sfx\\whoosh.wav", 0, false, 70 }

-- The top line: %1% the chapter, %2% the level, %3% the kind of level; on a castle level, %1% its
-- number and %2% its kind.
texts.g_int_common = texts.g_int_common or {}
for key, words in pairs({
	up_text = "Land %1% \194\183 Level %2%   %3%",
	up_text_castle = "Castle level %1%   %2%",
	normal_mode = "Tasks",
	bonus_mode = "Bonus",
	puzzle_mode = "Puzzle",
	crash_mode = "Treasure hunt",
}) do texts.g_int_common[key] = words end

---------------------------------------------------------------------------------------------
-- The battle monster panel: a plate below the board with the monster's picture, its name and
-- its health bar. The bar and the damage piece hang from their left edge at (-50, 2).

NODES.g_battle_monster_main = group("g_battle_monster_main", at(0, 0, 0), {})
NODES.g_battle_monster_cloud = group("g_battle_monster_cloud", at(0, 0), {})
NODES.g_battle_monster_panel = image("g_battle_monster_panel", "img_g_battle_monster_plate")
NODES.g_battle_monster_progress = image("g_battle_monster_progress", "img_g_battle_monster_progress", at(-50, 2, 1))
-- The damage piece is cloned into the overlay: it sits where the bar sits on screen when shown.
NODES.g_battle_monster_damage = image("g_battle_monster_damage", "img_g_battle_monster_damage", at(462, 710, 3))
local monster_titles = { "Minotaur", "Medusa", "Chimera", "Cerberus", "Cyclops", "Dragon", "Kraken" }
for i, id in ipairs({ "m01_min", "m02_med", "m03_him", "m04_cer", "m05_cyc", "m06_dra", "m07_kro" }) do
	NODES["g_battle_" .. id] = group("g_battle_" .. id, at(-118, -4, 2), {
		image(nil, "img_monster_" .. i, at(0, 0, 0, 0.3)),
		text(nil, "font_main", monster_titles[i], at(168, -22, 1, 0.75, light)),
	})
	SOUNDS["g_battle_" .. id .. "_strike"] = { "sfx\\error.wav", 0, false, 80 }
	SOUNDS["g_battle_" .. id .. "_fire"] = SOUNDS["snd_monster_" .. i]
	SOUNDS["g_battle_" .. id .. "_fail"] = SOUNDS["snd_monster_" .. i]
end
FX.g_battle_monster_show = slide(500)
FX.g_battle_monster_hide = slide(500)
FX.g_battle_monster_hideslow = slide(150)
-- A strike shakes the monster; a beaten one sinks and fades.
FX.g_battle_strike_monster = {
	stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, -0.15, -0.15, 100, 0.15, 0.15, 200, -0.1, -0.1, 300, 0, 0 } },
}
FX.g_battle_monster_fail = {
	stopflags = 1, lifetime = 2500, pos = { 0, 0, 0, 0 },
	color_a = ramp(255, 0, 0, 2500), hscale = ramp(1, 0.6, 0, 2500), vscale = ramp(1, 0.6, 0, 2500),
}

-- A flash and a burst that grow and fade where they are made.
local function burst(ms, from, to)
	return {
		stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
		hscale = ramp(from, to, 0, ms), vscale = ramp(from, to, 0, ms), color_a = ramp(255, 0, 0, ms),
	}
end
local function picture(id, img, x, y, scale, color)
	NODES[id] = { type = 1, id = id, image = img, layer = 0, node_data = at(x or 0, y or 0, 3, scale, color) }
end
-- The strike flash sits over the monster's picture (the panel's shown place plus its offset).
picture("g_battle_monster_damage_1", "img_spark", 394, 724, 1.2, { 255, 255, 120, 80 })
FX.g_battle_monster_damage_1 = burst(400, 0.6, 1.6)
FX.g_battle_monster_damage_2 = fade(700, 255, 0)
picture("g_battle_firemain", "img_spark", 0, 0, 1.5, { 255, 255, 90, 40 })
FX.g_battle_firemain = burst(700, 0.5, 2.5)
FX.g_battle_fire_step1 = burst(350, 1.6, 0.8)
for v = 1, 3 do
	for level = 1, 3 do picture("g_battle_fire_monolith" .. level .. "_" .. v, "img_monolith_" .. (level - 1)) end
end
picture("g_battle_fire_lock1", "img_lock_0")
picture("g_battle_fire_lock2", "img_lock_1")
for skin = 0, 14 do picture("g_battle_fire_blackchip_" .. skin, "img_spark", 0, 0, 1, { 255, 60, 40, 90 }) end
for v = 1, 5 do
	picture("g_battle_fire_aidstone_" .. v, "img_stone_" .. (v - 1))
	picture("g_battle_fire_cloud_" .. v, "img_cloud_" .. v)
end
SOUNDS.g_battle_fire = { "sfx\\lightning.wav", 0, false, 80 }
SOUNDS.g_battle_fire_element = { "sfx\\click.wav", 0, false, 70 }
