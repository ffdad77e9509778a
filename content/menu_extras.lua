-- The extras around the menus: the gallery of heroes and monsters (19), view mode (31) and the
-- hidden window (47), with their texts. Pictures are the generated faces, monsters and panels.

local sn = screen_nodes
local at, stretched, image, text, group, ramp, fade = sn.at, sn.stretched, sn.image, sn.text, sn.group, sn.ramp, sn.fade
local ink = { 255, 70, 45, 20 }
local light = { 255, 250, 240, 215 }
local dark = { 255, 45, 45, 60 }

local heroes = { "h01_ger", "h02_the", "h03_per", "h04_bel", "h05_her", "h06_ody", "h07_jas", "h08_zeu" }
local monsters = { "m01_min", "m02_med", "m03_him", "m04_cer", "m05_cyc", "m06_dra", "m07_kro" }
local hero_names = { "Hermes", "Theseus", "Perseus", "Bellerophon", "Heracles", "Odysseus", "Jason", "Zeus" }
local monster_names = { "Minotaur", "Medusa", "Chimera", "Cerberus", "Cyclops", "Dragon", "Kraken" }

---------------------------------------------------------------------------------------------
-- Gallery (19): the sky, a cloud band under the entry buttons, the panel with the entry's
-- name, text and battle button, the entry's picture beside the panel.

NODES.a19_cloud_cover = group("a19_cloud_cover", at(0, 0), {
	image(nil, "img_shadow", stretched(512, 706, 64, 8, { 170, 20, 24, 60 })),
	text(nil, "font_main", "Heroes", at(277, 652, 1, 1, light)),
	text(nil, "font_main", "Monsters", at(758, 652, 1, 1, light)),
})
NODES.a19_button_back = group("a19_button_back", at(90, 50, 2), {})
sn.small_button("a19_back", 0, 0, "Back")
NODES.a19_panel = group("a19_panel", at(700, 320, 1), {
	image(nil, "img_panel", at(0, 0, 0, 0.9)),
})
-- Light letters on the panel's dark glass.
NODES.nt_a19_hero_title = text("nt_a19_hero_title", "font_title", "", at(0, -140, 1, 1, { 255, 250, 210, 90 }), 400)
sn.small_button("a19_battle", 0, 115, "Battle")
GUI.a19_battle.node_data.z = 3
FX.button_no_active = { stopflags = 0, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 90, 90 } } }
FX.a19_text_app = fade(500, 0, 255)
FX.a19_text_dis = fade(500, 255, 0)
FX.a19_hero_app = fade(500, 0, 255)
FX.a19_hero_dis = fade(500, 255, 0)
FX.a19_panel_move = sn.slide(1600)

-- An entry button shows a ring when the cursor is on it; its icon lies under it.
NODES.a19_entry_normal = group(nil, at(0, 0), {})
NODES.a19_entry_hover = image(nil, "img_hero_ring", at(0, 0, 0, 0.8))
NODES.a19_entry_pressed = image(nil, "img_hero_ring", at(0, 0, 0, 0.75, { 255, 255, 220, 120 }))
for _, look in ipairs({ "_text", "_text_hover", "_text_pressed" }) do NODES["a19_entry" .. look] = text(nil, "font_main", "") end
local function entry_button(name) sn.button(name, "a19_entry", 0, 0, 58, 58, "") end
NODES.a19_select_hero = image("a19_select_hero", "img_hero_ring", at(0, 0, 2, 0.9, { 255, 255, 220, 90 }))
NODES.a19_select_monster = image("a19_select_monster", "img_hero_ring", at(0, 0, 2, 0.9, { 255, 255, 120, 90 }))

texts = texts or {}
texts.hero_names = { num = hero_names, closed = "Not yet met" }
texts.monster_names = { num = monster_names }

