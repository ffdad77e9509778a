-- The story's own screens: the intro comic (23) with its panels, people, texts and close
-- button, the hero presentation (6) with its sky, clouds, portrait and panel, and the name
-- cards (49) with the game's title and the chapters' names.

local h = screen_nodes
local at, stretched, image, text, group, fade, ramp = h.at, h.stretched, h.image, h.text, h.group, h.fade, h.ramp

-- The close button and the hero's back button slide to the place the screen gives.
FX.a31_show = h.slide(900)
FX.a31_hide = h.slide(900)

---------------------------------------------------------------------------------------------
-- The intro comic (23)

NODES.a23_back = group("a23_back", at(0, 0), { image(nil, "img_a23_back", stretched(512, 384, 16.2, 16.2)) })
NODES.a23_int = group("a23_int", at(0, 0), {})
NODES.a23_sky_frame2 = group("a23_sky_frame2", at(0, 0), {})
-- Two panels side by side over a wide one; the last scenes take one big panel.
NODES.a23_sky_frame = group("a23_sky_frame", at(0, 0), {
	image(nil, "img_a23_frame", at(262, 185)), image(nil, "img_a23_frame", at(762, 185)),
	image(nil, "img_a23_frame_wide", at(512, 505)),
})
NODES.a23_sky_frame_end = group("a23_sky_frame_end", at(0, 0), { image(nil, "img_a23_frame_wide", stretched(512, 330, 1, 1.9)) })

local pictures = {
	a23_pic_1 = { "img_a23_scene_1", 262, 185 }, a23_pic_2 = { "img_a23_scene_2", 762, 185 },
	a23_pic_3 = { "img_a23_scene_3", 262, 185 }, a23_pic_4 = { "img_a23_scene_4", 762, 185 },
	a23_pic_5 = { "img_a23_wide_1", 512, 505 },
}
for name, p in pairs(pictures) do NODES[name] = group(name, at(p[2], p[3]), { image(nil, p[1]) }) end
-- The castle rises: one picture over the whole page.
NODES.a23_pic_end = group("a23_pic_end", at(512, 330), {
	image(nil, "img_a23_back", stretched(0, 15, 15.6, 13.8)),
	image(nil, "img_a23_wide_1", stretched(0, 132, 1, 0.94)),
	image(nil, "img_a23_wide_2", stretched(0, -132, 1, 0.94)),
})
-- Slot animations: the storm shakes its panel; a panel swells a little as it is shown.
FX.a23_pic_shake = {
	stopflags = 1, lifetime = 600, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, 0, 0, 100, 2, 2, 200, -2, -2, 300, 2, 2, 400, -2, -2, 600, 0, 0 } },
}
FX.a23_pic_swell = {
	stopflags = 1, lifetime = 800, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 400, 1.04, 1.04, 800, 1, 1 } }, vscale = { data = { 0, 1, 1, 400, 1.04, 1.04, 800, 1, 1 } },
}

-- The story's people stand at the right, over the pictures.
for _, who in ipairs({ "elder", "smith", "healer" }) do
	NODES["a23_pers_" .. who] = group("a23_pers_" .. who, at(925, 560, 3), { image(nil, "img_a23_pers_" .. who) })
	NODES["a23_pers_" .. who .. "_app"] = group(nil, at(0, 0, 4), { image(nil, "img_spark", at(0, 0, 0, 3, { 255, 255, 240, 170 })) })
	NODES["a23_pers_" .. who .. "_dis"] = group(nil, at(0, 0, 4), { image(nil, "img_spark", at(0, 0, 0, 3, { 255, 200, 210, 255 })) })
end
FX.a6_hero_app = fade(700, 0, 255)
FX.a6_hero_dis = fade(600, 255, 0)
FX.a6_heroapp = {
	stopflags = 1, lifetime = 700, pos = { 0, 0, 0, 0 },
	color_a = ramp(255, 0, 0, 700), hscale = ramp(0.5, 2.5, 0, 700), vscale = ramp(0.5, 2.5, 0, 700),
}
FX.a6_herodis = {
	stopflags = 1, lifetime = 600, pos = { 0, 0, 0, 0 },
	color_a = ramp(255, 0, 0, 600), hscale = ramp(2, 0.3, 0, 600), vscale = ramp(2, 0.3, 0, 600),
}

-- The texts, under the pictures.
local lines = {
	"Long ago the valley of Quorvane lay green and glad under a kind sky.",
	"Then the storm came. For forty days the sky roared and would not rest.",
	"When it left, the houses were ruins and the fields were stone.",
	"\"We have herbs for the hurt,\" the healer said, \"but not for the land.\"",
	"The elder went up to the old shrine and asked the sky for help.",
	"And help came from the sea: ships of heroes, each with a gift.",
	"\"Stone by stone,\" the smith said, \"we will build it all again.\"",
	"Years from now they will tell how the castle rose from the ruins...",
	"...and how it all began with you. Come, the valley waits!",
}
FX.a23_text_app = fade(400, 0, 255)
FX.a23_text_dis = fade(300, 255, 0)
for i, line in ipairs(lines) do
	local name = string.format("nt_a23_text_%02d", i)
	NODES[name] = text(name, "font_main", line, at(512, 705, 5), 640)
end
NODES.nt_a23_skip = text("nt_a23_skip", "font_main", "Click to go on", at(512, 752, 5, 0.7, { 255, 230, 220, 170 }))
FX.a23_skip_app = {
	stopflags = 1, lifetime = 1600, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 120, 120, 800, 255, 255, 1600, 120, 120 } },
}
FX.a23_skip_dis = FX.noalpha
NODES.a23_button_close = group("a23_button_close", at(0, 0, 6), {})
h.small_button("a23_close", 0, 0, "Skip")

