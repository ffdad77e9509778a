-- The castle level map (18): its three panels and buttons, the level buttons' parts per mode
-- and state, the coin texts, the build button's overlay and flash, the lock's burst, the help
-- window and the hero panels with their cloud, two heroes and windows. Its art is in
-- resource group "18".

local h = screen_nodes
local at, image, text, group, fade, slide, button = h.at, h.image, h.text, h.group, h.fade, h.slide, h.button
local ink = { 255, 50, 35, 20 }

-- Swells from one scale to another while it fades out (map_screen.lua).
local burst = h.burst

---------------------------------------------------------------------------------------------
-- Panels: the title and help button at the top, the pack of level buttons, and the build
-- panel with the coins, the build, view and back buttons.

NODES.a18_back_main = group("a18_back_main", at(140, 55), {
	image(nil, "img_a18_back_panel"),
	text(nil, "font_main", "Castle levels", at(0, -24, 1)),
})
NODES.a18_pack_main = group("a18_pack_main", at(512, 355), { image(nil, "img_a18_pack") })
NODES.a18_build_main = group("a18_build_main", at(512, 692), { image(nil, "img_a18_build_panel") })

button("a18_help", "small_button", 0, 18, 130, 40, "Help")
button("a18_build", "a2_button", -200, 22, 210, 56, "Build")
button("a18_view", "small_button", 110, 10, 130, 44, "View")
button("a18_back", "small_button", 260, 10, 130, 44, "Back")

for _, panel in ipairs({ "back", "build" }) do
	FX["a18_show_" .. panel] = slide(900)
	FX["a18_hide_" .. panel] = slide(900)
end
FX.a18_show_pack = fade(500, 0, 255)
FX.a18_hide_pack = fade(500, 255, 0)

-- The coins: light while the build is open, dimmed while it is not.
NODES.nt_a18_coins_yes = text("nt_a18_coins_yes", "font_main", "", at(-200, -34, 2, 0.9, { 255, 255, 235, 130 }))
NODES.nt_a18_coins_no = text("nt_a18_coins_no", "font_main", "", at(-200, -34, 2, 0.9, { 255, 200, 190, 170 }))
FX.a18_coins_max = {
	stopflags = 1, lifetime = 1200, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 400, 120, 120, 1200, 255, 255 } },
}

-- The build button: dark over it while it is closed; a light sweeps over it while it is open.
NODES.a18_but_build_noactive = image("a18_but_build_noactive", "img_a18_overlay", at(-200, 22, 3))
NODES.a18_build_flash_main = group("a18_build_flash_main", at(-200, 22, 3), {})
FX.a18_build_flash = {
	stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 300, 255, 255, 900, 0, 0 } },
	hscale = h.ramp(0.8, 1.1, 0, 900),
}
NODES.a18_build_flash = image("a18_build_flash", "img_a18_flash", at(0, 0), "a18_build_flash")

---------------------------------------------------------------------------------------------
-- Level buttons: a shadow under a holder with the back, its hover cover, the lock's shade
-- and padlock, and the number on its plate.

NODES.a18_level_main = group("a18_level_main", at(0, 0), {})
NODES.a18_level_back_main = group("a18_level_back_main", at(0, 0, 1), {})
NODES.a18_level_shadow_main = image("a18_level_shadow_main", "img_a18_level_shadow")
NODES.a18_level_shadow_done_main = image("a18_level_shadow_done_main", "img_a18_level_shadow",
	at(0, 0, 0, 1, { 255, 40, 120, 40 }))
NODES.a18_level_shadow_skip_main = image("a18_level_shadow_skip_main", "img_a18_level_shadow",
	at(0, 0, 0, 1, { 255, 90, 90, 90 }))
for _, look in ipairs({ "normal_open", "normal_done", "puzzle_open", "puzzle_done", "puzzle_skip" }) do
	NODES["a18_level_back_" .. look] = image("a18_level_back_" .. look, "img_a18_level_" .. look)
	NODES["a18_level_back_" .. look .. "_cover"] = image("a18_level_back_" .. look .. "_cover", "img_a18_level_cover",
		at(0, 0, 1))
end
NODES.a18_level_lock = image("a18_level_lock", "img_a18_level_shadow", at(0, 0, 2, 0.95, { 170, 0, 0, 0 }))
NODES.a18_level_lock_dynamic = image("a18_level_lock_dynamic", "img_a18_lock", at(0, 4, 3))
NODES.a18_level_num = image("a18_level_num", "img_a18_plate", at(-28, -26, 4))
NODES.nt_a18_level_num = text("nt_a18_level_num", "font_main", "", at(-28, -26, 5, 0.8, ink))

