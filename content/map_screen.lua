-- The map (3): the menu and play panels, the four task slots with their bars, icons, covers
-- and completion overlays, the gain text and the slots' effects, and the task info window
-- with the task givers' faces. Its art is in resource group "3".

-- The node helpers of the menu screens (menu_screens.lua).
local h = screen_nodes
local at, image, text, group, fade, slide, button = h.at, h.image, h.text, h.group, h.fade, h.slide, h.button
local function ramp(from, to, ms) return h.ramp(from, to, 0, ms) end

-- Swells from one scale to another while it fades out.
local function burst(ms, from_scale, to_scale)
	return {
		stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
		color_a = { data = { 0, 255, 255, ms * 0.4, 255, 255, ms, 0, 0 } },
		hscale = ramp(from_scale, to_scale, ms), vscale = ramp(from_scale, to_scale, ms),
	}
end
-- The land layer's effects swell and fade alike.
h.burst = burst

---------------------------------------------------------------------------------------------
-- Panels and their buttons

NODES.a3_menu_main = group("a3_menu_main", at(100, 720), { image(nil, "img_a3_menu_panel") })
NODES.a3_play_main = group("a3_play_main", at(900, 690), { image(nil, "img_a3_play_panel") })

h.button_looks("a3_play", "font_title")
button("a3_menu", "small_button", 0, 0, 130, 44, "Menu")
button("a3_play", "a3_play", 0, 0, 200, 70, "Play", "menu_play_cover", "menu_play_up")
button("a30_ok_s1", "small_button", 150, 105, 130, 44, "OK")

for _, panel in ipairs({ "menu", "play" }) do
	FX["a3_show_" .. panel] = slide(1400)
	FX["a3_hide_" .. panel] = slide(1400)
end

---------------------------------------------------------------------------------------------
-- Task slots: a framed slot with the bar's trough, the bar cut to the progress from the
-- left, the task's icon, a green completion frame and a light hover cover.

for i = 1, 4 do
	NODES["a3_res_slot_" .. i] = group("a3_res_slot_" .. i, at(0, 0), { image(nil, "img_a3_slot") })
	NODES["a3_res_slot_complete_" .. i] = image("a3_res_slot_complete_" .. i, "img_a3_slot_complete", at(0, 0, 1))
end
NODES.a3_res_slot_cover = image("a3_res_slot_cover", "img_a3_slot_cover", at(0, 0, 3))
NODES.a3_res_progress = image("a3_res_progress", "img_a3_progress", at(-22, 18, 1))

for _, kind in ipairs({ "gold", "weapon", "laureal", "mg1", "mg2", "mg3", "mg4", "mg5", "mg6", "mg7",
	"object_1", "object_2", "object_3", "object_4", "object_5", "object_6", "object_7" }) do
	NODES["g_int_task_icon_" .. kind] = image("g_int_task_icon_" .. kind, "img_a3_icon_" .. kind)
end

FX.a3_show_res_slot = slide(900)
FX.a3_hide_res_slot = slide(900)
FX.a3_move_res_slot = slide(700)
FX.a3_res_completed_app = burst(600, 1.3, 1)
FX.a3_res_completed_app.color_a = ramp(0, 255, 600)
FX.g_int_task_cover = fade(200, 0, 255)
FX.g_int_task_uncover = fade(200, 255, 0)

-- The gain: "+n" over the slot, with stars, and a glow over the slot.
NODES.nt_a3_add_res_rom = text("nt_a3_add_res_rom", "font_title", "", at(0, 0, 5, 1, { 255, 255, 230, 120 }))
NODES.a3_addfx_stars = image("a3_addfx_stars", "img_a3_star", at(0, 0, 4))
NODES.a3_addfx_scrool = image("a3_addfx_scrool", "img_a3_ring", at(0, 0, 4))
FX.a3_add_res_rom = burst(1500, 0.8, 1.4)
FX.a3_res_addfx_scrool_main = burst(800, 0.6, 1.3)

NODES.a3_res_complete_fx = image("a3_res_complete_fx", "img_a3_star", at(0, 0, 4))
FX.a3_res_complete_fx = burst(900, 0.5, 2.2)
NODES.a3_res_slot_new_fx = image("a3_res_slot_new_fx", "img_a3_ring", at(0, 0, 4))
FX.a3_res_slot_new_fx = burst(700, 0.4, 1.6)
NODES.a3_res_slot_dis_fx = image("a3_res_slot_dis_fx", "img_a3_ring", at(0, 0, 4))
FX.a3_res_slot_dis_fx = burst(500, 1.2, 0.4)

