-- The level's task slots: four slot trees, one icon node per icon name, the completion look,
-- their effects and sounds, and the description patterns (texts.g_int_task_desc).

local white = { 255, 255, 255, 255 }
local function at(x, y, z, scale, color)
	return { x = x, y = y, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = color or white }
end

-- A slot: the frame, drawn at its position; the game hangs icon, text, bar and marks on it.
for i = 1, 4 do
	NODES["g_int_task_main_" .. i] = { type = 1, id = "g_int_task_main_" .. i, image = "img_task_slot", node_data = at(0, 0, 0) }
end
-- Hover highlight over the frame; an alpha window so "noalpha" hides it until it plays.
NODES.g_int_task_cover = { type = 1, id = "g_int_task_cover", image = "img_task_highlight", node_data = at(0, 0, 3) }
NODES.g_int_task_back_completed = { type = 1, id = "g_int_task_back_completed", image = "img_task_done", node_data = at(0, 0, 0.5) }
NODES.g_int_task_icon_completed = { type = 1, id = "g_int_task_icon_completed", image = "img_task_mark", node_data = at(-64, 14, 5) }
-- The bar starts at its left edge, inside the frame's track.
NODES.g_int_task_progress = { type = 1, id = "g_int_task_progress", image = "img_task_bar", node_data = at(-32, 18, 2) }
NODES.nt_g_int_task_desc = {
	type = 4, id = "nt_g_int_task_desc", node_data = at(-34, -10, 2, 0.55),
	font = "font_main", h_al = 0, v_al = 1, max_width = 250, text = "",
}
NODES.nt_notext = { type = 4, id = "nt_notext", node_data = at(0, 0, 2), font = "font_main", text = "" }
NODES.g_task_complete_effect = {
	type = 1, id = "g_task_complete_effect", image = "img_task_flash", fx = "g_task_complete_flash",
	die_with_fx_stop = true, node_data = at(0, 0, 0, 1, { 255, 255, 220, 120 }),
}

-- Icons: the board's own pictures, so a task looks like what it counts.
local function icon(name, image, color)
	NODES["g_int_task_icon_" .. name] = { type = 1, id = "g_int_task_icon_" .. name, image = image, node_data = at(0, 0, 1, 0.72, color) }
end
icon("tile", "img_tile_1")
icon("gem", "img_goal_0")
icon("star", "img_goal_1")
icon("crash", "img_goal_3")
icon("monolith", "img_monolith_0")
icon("chest", "img_chest")
icon("phoenix", "img_feather")
icon("coin", "img_coin")
icon("stone", "img_stone_0")
icon("bomb", "img_bomb")
icon("combo", "img_kombo")
icon("score", "img_points")
icon("gold", "img_coins")
icon("meduza", "img_monolith_meduza")
icon("cloud", "img_cloud_1")
icon("weapon", "img_sword")
for chapter = 1, 7 do icon("object_" .. chapter, "img_goal_2") end
for colour = 1, 16 do icon("chip_" .. colour, "img_chip_plain_" .. math.min(colour, 15) - 1) end
local hero_colours = {
	{ 255, 120, 90, 255 }, { 120, 200, 255, 255 }, { 160, 255, 120, 255 }, { 255, 230, 100, 255 }, { 220, 140, 255, 255 },
	{ 255, 170, 60, 255 }, { 100, 255, 230, 255 }, { 255, 110, 200, 255 }, { 255, 255, 255, 255 },
}
for hero = 1, 9 do icon("hero_" .. hero, "img_sign", hero_colours[hero]) end

-- Effects. Slides slow down towards the end point the slot gives.
local function slide(speed)
	return {
		stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
		velocity = { param = 1, data = { 0, speed, speed, 100, speed / 5, speed / 5 } },
	}
end
FX.g_int_task_show = slide(900)
FX.g_int_task_hide = slide(900)
-- Opening (and closing) moves the slot aside and draws it larger.
FX.g_int_task_open = slide(500)
FX.g_int_task_cover = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 150, 255, 255 } } }
FX.g_int_task_uncover = { stopflags = 1, lifetime = 250, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 255, 255, 250, 0, 0 } } }
FX.g_int_task_back_completed_app = { stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 400, 255, 255 } } }
FX.g_int_task_icon_dis = { stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 255, 255, 400, 110, 110 } } }
FX.g_task_complete_flash = {
	stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.4, 0.4, 300, 1.6, 1.6, 900, 2.2, 2.2 } },
	vscale = { data = { 0, 0.4, 0.4, 300, 1.6, 1.6, 900, 2.2, 2.2 } },
	color_a = { data = { 0, 255, 255, 300, 255, 255, 900, 0, 0 } },
}

-- Sounds: the generated combo runs and completion, the menu's hover and slide sounds.
for level = 1, 3 do SOUNDS["g_combo_" .. level] = SOUNDS["snd_combo_" .. level] end
SOUNDS.g_task_complete = SOUNDS.snd_task_complete
SOUNDS.g_task_cover = SOUNDS.snd_hover
SOUNDS.g_task_open = SOUNDS.menu_show
SOUNDS.g_task_close = SOUNDS.menu_hide

