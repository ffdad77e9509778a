-- The castle (26) under the castle level map: its backdrop, the parts of every upgrade with
-- their scaffolds and choice icons, the back panel, the help window, and the upgrade choice's
-- scroll (27) with its marks and buttons. The parts' art is in group "26", the scroll's in "27".

local h = screen_nodes
local at, image, text, group, fade, slide, ramp = h.at, h.image, h.text, h.group, h.fade, h.slide, h.ramp
local ink = { 255, 50, 35, 20 }

-- The backdrop: the ground, the sun's light, three trees, the rock under the castle and the
-- wind's streaks over everything.
NODES.a26_p00_earth = image("a26_p00_earth", "img_a26_earth", at(0, 438))
NODES.a26_p00_light = image("a26_p00_light", "img_a26_light", at(830, 150))
NODES.a26_p00_stone = image("a26_p00_stone", "img_a26_stone", at(512, 610))
NODES.a26_p00_tree1 = image("a26_p00_tree1", "img_a26_tree_big", at(105, 458))
NODES.a26_p00_tree2 = image("a26_p00_tree2", "img_a26_tree_small", at(190, 446))
NODES.a26_p00_tree3 = image("a26_p00_tree3", "img_a26_tree_big", at(935, 462))
NODES.a26_p00_wind = image("a26_p00_wind", "img_a26_wind", at(0, 40))

-- Every part node by its name's stem: where its picture stands (the foot, or a banner's top).
local places = {
	wall = { 512, 560 }, gate = { 512, 566 }, tower = { 300, 578 }, tower_shadow = { 330, 586 },
	keep = { 512, 470 }, bridge = { 512, 655 }, rampart = { 512, 432 }, tower2 = { 724, 578 },
	tower2_shadow = { 754, 586 }, turret_left = { 400, 330 }, turret_right = { 624, 330 },
	banner_left = { 432, 426 }, banner_right = { 592, 426 },
}
local pictures = { tower2 = "tower", tower_shadow = "shadow", tower2_shadow = "shadow", turret_left = "turret",
	turret_right = "turret", banner_left = "banner", banner_right = "banner" }
for stem, p in pairs(places) do
	for _, look in ipairs({ "stone", "wood" }) do
		local name = "a26_" .. stem .. "_" .. look
		local picture = pictures[stem] or stem
		if picture == "shadow" then
			NODES[name] = image(name, "img_a26_shadow", at(p[1], p[2]))
		else
			NODES[name] = image(name, "img_a26_" .. picture .. "_" .. look, at(p[1], p[2]))
		end
	end
end
-- The crown, blue or golden, and its golden turrets; the plaque is never drawn.
for _, look in ipairs({ "blue", "gold" }) do
	NODES["a26_finish_flag_" .. look] = image("a26_finish_flag_" .. look, "img_a26_flag_" .. look, at(512, 172))
	NODES["a26_finish_roof_left_" .. look] = image("a26_finish_roof_left_" .. look, "img_a26_roof_" .. look, at(300, 304))
	NODES["a26_finish_roof_right_" .. look] = image("a26_finish_roof_right_" .. look, "img_a26_roof_" .. look, at(724, 304))
end
NODES.a26_finish_plaque = image("a26_finish_plaque", "img_a26_shadow", at(512, 400))
NODES.a26_turret_left_gold = image("a26_turret_left_gold", "img_a26_turret_gold", at(400, 330))
NODES.a26_turret_right_gold = image("a26_turret_right_gold", "img_a26_turret_gold", at(624, 330))

-- The scaffold a part rises from, by part.
local scaffolds = {
	wall = { "wide", 512, 562 }, gate = { "mid", 512, 568 }, tower = { "tall", 300, 580 }, keep = { "big", 512, 472 },
	bridge = { "low", 512, 657 }, rampart = { "wide", 512, 434 }, tower2 = { "tall", 724, 580 },
	turrets = { "wide", 512, 332 }, banner = { "wide", 512, 566 }, finish = { "big", 512, 482 },
}
for part, s in pairs(scaffolds) do
	NODES["a26_build_" .. part] = image("a26_build_" .. part, "img_a26_scaffold_" .. s[1], at(s[2], s[3]), "a26_scaffold")