---------------------------------------------------------------------------------------------
-- The task info window: the giver's face, name and words.

NODES.a30_dwin_s1 = group("a30_dwin_s1", at(512, 384), { image(nil, "img_a3_info_window") })
NODES.nt_a3_resinfo_title = text("nt_a3_resinfo_title", "font_title", "", at(70, -100, 1, 0.8))
NODES.nt_a3_resinfo_text = text("nt_a3_resinfo_text", "font_main", "", at(70, -5, 1), 300)
for _, pers in ipairs({ "elder", "smith", "healer" }) do
	NODES["a30_face_" .. pers] = image("a30_face_" .. pers, "img_a30_face_" .. pers, at(-165, 0, 1))
end
FX.a30_win_app = burst(300, 0.7, 1)
FX.a30_win_app.color_a = ramp(0, 255, 250)
FX.a30_win_dis = fade(300, 255, 0)

---------------------------------------------------------------------------------------------
-- Hover windows over the panels

NODES.a3_info_play_text = text("a3_info_play_text", "font_main", "Play the chapter's next level",
	at(0, 0, 1, 0.6), 400)
NODES.a3_info_menu_text = text("a3_info_menu_text", "font_main", "Back to the main menu", at(0, 0, 1, 0.6), 400)

-- The map's music, and the slots' hover and gain sounds.
SOUNDS.music_map = SOUNDS.mus_theme
SOUNDS.g_task_cover = { "sfx\\hover.wav", 0, false, 70 }
SOUNDS.g_task_open = { "sfx\\chime.wav", 0, false, 80 }

-- The task givers' names and what each map task asks for.
texts = texts or {}
texts.pers_names = {
	elder = "Elder Maren",
	smith = "Torvald the Smith",
	healer = "Ilse the Healer",
}
texts.a3_map = { resinfo = {
	c1_herbs = "The storm has torn up my garden. Bring me healing herbs from the levels of the valley.",
	c1_more_herbs = "The village needs more herbs than one garden gives. Keep gathering them.",
	c1_gold = "Gold will buy the timber to mend the bridge.",
	c1_relic = "An old relic lies hidden somewhere in the valley. Find it for me.",
	c1_bonus = "The chests of the bonus level hold bright gems. Bring me as many as you can.",
	c2_ore = "My forge is cold. Bring me ore from the hills, and I will forge again.",
	c2_shards = "The old mosaic lies broken in the grass. Put its shards together for me.",
	c2_herbs = "The mermaids' songs have made the shepherds ill. Gather herbs to heal them.",
	c2_gold = "The mountain road needs new bridges. Gold will pay the builders.",
	c2_treasury = "Fill the hill folk's treasury, and their villages will stand again.",
	c3_blade = "A blade that fire cannot melt lies hidden on the lava shore. Find it.",
	c3_herbs = "Burns heal slowly here. Bring me herbs from the fire coast.",
	c3_more_herbs = "The dark woods make the folk sick. We need more herbs still.",
	c3_balm = "With enough herbs I can brew a balm to guard us from the dragon's fire.",
	c4_bow = "An old bow waits somewhere by the river bank. Bring it to me.",
	c4_herbs = "The shades of the underworld are cold. Herbs will warm the living.",
	c4_more_herbs = "The ferryman asks for herbs to take us across. Gather more.",
	c4_balm = "A balm of many herbs will keep the ghosts away from the far gate.",
	c5_anchor = "The boat has lost its anchor. Find a new one among the islands.",
	c5_gold = "The lighthouse lies in ruins. Gold will buy stone to build it again.",
	c5_herbs = "The sailors are weak from the long voyage. Bring me herbs.",
	c5_treasury = "Fill the islands' treasury, and their harbours will open again.",
	c5_more_herbs = "The hydra's bites are poisoned. We need many more herbs.",
	c6_plough = "The field lies wild. Find the old plough, and the bulls can work it.",
	c6_gold = "Gold will buy seed for the ploughed field.",
	c6_herbs = "The meadow's herds are sick. Bring herbs for them.",
	c6_treasury = "The warriors of the pass want gold before they let us through.",
	c6_more_herbs = "The serene forest's sleep spreads. More herbs will keep us awake.",
	c7_spear = "Prometheus's spear lies on the island of the moon. Find it.",
	c7_gold = "The sun's temple needs gold to shine once more.",
	c7_herbs = "The climb to Kronos is long. Bring herbs for the way.",
	c7_treasury = "The last gate opens only to a full treasury.",
	c7_more_herbs = "Herbs, and more herbs: before Kronos, every one counts.",
} }
