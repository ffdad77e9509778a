-- The mentor's tip window (8) and the game help (44): the mentor, the tip panel with its ok
-- button, every tip's words, the arrows and the chain demonstration; the help's dark scroll
-- with its tabs, arrows, counter and every page's title, picture and text.

local n = screen_nodes
local at, image, text, group, fade, ramp = n.at, n.image, n.text, n.group, n.fade, n.ramp
local small_button = n.small_button
local ink = { 255, 60, 35, 15 }

---------------------------------------------------------------------------------------------
-- Tip window (8)

NODES.a8_win = group("a8_win", at(512, 560), { image(nil, "img_a8_panel") })
NODES.a8_mentor = image("a8_mentor", "img_a8_mentor", at(-165, 0, 1))
small_button("a8_ok", 150, 80, "Ok")
for i, name in ipairs({ "lu", "l", "ld", "ru", "r", "rd", "u", "d" }) do
	NODES["a8_arrow2_" .. name] = image("a8_arrow2_" .. name, "img_a8_arrow_" .. name, at(0, 0))
end
FX.win_tip_app = {
	stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 },
	color_a = ramp(0, 255, 0, 200), hscale = ramp(0.8, 1, 0, 300), vscale = ramp(0.8, 1, 0, 300),
}
FX.win_tip_dis = {
	stopflags = 1, lifetime = 250, pos = { 0, 0, 0, 0 },
	color_a = ramp(255, 0, 0, 250), hscale = ramp(1, 0.9, 0, 250), vscale = ramp(1, 0.9, 0, 250),
}
FX.a8_arrow_app = fade(300, 0, 255)
FX.a8_arrow_dis = fade(250, 255, 0)
SOUNDS.a8_tip = SOUNDS.snd_chime

-- The chain tip's demonstration under its words: three stones light up one after another.
NODES.a8_chain_demo = group("a8_chain_demo", at(-10, 62, 1), {
	image(nil, "img_chip_plain_0", at(-50, 0, 0, 0.6)),
	image(nil, "img_chip_plain_0", at(0, 0, 0, 0.6)),
	image(nil, "img_chip_plain_0", at(50, 0, 0, 0.6)),
})
FX.a8_chain_demo_loop = {
	stopflags = 1, lifetime = 1500, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 90, 90, 500, 255, 255, 1200, 255, 255, 1500, 90, 90 } },
}

