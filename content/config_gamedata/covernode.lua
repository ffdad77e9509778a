-- Hover windows: covernodes[group][entry] names the zone, the content node and the window;
-- windows[win] gives the frame and its offset from the cursor for each screen quarter;
-- managers[name] lists the {group, entry} pairs a screen's manager holds.

covernodes = {
	a3_map_info = {
		default_ttime = 700,
		default_win = "win_cover_sample",
		default_intersect_group = "a3_map",
		default_fx_app = "fx_cover_app",
		default_fx_dis = "fx_cover_dis",
		sound_app_name = "snd_hover",
		sound_dis_name = "snd_whoosh",
		play = { intersect = "a3_play_zone", node = "a3_info_play_text" },
		menu = { intersect = "a3_menu_zone", node = "a3_info_menu_text" },
	},
	a13_sample = {
		default_ttime = 500,
		default_win = "win_cover_sample",
		default_intersect_group = "a13_sample",
		default_fx_app = "fx_cover_app",
		default_fx_dis = "fx_cover_dis",
		sound_app_name = "snd_hover",
		sound_dis_name = "snd_whoosh",
		test_picture = { intersect = "test_picture", node = "cover_sample_text" },
	},
}

-- The task slots' hover windows: one entry per cover word, each naming its text node
-- (task_panel.lua); the slot sets the zone ("g_int", "task_slot_1" to "4").
-- A level panel's covers: the sample window over a zone of "g_int", after `ttime` ms.
local function panel_covers(ttime)
	return {
		default_ttime = ttime,
		default_win = "win_cover_sample",
		default_intersect_group = "g_int",
		default_fx_app = "fx_cover_app",
		default_fx_dis = "fx_cover_dis",
		sound_app_name = "snd_hover",
		sound_dis_name = "snd_whoosh",
	}
end
covernodes.g_task = panel_covers(400)
local task_cover_words = { "tile", "gem", "star", "crash", "monolith", "chest", "phoenix", "coin", "stone", "bomb",
	"combo", "score", "gold", "meduza", "cloud", "weapon", "weapon_start" }
for chapter = 1, 7 do task_cover_words[#task_cover_words + 1] = "object_" .. chapter end
for colour = 1, 16 do task_cover_words[#task_cover_words + 1] = "chip_" .. colour end
for _, hero in ipairs({ "h01_ger", "h02_the", "h03_per", "h04_bel", "h05_her", "h06_ody", "h07_jas", "h08_zeu", "h09_pla" }) do
	task_cover_words[#task_cover_words + 1] = "hero_" .. hero
end
for _, word in ipairs(task_cover_words) do
	covernodes.g_task[word] = { node = "g_task_cover_" .. word }
end

-- The frame's centre lies away from the cursor, towards the middle of the screen.
windows = {
	win_cover_sample = {
		node = {
			left_up = "cover_sample_frame",
			right_up = "cover_sample_frame",
			right_down = "cover_sample_frame",
			left_down = "cover_sample_frame",
		},
		hotspot = {
			left_up = { 170, 80 },
			right_up = { -170, 80 },
			right_down = { -170, -80 },
			left_down = { 170, -80 },
		},
	},
}

-- The castle level map's covers: the build button open or closed, the coins, and each locked
-- level button.
covernodes.a18_extra = {
	default_ttime = 600,
	default_win = "win_cover_sample",
	default_intersect_group = "a18_extra",
	default_fx_app = "fx_cover_app",
	default_fx_dis = "fx_cover_dis",
	sound_app_name = "snd_hover",
	sound_dis_name = "snd_whoosh",
	button_build_yes = { intersect = "button_build", node = "a18_cover_build_yes" },
	button_build_no = { intersect = "button_build", node = "a18_cover_build_no" },
	coins = { intersect = "coins", node = "a18_cover_coins" },
}
local castle_covers = { { "a18_extra", "button_build_yes" }, { "a18_extra", "button_build_no" }, { "a18_extra", "coins" } }
for i = 1, 30 do
	local entry = string.format("pack_level_%02d", i)
	covernodes.a18_extra[entry] = { intersect = entry, node = "a18_cover_locked" }
	castle_covers[#castle_covers + 1] = { "a18_extra", entry }
end

managers = {
	a3_map_info = { { "a3_map_info", "play" }, { "a3_map_info", "menu" } },
	a18_extra = castle_covers,
	a13_sample = { { "a13_sample", "test_picture" } },
}

-- The level interface's hover covers per variant; none of them holds a cover yet.
for _, name in ipairs({ "castle_normal_timed", "castle_normal_relax", "castle_puzzle", "normal_timed", "normal_relax",
	"bonus", "puzzle", "weapon_start_timed", "weapon_start_relax", "weapon_timed", "weapon_relax", "crash_timed",
	"crash_relax", "battle" }) do
	managers["g_interface_" .. name] = {}
end
for chapter = 1, 7 do
	managers["g_interface_object_timed_" .. chapter] = {}
	managers["g_interface_object_relax_" .. chapter] = {}
end

-- The heroes panel's hover windows: per hero one for each rank, one after a click at rank 0
-- and one when the power has nothing to strike; the slot sets the zone ("g_int",
-- "hero_slot_1" to "3"). Their texts are hero_panel.lua's.
covernodes.g_heroes = panel_covers(300)
managers.g_heroes = {}
-- The heroes that play in levels; a manager holds 50 covers.
for _, hero in ipairs({ "h02_the", "boreas", "h04_bel", "h05_her", "h06_ody", "h07_jas" }) do
	for _, word in ipairs({ "_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click", "_click_notarget" }) do
		covernodes.g_heroes[hero .. word] = { intersect = "hero_slot_1", node = "g_hero_cover_" .. hero .. word }
		managers.g_heroes[#managers.g_heroes + 1] = { "g_heroes", hero .. word }
	end
end

-- The trophy room's hover windows, one per trophy over its zone; the room fills them.
covernodes.a25_treasures = panel_covers(300)
covernodes.a25_treasures.default_win = "win_a25_trophy"
covernodes.a25_treasures.default_intersect_group = "a25_treasures"
managers.a25_treasures_trophies = {}
windows.win_a25_trophy = {
	node = { left_up = "a25_cover_frame", right_up = "a25_cover_frame", right_down = "a25_cover_frame",
		left_down = "a25_cover_frame" },
	hotspot = { left_up = { 190, 110 }, right_up = { -190, 110 }, right_down = { -190, -110 }, left_down = { 190, -110 } },
}
for _, name in ipairs({ "chip", "monolith", "tile", "gem", "chest", "coin", "nozeus", "bomb", "phoenix", "herorank",
	"hero", "puzzle" }) do
	covernodes.a25_treasures["trophy_" .. name] = { intersect = "trophy_" .. name, node = "empty" }
	managers.a25_treasures_trophies[#managers.a25_treasures_trophies + 1] = { "a25_treasures", "trophy_" .. name }
end