-- Description patterns; %1% is the number to reach.
texts = texts or {}
texts.g_int_task_desc = {
	task_tile_all_desc2 = "Clear every tile",
	task_tile_num_desc2 = "Clear %1% tiles",
	task_gem_all_desc2 = "Collect every gem",
	task_gem_num_desc2 = "Collect %1% gems",
	task_star_all_desc2 = "Collect every star",
	task_crash_all_desc2 = "Find every crash part",
	task_monolith_all_desc2 = "Break every monolith",
	task_monolith_num_desc2 = "Break %1% monoliths",
	task_chest_all_desc2 = "Open every chest",
	task_chest_num_desc2 = "Open %1% chests",
	task_phoenix_all_desc2 = "Free every phoenix",
	task_phoenix_num_desc2 = "Free %1% phoenixes",
	task_coin_num_desc2 = "Collect %1% coins",
	task_stone_all_desc2 = "Drop every stone",
	task_stone_num_desc2 = "Drop %1% stones",
	task_bomb_all_desc2 = "Set off every bonus",
	task_bomb_num_desc2 = "Set off %1% bonuses",
	task_combo_all_desc2 = "Knock out every combo",
	task_combo_num_desc2 = "Knock out %1% combos",
	task_score_num_desc2 = "Score %1% points",
	task_gold_num_desc2 = "Earn %1% gold",
	task_meduza_all_desc2 = "Defeat every medusa",
	task_meduza_num_desc2 = "Defeat %1% medusas",
	task_cloud_all_desc2 = "Clear every cloud",
	task_cloud_num_desc2 = "Clear %1% clouds",
	task_weapon_all_desc2 = "Find every weapon part",
	task_weapon_all_desc_start = "Find the hidden weapon parts under the chips",
}
for chapter = 1, 7 do texts.g_int_task_desc["task_object_" .. chapter .. "_all_desc2"] = "Find every relic of the land" end
-- The chip skins' colours, skin 0 first.
local colour_names = { "red", "blue", "green", "yellow", "purple", "orange", "cyan", "pink", "brown", "lime",
	"grey", "white", "navy", "crimson", "teal", "teal" }
for colour = 1, 16 do
	texts.g_int_task_desc["task_chip_" .. colour .. "_num_desc2"] = "Collect %1% " .. colour_names[colour] .. " chips"
end
-- Kind 10 by plural rule: 1, a few (nums_rule_1) and many (nums_rule_2).
for hero = 1, 9 do
	local key = "task_hero_" .. hero .. "_num_desc2_"
	texts.g_int_task_desc[key .. 1] = "Fire hero " .. hero .. "'s power once"
	texts.g_int_task_desc[key .. 2] = "Fire hero " .. hero .. "'s power %1% times (a few)"
	texts.g_int_task_desc[key .. 3] = "Fire hero " .. hero .. "'s power %1% times (many)"
end

-- The hover windows' texts, one per cover word of config_gamedata/covernode.lua.
local function cover_text(word, text)
	NODES["g_task_cover_" .. word] = {
		type = 4, id = "g_task_cover_" .. word, node_data = at(0, 0, 1, 0.6),
		font = "font_main", h_al = 1, v_al = 1, max_width = 400, text = text,
	}
end
local cover_texts = {
	tile = "Tiles lie under the chips: chain the chips above them to clear them.",
	gem = "Gems drop to the bottom row: clear the chips below them.",
	star = "Stars drop to the bottom row of the castle's levels.",
	crash = "Parts of the picture lie hidden under the chips.",
	monolith = "Monoliths break when chains pass beside them.",
	chest = "Chests open when they reach the bottom row.",
	phoenix = "A phoenix feather flies free when its chip is chained.",
	coin = "Chain coins with chips of any colour.",
	stone = "Stones drop out at the bottom of the board.",
	bomb = "Chain a bonus or a bomb to set it off.",
	combo = "Combo chips fall out when their row is cleared.",
	score = "Points come with every chain.",
	gold = "Gold comes with chests and long chains.",
	meduza = "A medusa is defeated by the sword of her sign.",
	cloud = "Clouds vanish when chains pass beside them.",
	weapon = "Weapon parts lie hidden under the chips.",
	weapon_start = "Chain the chips above the hidden weapon parts to find them.",
}
for word, text in pairs(cover_texts) do cover_text(word, text) end
for chapter = 1, 7 do cover_text("object_" .. chapter, "The land's relics lie hidden under the chips.") end
for colour = 1, 16 do cover_text("chip_" .. colour, "Chain " .. colour_names[colour] .. " chips: every chip counts.") end
for hero = 1, 9 do
	cover_text("hero_" .. ({ "h01_ger", "h02_the", "h03_per", "h04_bel", "h05_her", "h06_ody", "h07_jas", "h08_zeu", "h09_pla" })[hero],
		"Charge hero " .. hero .. " with chips, then fire the power.")
end