-- The words of each tip, beside the mentor and above the ok button.
local tip_texts = {
	TIP_G_CHAIN = "Join three or more alike stones side by side: drag across them, then let go.",
	TIP_G_ETILE_1 = "This stone stands on a tile. Make a chain over it to break the tile.",
	TIP_G_ETILE_2 = "Some tiles take several chains. Each chain over one wears it down.",
	TIP_G_ETILE_3 = "Only one tile is left! Find it and make a chain over it.",
	TIP_G_ETILE_4 = "Tiles far away? Long chains and bonuses reach them.",
	TIP_G_CLOUD = "A cloud hides a cell. Make a chain beside it to blow the cloud away.",
	TIP_G_COIN = "A coin! Take it into a chain to collect it.",
	TIP_G_H01_GER_INFO = "Your hero fills up as you chain stones of his colour. Then click him!",
	TIP_G_H01_GER_RANK = "Your hero has risen in rank: his power is stronger now.",
	TIP_G_OBJECT = "Bring the relic down: clear the stones below its parts.",
	TIP_G_LIGHTNING = "A lightning bonus! Take it into a chain to strike a whole row.",
	TIP_G_MONOLITH = "Stone blocks stand still. Chains beside them crack them open.",
	TIP_G_TILE = "Gold tiles give gold when a chain crosses them.",
	TIP_G_TILE_LITTLE1 = "Only a few tiles are left: chain across them to finish.",
	TIP_G_TILE_LITTLE2 = "Just one tile is left! Find it and chain across it.",
	TIP_G_LOCK = "A locked stone cannot move. Chain it to break the lock.",
	TIP_G_GEM = "Gems fall to the bottom row. Clear the way to collect them.",
	TIP_G_2TASK = "This level has two tasks. Both are shown on the left.",
	TIP_G_SEAL = "A seal guards the board. Break the stones around it.",
	TIP_G_MONOSIGN = "A sign counts down. Clear it before it reaches zero.",
	TIP_G_MONOSIGN2 = "Each chain you make brings the signs one step down.",
	TIP_G_TRIGGER_APP = "A trigger stone! Chain it to set off its power.",
	TIP_G_TRIGGER_APP_ACTION = "Every trigger is gone. Well done!",
	TIP_G_MONOOBJ = "This block hides part of a relic. Crack it to free the part.",
	TIP_G_TASK_MONOLITH = "Crack every stone block to finish this task.",
	TIP_G_BOMB = "A bomb clears the cells around it when you chain it.",
	TIP_G_TRIGGER_ADD_ACTION = "The triggers are gone. Now finish your tasks.",
	TIP_G_BATTLE_INFO = "A battle! Fill up your heroes and strike the monster.",
	TIP_G_BATTLE_SWORD = "Chain swords to hit the monster hard.",
	TIP_G_H02_THE_INFO = "A second hero joins you. Each hero has a power of his own.",
	TIP_G_H02_THE_RANK = "Your second hero has risen in rank.",
	TIP_G_TASK_HERO = "Use your hero's power to finish this task.",
	TIP_G_CHEST = "A chest! Bring it down to the bottom row to open it.",
	TIP_G_TASK_CHEST = "Open the chests to finish this task.",
	TIP_G_BLACKCHIP = "Black stones join no chain. Blast them away with bonuses.",
	TIP_G_BONUSLEVEL_1 = "A bonus level: open as many chests as you can in time.",
	TIP_G_BONUSLEVEL_2 = "Every chest holds gold. Be quick!",
	TIP_G_MEGAMONO = "A great block takes many hits. Keep chaining beside it.",
	TIP_G_TRIGGER_DESTROY_ACTION = "Every trigger block is broken.",
	TIP_G_PHOENIX = "The phoenix rises from its ashes. Chain it twice.",
	TIP_G_TASK_PHOENIX = "Catch the phoenix to finish this task.",
	TIP_G_EYE = "The eye shows you a good chain when you are stuck.",
	TIP_G_H03_PER_INFO = "A third hero joins you with a new power.",
	TIP_G_H03_PER_RANK = "Your third hero has risen in rank.",
	TIP_G_MEGABOMB = "A great bomb clears a wide ring of cells.",
	TIP_G_MEDUZA = "Medusa turns stones to stone! Strike her with the sword.",
	TIP_G_MEDUZA2 = "Keep Medusa from spreading: chain right beside her.",
	TIP_G_DOOR = "A door shuts a path. Find its key.",
	TIP_G_KEY = "The key opens a door. Bring it down to the door.",
	TIP_G_H04_BEL_INFO = "A fourth hero joins you.",
	TIP_G_H04_BEL_RANK = "Your fourth hero has risen in rank.",
	TIP_G_AIDSTONE = "Aid stones help you: chain them for a boost.",
	TIP_G_AIDSTONE_DOWN = "Bring the aid stone down to the bottom row.",
	TIP_G_H05_HER_INFO = "Heracles joins you: his strength breaks blocks.",
	TIP_G_H05_HER_RANK = "Heracles has risen in rank.",
	TIP_G_H05_HER_LOCK = "Heracles breaks locks too.",
	TIP_G_H06_ODY_INFO = "Odysseus joins you with a clever power.",
	TIP_G_H06_ODY_RANK = "Odysseus has risen in rank.",
	TIP_G_H07_JAS_INFO = "Jason joins you with his power.",
	TIP_G_H07_JAS_RANK = "Jason has risen in rank.",
	TIP_G_LAUREAL = "Castle levels earn laurels. Win them to rebuild the castle.",
	TIP_G_PUZZLE_INFO = "A puzzle: you have only a few turns. Think before each chain!",
	TIP_G_TIMER = "Time is running out! Watch the vessel of time.",
	TIP_G_TRIGGER_REMINDER = "Do not forget the triggers: chain them.",
	TIP_G_TASKS_REMINDER = "Time is short, and this task still waits.",
	TIP_G_VIEW = "Press View in the menu to see the whole picture behind the board.",
	TIP_G_TELEPORT = "Stones that enter a portal come out of the other one.",
	TIP_G_TASK_CHIP = "Collect stones of this colour to finish the task.",
	TIP_G_TASK_AIDSTONE = "Bring down the aid stones to finish this task.",
	TIP_G_TASK_COIN = "Collect coins to finish this task.",
}
for key, words in pairs(tip_texts) do
	NODES["a8_text_" .. key] = text("a8_text_" .. key, "font_main", words, at(60, -30, 1, 1, ink), 300)
end

---------------------------------------------------------------------------------------------
-- Game help (44)