end
-- The choice's icons, one per part.
for _, part in ipairs({ "wall", "gate", "tower", "keep", "bridge", "rampart", "tower2", "turrets", "banner" }) do
	for _, look in ipairs({ "stone", "wood" }) do
		local name = "a26_icon_" .. part .. "_" .. look
		NODES[name] = image(name, "img_" .. name, at(0, 0, 3))
	end
end
for _, look in ipairs({ "blue", "gold" }) do
	NODES["a26_icon_finish_" .. look] = image("a26_icon_finish_" .. look, "img_a26_icon_finish_" .. look, at(0, 0, 3))
end

-- A part rises out of its scaffold; the scaffold stands while the part rises, then goes.
FX.a26_new_part_appear = {
	stopflags = 1, lifetime = 1700, pos = { 0, 0, 0, 0 },
	color_a = ramp(0, 255, 600, 1300), vscale = ramp(0.05, 1, 600, 1600),
}
FX.a26_scaffold = {
	stopflags = 1, lifetime = 1900, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 200, 255, 255, 1400, 255, 255, 1900, 0, 0 } },
}
-- A part under the cursor glows warm; one being changed dims.
FX.a26_part_cover = {
	stopflags = 0, pos = { 0, 0, 0, 0 },
	color_b = { data = { 0, 255, 255, 200, 140, 140 } }, color_g = { data = { 0, 255, 255, 200, 235, 235 } },
}
FX.a26_part_dis = fade(300, 255, 110)
FX.a26_castle_app = fade(600, 0, 255)
FX.a26_castle_dis = fade(600, 255, 0)
FX.a26_castle_dis_fast = FX.noalpha
FX.a26_click_dis = fade(200, 255, 0)

-- The back panel in the top left corner.
NODES.a26_back_main = group("a26_back_main", at(110, -70, 5), { image(nil, "img_a26_back_panel") })
h.button("a26_back", "small_button", 0, 0, 130, 44, "Back")
FX.a26_show_back = slide(900)
FX.a26_hide_back = slide(900)

-- The help after the second part.
NODES.a26_help = group("a26_help", at(512, 130, 10), { image(nil, "img_a26_help") })
NODES.nt_a26_help_text = text("nt_a26_help_text", "font_main",
	"Click a part of your castle to build it again in another look.\nMove the mouse for the Back button.\n\nClick to close.",
	at(0, 0, 1, 0.8), 520)

SOUNDS.a26_build = SOUNDS.snd_a26_build

-- The upgrade choice (27): a scroll with two framed variants, the mark on the chosen one, a
-- prompt and OK.
NODES.a27_scrool = group("a27_scrool", at(640, 370, 4), { image(nil, "img_a27_scroll") })
NODES.a27_slot_empty = image("a27_slot_empty", "img_a27_slot_empty", at(0, 0, 1))
NODES.a27_slot_select = image("a27_slot_select", "img_a27_slot_select", at(0, 0, 2))
NODES.nt_a18_upgrade_select_text = text("nt_a18_upgrade_select_text", "font_main",
	"Choose the look of your castle's new part", at(0, -150, 3, 0.85, ink), 460)
h.button_looks("a27_select", "font_main")
for n, x in ipairs({ -115, 115 }) do
	GUI["a27_select_" .. n] = {
		type = 1, name = "a27_select_" .. n, node_data = at(x, 10, 1), width = 150, height = 150, text = "",
		cover_sound = "menu_cover", up_sound = "menu_up",
		normal_visual = "a27_select_normal", cover_visual = "a27_select_hover", pressed_visual = "a27_select_pressed",
		normal_text = "a27_select_text", cover_text = "a27_select_text_hover", pressed_text = "a27_select_text_pressed",
		fx_normal_cover = "gui_fade_out", fx_txt_normal_cover = "gui_fade_out",
		fx_cover_cover = "gui_fade_in", fx_txt_cover_cover = "gui_fade_in",
		fx_normal_uncover = "gui_fade_in", fx_txt_normal_uncover = "gui_fade_in",
		fx_cover_uncover = "gui_fade_out", fx_txt_cover_uncover = "gui_fade_out",
	}
end
h.button("a27_ok", "small_button", 0, 150, 130, 44, "OK")
FX.a18_heromode_win2_app = {
	stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 }, color_a = ramp(0, 255, 0, 400), hscale = ramp(0.8, 1, 0, 500),
	vscale = ramp(0.8, 1, 0, 500),
}
FX.a18_heromode_win2_dis = fade(400, 255, 0)