local hero_texts = {
	"Hermes, the swift messenger, swaps the chips on the board faster than the eye can follow.",
	"Theseus found his way out of the maze once. He clears a path through any board.",
	"Perseus flies on winged sandals and breaks the stones that block his way.",
	"Bellerophon rides Pegasus high over the board and strikes from above.",
	"Heracles breaks blocks and locks with his bare hands.",
	"Odysseus is wise in every trick: he turns stones to the colour you need.",
	"Jason sailed for the golden fleece and gathers gold wherever he lands.",
	"The king of the gods throws his lightning across the whole board.",
}
local monster_texts = {
	"Half man, half bull, the Minotaur guards the maze of the first land.",
	"One look from Medusa turns a hero to stone. Chain fast and do not look back.",
	"Lion, goat and serpent in one beast: the Chimera breathes fire on the board.",
	"Three heads watch the gate of the underworld. Cerberus never sleeps.",
	"The Cyclops hurls rocks with one great eye on your every move.",
	"The Dragon coils around its treasure and burns what comes near.",
	"The Kraken rises from the deep and drags whole rows beneath the waves.",
}
local function entry_text(id, value) return text(id, "font_main", value, at(0, -20, 1, 1, light), 360) end
for i, id in ipairs(heroes) do
	NODES["nt_a19_hero_text_" .. id .. "_open"] = entry_text("nt_a19_hero_text_" .. id .. "_open", hero_texts[i])
	NODES["nt_a19_hero_text_" .. id .. "_close"] = entry_text("nt_a19_hero_text_" .. id .. "_close",
		"This hero has not joined you yet. Follow the story to meet them.")
	local x = 60 + (i - 1) * 62
	entry_button("a19_hero1_" .. i)
	entry_button("a19_hero2_" .. i)
	NODES["a19_icon_open_hero_" .. i] = image("a19_icon_open_hero_" .. i, "img_hero_face_" .. id, at(x, 700, 1))
	NODES["a19_icon_close_hero_" .. i] = group("a19_icon_close_hero_" .. i, at(x, 700, 1), {
		image(nil, "img_hero_face_" .. id, at(0, 0, 0, 1, dark)),
		text(nil, "font_title", "?", at(0, 0, 1, 0.8, light)),
	})
	NODES["a19_hero_" .. id] = group("a19_hero_" .. id, at(270, 320, 1), {})
	NODES["hero_" .. id] = group("hero_" .. id, at(0, 0), {
		image(nil, "img_hero_ring", at(0, 0, 0, 4.4)),
		image(nil, "img_hero_face_" .. id, at(0, 0, 1, 4)),
	})
	NODES["heroclosed_" .. id] = group("heroclosed_" .. id, at(0, 0), {
		image(nil, "img_hero_face_" .. id, at(0, 0, 0, 4, dark)),
		text(nil, "font_title", "?", at(0, 0, 1, 2.5, light)),
	})
end
for i, id in ipairs(monsters) do
	NODES["nt_a19_hero_text_" .. id .. "_open"] = entry_text("nt_a19_hero_text_" .. id .. "_open",
		monster_texts[i] .. "\nBeaten once, it waits for a rematch.")
	NODES["nt_a19_hero_text_" .. id .. "_close"] = entry_text("nt_a19_hero_text_" .. id .. "_close",
		"A shadow waits at the end of a land. Win that land's battle to learn what it is.")
	local x = 560 + (i - 1) * 66
	entry_button("a19_monster1_" .. i)
	entry_button("a19_monster2_" .. i)
	NODES["a19_icon_open_monster_" .. i] = image("a19_icon_open_monster_" .. i, "img_monster_" .. i, at(x, 700, 1, 0.23))
	NODES["a19_icon_close_monster_" .. i] = group("a19_icon_close_monster_" .. i, at(x, 700, 1), {
		image(nil, "img_monster_" .. i, at(0, 0, 0, 0.23, dark)),
		text(nil, "font_title", "?", at(0, 0, 1, 0.8, light)),
	})
	NODES["a19_monster_" .. id] = group("a19_monster_" .. id, at(740, 310, 1), {})
	NODES["monsterclosed_" .. id] = group("monsterclosed_" .. id, at(0, 0), {
		image(nil, "img_monster_" .. i, at(0, 0, 0, 1, dark)),
		text(nil, "font_title", "?", at(0, 0, 1, 2.5, light)),
	})
	SOUNDS[id .. "_attack"] = SOUNDS["snd_monster_" .. i]
