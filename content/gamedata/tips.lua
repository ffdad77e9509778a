-- The mentor's tips (a8_tips) and the game help's pages (a44_gamehelp), in the game's state.
-- Each tip's words are its text node "a8_text_<key>" (tips_help.lua).

local keys = {
	"TIP_G_CHAIN", "TIP_G_ETILE_1", "TIP_G_ETILE_2", "TIP_G_ETILE_3", "TIP_G_ETILE_4", "TIP_G_CLOUD", "TIP_G_COIN",
	"TIP_G_H01_GER_INFO", "TIP_G_H01_GER_RANK", "TIP_G_OBJECT", "TIP_G_LIGHTNING", "TIP_G_MONOLITH", "TIP_G_TILE",
	"TIP_G_TILE_LITTLE1", "TIP_G_TILE_LITTLE2", "TIP_G_LOCK", "TIP_G_GEM", "TIP_G_2TASK", "TIP_G_SEAL",
	"TIP_G_MONOSIGN", "TIP_G_MONOSIGN2", "TIP_G_TRIGGER_APP", "TIP_G_TRIGGER_APP_ACTION", "TIP_G_MONOOBJ",
	"TIP_G_TASK_MONOLITH", "TIP_G_BOMB", "TIP_G_TRIGGER_ADD_ACTION", "TIP_G_BATTLE_INFO", "TIP_G_BATTLE_SWORD",
	"TIP_G_H02_THE_INFO", "TIP_G_H02_THE_RANK", "TIP_G_TASK_HERO", "TIP_G_CHEST", "TIP_G_TASK_CHEST",
	"TIP_G_BLACKCHIP", "TIP_G_BONUSLEVEL_1", "TIP_G_BONUSLEVEL_2", "TIP_G_MEGAMONO", "TIP_G_TRIGGER_DESTROY_ACTION",
	"TIP_G_PHOENIX", "TIP_G_TASK_PHOENIX", "TIP_G_EYE", "TIP_G_H03_PER_INFO", "TIP_G_H03_PER_RANK",
	"TIP_G_MEGABOMB", "TIP_G_MEDUZA", "TIP_G_MEDUZA2", "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_H04_BEL_INFO",
	"TIP_G_H04_BEL_RANK", "TIP_G_AIDSTONE", "TIP_G_AIDSTONE_DOWN", "TIP_G_H05_HER_INFO", "TIP_G_H05_HER_RANK",
	"TIP_G_H05_HER_LOCK", "TIP_G_H06_ODY_INFO", "TIP_G_H06_ODY_RANK", "TIP_G_H07_JAS_INFO", "TIP_G_H07_JAS_RANK",
	"TIP_G_LAUREAL", "TIP_G_PUZZLE_INFO", "TIP_G_TIMER", "TIP_G_TRIGGER_REMINDER", "TIP_G_TASKS_REMINDER",
	"TIP_G_VIEW", "TIP_G_TELEPORT", "TIP_G_TASK_CHIP", "TIP_G_TASK_AIDSTONE", "TIP_G_TASK_COIN",
}

-- Tips that point at a cell or a task slot, with the point used when the manager finds none:
-- cells at the board's middle, tasks at the task row.
local board_point, task_point = { 512, 300 }, { 512, 120 }
local pointed = {
	TIP_G_ETILE_1 = board_point, TIP_G_ETILE_2 = board_point, TIP_G_ETILE_4 = board_point, TIP_G_COIN = board_point,
	TIP_G_LIGHTNING = board_point, TIP_G_TILE = board_point, TIP_G_TILE_LITTLE1 = board_point,
	TIP_G_TILE_LITTLE2 = board_point, TIP_G_TRIGGER_REMINDER = board_point, TIP_G_TASKS_REMINDER = task_point,
	TIP_G_TASK_MONOLITH = task_point, TIP_G_TASK_HERO = task_point, TIP_G_TASK_CHEST = task_point,
	TIP_G_TASK_PHOENIX = task_point, TIP_G_TASK_CHIP = task_point, TIP_G_TASK_AIDSTONE = task_point,
	TIP_G_TASK_COIN = task_point,
}