NODES.win_scrool_2_dark = group("win_scrool_2_dark", at(512, 50), { image(nil, "img_a44_scroll") })
NODES.a44_win_logo = group("a44_win_logo", at(140, -255, 3), {
	image(nil, "img_a44_logo", at(0, 0, 0, 0.65)),
})
NODES.a44_active = image("a44_active", "img_a44_tab_mark", at(0, 0, 2))
FX.a44_active_app = fade(300, 0, 255)
small_button("a44_mode_1", -280, -255, "Modes")
small_button("a44_mode_2", -140, -255, "Board")
small_button("a44_mode_3", 0, -255, "Heroes")
small_button("a44_ok", 280, -255, "Close")
small_button("a44_prev", -250, 265, "Back")
small_button("a44_next", 250, 265, "Next")
NODES.nt_a44_counter = text("nt_a44_counter", "font_main", "", at(0, 265, 1, 1, { 255, 250, 235, 190 }))
NODES.nt_a44_no_pages = text("nt_a44_no_pages", "font_main",
	"Nothing here yet: these pages open as you meet their subjects.", at(0, 0, 1, 1, ink), 500)
texts = texts or {}
texts.a44_gamehelp = { counter = "Page %1% of %2%" }

-- Every page: its title over a picture on the left and the words on the right.
local pages = {
	mode_common = { "How to play", "img_chip_plain_0",
		"Join three or more alike stones into a chain. Each level lists its tasks down the left side: finish them all to win." },
	mode_weapon = { "Weapon levels", "img_sword",
		"Break the tiles under the weapon's parts to bring each part home." },
	mode_crash = { "Crash levels", "img_bomb", "Crash the picture apart, piece by piece, before time runs out." },
	mode_gold = { "Gold levels", "img_coin", "Chain over the tiles to turn them to gold. Clear every tile to win." },
	mode_battle = { "Battles", "img_monster_1", "Fill up your heroes and strike the monster until it falls." },
	mode_bonus = { "Bonus levels", "img_chest", "Open as many chests as you can before time runs out." },
	mode_puzzle = { "Puzzles", "img_chip_plain_2", "You have only a few turns. Plan each chain: every move counts!" },
	el_coin = { "Coins", "img_coin", "Take a coin into a chain to collect it." },
	el_lightning = { "Lightning", "img_bonus_0", "A lightning bonus in a chain strikes a whole row." },
	el_bomb = { "Bombs", "img_bomb", "A bomb in a chain clears the cells around it." },
	el_tile = { "Tiles", "img_tile_1", "Chains over tiles break them. Some tiles need several chains." },
	el_chest = { "Chests", "img_chest", "Bring a chest to the bottom row to open it." },
	el_sword = { "Weapon parts", "img_sword", "Weapon parts come down as you clear the stones below them." },
	el_cloud = { "Clouds", "img_cloud_1", "A cloud hides a cell. A chain beside it blows it away." },
	el_monolith = { "Stone blocks", "img_monolith_0", "Blocks stand still. Chains beside them crack them." },
	el_teleport = { "Portals", "img_port_exit", "Stones that enter a portal come out of the other one." },
	el_trigger = { "Triggers", "img_sign", "Chain a trigger stone to set off its power." },
	el_monosign = { "Signs", "img_monolith_sign", "A sign counts down with every chain. Clear it in time." },
	el_gem = { "Gems", "img_gem", "Gems fall to the bottom row: clear their way to collect them." },
	hero_h01_ger = { "Hermes", "img_chip_plain_1", "Hermes fills up as you chain red stones. Click him: pairs of chips fly into each other's places." },
	hero_h02_the = { "Theseus", "img_chip_plain_2", "Theseus fills up with blue stones. Click him, then the board: his fire strikes the cells lit around the pointer." },
	hero_h03_per = { "Perseus", "img_chip_plain_3", "Perseus fills up with green stones. Click him: his arrows strike the cells your tasks need." },
	hero_h04_bel = { "Bellerophon", "img_chip_plain_4", "Bellerophon fills up with red stones. Click him: he smashes the stones on the board." },
	hero_h05_her = { "Heracles", "img_chip_plain_5", "Heracles fills up with purple stones. Click him: he wears down stone blocks, then breaks locks." },
	hero_h06_ody = { "Odysseus", "img_chip_plain_6", "Odysseus fills up with yellow stones. Click him: coins rain onto the board." },
	hero_h07_jas = { "Jason", "img_chip_plain_7", "Jason fills up with green stones. Click him: stones, or else black chips, turn into bombs." },
}
for topic, page in pairs(pages) do
	NODES["a44_title_" .. topic] = text("a44_title_" .. topic, "font_title", page[1], at(0, -170, 1, 1, ink), 640)
	NODES["a44_pic_" .. topic] = image("a44_pic_" .. topic, page[2], at(-210, 20, 1, 1.2))
	NODES["a44_text_" .. topic] = text("a44_text_" .. topic, "font_main", page[3], at(110, 20, 1, 1, ink), 400)
end