SOUNDS.a23_hero_dis = { "sfx\\whoosh.wav", 0, false, 70 }
SOUNDS.a23_page = { "sfx\\whoosh.wav", 0, false, 80 }
SOUNDS.a23_thunder = { "sfx\\lightning.wav", 0, false, 90 }
SOUNDS.a23_waves = { "sfx\\back\\surf.wav", 0, false, 80 }

---------------------------------------------------------------------------------------------
-- The hero presentation (6)

NODES.sky_main_openhero = group("sky_main_openhero", at(0, 0), {
	image(nil, "img_a6_sky", stretched(512, 384, 16.2, 16.2)),
})
FX.a6_map_sky_app = fade(600, 0, 255)
FX.a6_map_sky_dis = fade(700, 255, 0)
local cloud_places = { { 80, 90 }, { 300, 40 }, { 720, 40 }, { 950, 100 }, { 60, 700 }, { 330, 760 }, { 700, 760 }, { 970, 690 } }
local clouds = {}
for i, p in ipairs(cloud_places) do clouds[i] = image(nil, "img_cloud_" .. (i % 5 + 1), at(p[1], p[2], 0, 3.2)) end
NODES.a6_cloud_cover = group("a6_cloud_cover", at(0, 0, 9), clouds)
FX.a6_map_cover_app = fade(600, 0, 255)
FX.a6_map_cover_dis = fade(700, 255, 0)

local hero_ids = { "h01_ger", "h02_the", "h03_per", "h04_bel", "h05_her", "h06_ody", "h07_jas", "h08_zeu" }
local hero_tints = { { 255, 250, 230, 120 }, { 255, 150, 220, 120 }, { 255, 160, 200, 255 }, { 255, 255, 180, 220 },
	{ 255, 255, 160, 120 }, { 255, 130, 230, 230 }, { 255, 255, 210, 150 }, { 255, 255, 255, 200 } }
for i, id in ipairs(hero_ids) do
	-- The picture holds its place; the portrait is its child. The gallery has pictures of its
	-- own under the gallery's names.
	NODES["a6_hero_" .. id] = group("a6_hero_" .. id, at(512, 290, 2), {})
	NODES["a6_portrait_" .. id] = image("a6_portrait_" .. id, "img_a6_portrait_" .. id, at(0, 0))
	NODES["a6_heroapp_" .. id] = group(nil, at(512, 290, 3), { image(nil, "img_spark", at(0, 0, 0, 4, hero_tints[i])) }, "a6_heroapp")
	NODES["a6_herodis_" .. id] = group(nil, at(512, 290, 3), { image(nil, "img_spark", at(0, 0, 0, 4, hero_tints[i])) }, "a6_herodis")
end
NODES.a6_panel = group("a6_panel", at(512, 575, 4), { image(nil, "img_a8_panel", at(0, 0)) })
-- Dark ink on the light panel.
local ink = { 255, 70, 45, 25 }
NODES.nt_a6_hero_win_text = text("nt_a6_hero_win_text", "font_main", "", at(0, 0, 1, 1, ink), 400)
NODES.nt_a6_hero_win_con = text("nt_a6_hero_win_con", "font_main", "A new hero!", at(0, -90, 1, 0.8, ink))
FX.a6_panel_app = fade(500, 0, 255)
NODES.a6_button_back = group("a6_button_back", at(0, 0, 6), {})
h.small_button("a6_ok", 0, 0, "Go on")

texts = texts or {}
texts.a6_heroopen = {
	a6_zeus_start = { "The storm is broken for good! The lord of the sky comes down to the valley to thank you." },
	a6_h01_ger = { "Hermes joins you! Chain his stones, then click him: pairs of chips swap places." },
	a6_h02_the = { "Theseus joins you! He clears a path through the board." },
	a6_h03_per = { "Perseus joins you! He breaks the blocks in your way." },
	a6_h01_again = { "Hermes stands by you once more, ready to swap your chips." },
	a6_castle_guard = { "Bellerophon flies in to guard the castle's new gates." },
}

---------------------------------------------------------------------------------------------
-- The name cards (49)

NODES.a49_back = group("a49_back", at(512, 384, 8), { image(nil, "img_a44_scroll", at(0, 0, 0, 0.75)) })
local chapters = { "The Valley", "The Coast", "The Forest", "The Mountains", "The Islands", "The Fire Lands", "The Sky Castle" }
NODES.a49_name_00 = group("a49_name_00", at(512, 370, 9), {
	text(nil, "font_title", "Quorvane", at(0, 0, 0, 1.6, { 255, 90, 50, 20 })),
	text(nil, "font_main", "the valley's story", at(0, 70, 0, 1, { 255, 90, 60, 30 })),
})
for n, title in ipairs(chapters) do
	local name = string.format("a49_name_%02d", n)
	NODES[name] = group(name, at(512, 370, 9), {
		text(nil, "font_main", "Chapter " .. n, at(0, -50, 0, 1, { 255, 90, 60, 30 })),
		text(nil, "font_title", title, at(0, 20, 0, 1.3, { 255, 90, 50, 20 })),
	})
end
NODES.nt_a49_con = text("nt_a49_con", "font_main", "Click to go on", at(512, 530, 9, 0.8, { 255, 90, 60, 30 }))
FX.a49_back_app = fade(500, 0, 255)
FX.a49_name_app = fade(500, 0, 255)
FX.a49_con_app = fade(300, 0, 255)
FX.a49_back_dis = fade(500, 255, 0)
FX.a49_name_dis = fade(500, 255, 0)
FX.a49_con_dis = fade(300, 255, 0)