FX.a18_level_back_cover = slide(240)
FX.a18_level_cover = fade(150, 0, 255)
FX.a18_level_uncover = fade(150, 255, 0)
FX.a18_level_lock_dynamic = {
	stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 150, 1.25, 1.25, 400, 1, 1 } },
	vscale = { data = { 0, 1, 1, 150, 1.25, 1.25, 400, 1, 1 } },
}
FX.a18_lock_dis = fade(400, 255, 0)
NODES.a18_lock_destroy = image("a18_lock_destroy", "img_a18_burst", at(0, 0, 6))
FX.a18_lock_destroy = burst(700, 0.5, 1.8)

---------------------------------------------------------------------------------------------
-- Help window

NODES.a18_tip_win_1 = group("a18_tip_win_1", at(512, 384, 10), { image(nil, "img_a18_help") })
NODES.nt_a18_tip_text = text("nt_a18_tip_text", "font_main",
	"Win castle levels to earn castle coins.\n\nWhen you have enough coins, press Build and choose the castle's next part.\n\nView shows your castle.\n\nClick to close.",
	at(0, 0, 1, 0.85), 540)
FX.a18_help_app = burst(300, 0.7, 1)
FX.a18_help_app.color_a = h.ramp(0, 255, 0, 250)
FX.a18_help_dis = fade(300, 255, 0)

---------------------------------------------------------------------------------------------
-- Hero panels: the hero stands on a cloud beside a speech window.

NODES.a18_heromode_cloud = image("a18_heromode_cloud", "img_a18_cloud", at(250, 560, 2))
NODES.a18_heromode_germes = image("a18_heromode_germes", "img_a18_messenger", at(250, 410, 1))
NODES.a18_heromode_gefest = image("a18_heromode_gefest", "img_a18_smith", at(250, 410, 1))
for _, hero in ipairs({ "germes", "gefest" }) do
	for _, way in ipairs({ "app", "dis" }) do
		NODES["a18_heromode_" .. hero .. "_" .. way] = image("a18_heromode_" .. hero .. "_" .. way, "img_a18_burst",
			at(250, 410, 3))
	end
end
FX.a18_heromode_gefest_fx = burst(900, 0.6, 2.2)
FX.a6_hero_app = fade(800, 0, 255)
FX.a6_hero_dis = fade(800, 255, 0)
FX.a18_heromode_cloud_app = fade(600, 0, 255)
FX.a18_heromode_cloud_dis = fade(600, 255, 0)
FX.a18_heromode_win_app = {
	stopflags = 1, lifetime = 1000, pos = { 0, 0, 0, 0 }, color_a = h.ramp(0, 255, 500, 1000),
}
FX.a18_heromode_win_dis = fade(500, 255, 0)
NODES.a18_heromode_win_first_back = group("a18_heromode_win_first_back", at(630, 380), { image(nil, "img_a18_hero_window") })
NODES.a18_heromode_win_first_data = text("a18_heromode_win_first_data", "font_main",
	"Greetings! I am the messenger of the gods. A castle waits for you here, but its gates stay shut until your adventure is done.\n\nClick to go on.",
	at(0, 0, 1, 0.8, ink), 400)
NODES.a18_heromode_win_start_data = text("a18_heromode_win_start_data", "font_main",
	"Well met! I am the smith of the gods. Win these castle levels for coins, and together we will rebuild your castle.\n\nClick to go on.",
	at(0, 0, 1, 0.8, ink), 400)

-- The music and the sounds of the counter and the locks (the heroes' and windows' are the
-- loader's).
SOUNDS.music_screen = SOUNDS.mus_theme
SOUNDS.a18_inc = { "sfx\\click.wav", 0, false, 70 }
SOUNDS.a18_level_lock_open = { "sfx\\chime.wav", 0, false, 90 }

-- The coin text: coins shown of coins needed, and the finished castle's.
texts = texts or {}
texts.a18_extra = {
	coins_text = "Castle coins: %1% of %2%",
	coins_text_maximum = "Your castle is complete!",
}

-- The hover windows' texts.
NODES.a18_cover_build_no = text("a18_cover_build_no", "font_main", "Win castle levels for the coins the next part needs",
	at(0, 0, 1, 0.6), 400)
NODES.a18_cover_coins = text("a18_cover_coins", "font_main", "Castle coins won, and those the next part needs",
	at(0, 0, 1, 0.6), 400)
NODES.a18_cover_locked = text("a18_cover_locked", "font_main", "Win more castle levels to open this one",
	at(0, 0, 1, 0.6), 400)
NODES.a18_cover_build_yes = text("a18_cover_build_yes", "font_main", "Build the castle's next part",
	at(0, 0, 1, 0.6), 400)