end

---------------------------------------------------------------------------------------------
-- View mode (31): a small panel at the bottom with the back button.

NODES.a31_main = group("a31_main", at(512, 860, 5), {
	image(nil, "img_panel", stretched(0, 0, 300 / 512, 90 / 384)),
	text(nil, "font_main", "Enjoy the view", at(0, -22, 1, 1, light)),
})
sn.small_button("a31_back", 0, 16, "Back")
FX.a31_show = sn.slide(900)
FX.a31_hide = sn.slide(900)
FX.a31_vanish = sn.slide(1600)

---------------------------------------------------------------------------------------------
-- Hidden window (47): a light scroll with the date and one of eight text pictures.

-- The light scroll is the dialogs' parchment; a rule parts the date from the picture.
NODES.win_scrool_1_light = group("win_scrool_1_light", at(512, 50), {
	image(nil, "img_win_medium", stretched(0, 0, 600 / 560, 600 / 380)),
})
NODES.a47_win = group("a47_win", at(0, 0, 0.5), {
	image(nil, "img_shadow", stretched(0, -160, 24, 0.15, { 160, 70, 45, 20 })),
})
-- The game's name over the light scroll, in a deep amber that reads on parchment.
NODES.a47_win_logo = text("a47_win_logo", "font_title", "Quorvane", at(0, -250, 1, 1, { 255, 150, 90, 20 }))
NODES.nt_a47_text_1 = text("nt_a47_text_1", "font_main", "", at(0, -190, 2, 1, ink), 520)
local pictures = {
	"  ____________\n /            \\\n/______________\\\n|   __    __   |\n|  |__|  |__|  |\n|      __      |\n|_____|  |_____|\n    home 1994",
	"       |\\\n       | \\\n       |  \\\n       |___\\\n  _____|_____\n  \\  Q  $  /\n~~~\\______/~~~~\n~~~~~~~~~~~~~~~",
	"    ______\n   / $$$$ \\\n  | $ __ $ |\n  | $|  |$ |\n  | $|__|$ |\n  | $    $ |\n   \\_$$$$_/\n  gold: 1000000",
	"  /\\_____/\\\n /  o   o  \\\n(  ==  ^  == )\n )         (\n(           )\n ( (  ) (  ) )\n(__(__)_(__)__)\n   meow 42",
	"      ___\n    _/ _ \\_\n   / _/ \\_ \\\n  | / 123 \\ |\n   \\_\\___/_/\n      | |\n      | |\n  ____|_|____",
	" _   _   _   _\n| |_| |_| |_| |\n|  _   _   _  |\n| |_| |_| |_| |\n|      __     |\n|     |  |    |\n|_____|__|____|\n  castle 7/30",
	"    \\  |  /\n  -- _____ --\n    / 2011 \\\n---|  $$$  |---\n    \\_____/\n  --       --\n    /  |  \\\n  sunny 17:20",
	" _____  _   _\n|  _  || | | |\n| | | || | | |\n| |_| || |_| |\n \\__\\_\\ \\___/\n  ___  ___  ___\n |___||___||___|\n   QUORVANE v1",
}
for k, picture in ipairs(pictures) do
	local id = "nt_a47_text_2_" .. (k - 1)
	NODES[id] = { type = 4, id = id, layer = 0, font = "font_main", h_al = 1, v_al = 1, max_width = 0,
	              text = picture, node_data = at(0, 20, 2, 1, ink) }
end
sn.small_button("a47_ok", 0, 230, "Ok")
GUI.a47_ok.node_data.z = 3
SOUNDS.w_boreas_slot3 = SOUNDS.snd_whoosh