-- Where the window stands when it points at nothing: low on the screen, clear of the task row.
local window_place = { 512, 560 }
-- The window's centre from the arrow's point, by direction (up-left, left, down-left,
-- up-right, right, down-right, up, down): the window lies on the far side of the arrow.
local arrow_dpos = {
	{ 260, 170 }, { 310, 0 }, { 260, -170 }, { -260, 170 }, { -310, 0 }, { -260, -170 }, { 0, 190 }, { 0, -190 },
}

a8_tips = {
	common = {
		is_close_by_click = true,
		close_by_click_time = 1000,
		win = {
			a8_ok = { win_node = "a8_win", mentor_pos = { -165, 0 }, button_ok = "a8_ok", arrow_dpos = arrow_dpos },
		},
	},
}
for _, key in ipairs(keys) do
	local point = pointed[key]
	a8_tips[key] = {
		show_pause = 1000,
		win_name = "a8_ok",
		mentor_node = "a8_mentor",
		close_mode = 0,
		data_node = "a8_text_" .. key,
		add_node = { "empty", "" },
		arrow_mode = point and 1 or 0,
		pos_win = window_place,
		pos_arrows = { point or window_place },
	}
end
-- The first tip shows even with tips switched off, soon after the board is ready, and shows a
-- chain being drawn over and over.
a8_tips.TIP_G_CHAIN.is_not_off = true
a8_tips.TIP_G_CHAIN.show_pause = 500
a8_tips.TIP_G_CHAIN.add_node = { "a8_chain_demo", "a8_chain_demo_loop" }

-- The help's three tabs: the seven modes in topic order, the board's elements, the heroes.
-- Each page opens at the start of the level named beside it, the first of the chapters in
-- playing order that holds its subject; the common page is open from the start (open_pages).
local function tab(rows)
	local t = { max_pages = #rows, order = {}, open_level = {} }
	for i, row in ipairs(rows) do
		t.order[i] = row[1]
		t.open_level[i] = row[2]
		t[row[1]] = { "a44_title_" .. row[1], "a44_pic_" .. row[1], "a44_text_" .. row[1] }
	end
	return t
end
a44_gamehelp = {
	open_pages = { "mode_common" },
	mode_1 = tab({
		{ "mode_common", "" }, { "mode_weapon", "level_1_01_weapon" }, { "mode_crash", "level_1_07_crash" },
		{ "mode_gold", "level_1_02_gold" }, { "mode_battle", "level_1_19_battle" }, { "mode_bonus", "level_1_06_bonus" },
		{ "mode_puzzle", "any_puzzle_level" },
	}),
	-- Chapter 1 brings the elements in one or two at a time: coins on the second level, then
	-- lightning, chests, clouds and monoliths, bombs, signs, ports and triggers; gems come in
	-- the second chapter.
	mode_2 = tab({
		{ "el_coin", "level_1_02_gold" }, { "el_lightning", "level_1_03_gold" }, { "el_bomb", "level_1_09_gold" },
		{ "el_tile", "level_1_01_weapon" }, { "el_chest", "level_1_04_object" }, { "el_sword", "level_1_01_weapon" },
		{ "el_cloud", "level_1_08_gold" }, { "el_monolith", "level_1_08_gold" }, { "el_teleport", "level_1_15_gold" },
		{ "el_trigger", "level_1_16_gold" }, { "el_monosign", "level_1_14_gold" }, { "el_gem", "level_2_05_gold" },
	}),
	-- Chapter 1's gold levels call the heroes in turn, Jason the fourth chapter's.
	mode_3 = tab({
		{ "hero_h01_ger", "level_1_02_gold" }, { "hero_h02_the", "level_1_16_gold" },
		{ "hero_h03_per", "level_1_10_gold" }, { "hero_h04_bel", "level_1_10_gold" },
		{ "hero_h05_her", "level_1_15_gold" }, { "hero_h06_ody", "level_1_09_gold" },
		{ "hero_h07_jas", "level_4_03_gold" },
	}),
}
