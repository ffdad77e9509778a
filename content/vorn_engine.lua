-- Folders the game reads its data from.
dir_gamedata = "gamedata\\"
dir_leveldata = "leveldata\\"
shared_config_dir = "config_gamedata\\"

-- Descriptor tables of the engine; the resource scripts fill them.
NODES = {}
IMAGES = {}
TEXTURES = {}
FONTS = {}
CURSOR = {}
COUNTER = {}
SOUNDS = {}
FX = {}
PS = {}
GUI = {}
local gen_resources = loadfile("gen_resources.lua"); if gen_resources then gen_resources() end  -- tools/contentgen output, when present

-- A small node tree, a parent with two children: one nested, one named.
NODES.sample_leaf = {
	type = 1, id = "sample_leaf", image = "img_checkbox_on",
	node_data = { x = 64, y = 0, z = 1, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
-- The tree circles on the right for ever; its children follow it.
FX.fx_tree_circle = {
	stopflags = 1, lifetime = 2000, restarts = -1, pos = { 0, 0, 0, 0 },
	motion = { type = 2, data = { data = { 0, 0, 0, 2000, 360, 360 } } },
	velocity = { data = { 0, 150, 150 } },
}
NODES.sample_tree = {
	type = 1, id = "sample_tree", layer = 0, image = "img_gem", fx = "fx_tree_circle",
	node_data = { x = 860, y = 620, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	children = {
		{ type = 1, id = "sample_left", image = "img_checkbox_off",
		  node_data = { x = -64, y = 0, z = 1, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
		"sample_leaf",
	},
}

local fx_samples = loadfile("fx_samples.lua"); if fx_samples then fx_samples() end  -- sample effects and a node that runs one

-- Wrapped text in the main font, centred on the screen both ways.
NODES.sample_text = {
	type = 4, id = "sample_text", layer = 0,
	node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "font_main", h_al = 1, v_al = 1, max_width = 480, vivid_letters = true,
	text = "Draw chains of like chips with the mouse, free the lands from the storm and rebuild the castle, one level at a time.",
}

local shell_nodes = loadfile("shell_nodes.lua"); if shell_nodes then shell_nodes() end  -- border nodes and the frame-rate text
local texts_format_script = loadfile("texts_format.lua"); if texts_format_script then texts_format_script() end  -- number formats
local cover_samples = loadfile("cover_samples.lua"); if cover_samples then cover_samples() end  -- the sample hover window
local gui_samples = loadfile("gui_samples.lua"); if gui_samples then gui_samples() end  -- the sample GUI window
local transitions = loadfile("transitions.lua"); if transitions then transitions() end  -- the transitions' fades and cloud curtains
local staged_loading = loadfile("staged_loading.lua"); if staged_loading then staged_loading() end  -- rays, sound effects, shared groups
local menu_screens = loadfile("menu_screens.lua"); if menu_screens then menu_screens() end  -- logos, main menu, dialogs, pause
local map_screen = loadfile("map_screen.lua"); if map_screen then map_screen() end  -- the map's panels, task slots and info window
local trophies = loadfile("trophies.lua"); if trophies then trophies() end  -- the trophy popup and the trophy room
local temple = loadfile("temple.lua"); if temple then temple() end  -- the temple behind the main menu
local castle_map = loadfile("castle_map.lua"); if castle_map then castle_map() end  -- the castle level map's panels, buttons and heroes
local castle = loadfile("castle.lua"); if castle then castle() end  -- the castle, its parts and the upgrade choice
local story_reels = loadfile("story_reels.lua"); if story_reels then story_reels() end  -- the story reels' buttons, arrow, click prompts and texts
local lands = loadfile("lands.lua"); if lands then lands() end  -- the land layer's figure, level points and bubbles, and land f1
local player_screens = loadfile("player_screens.lua"); if player_screens then player_screens() end  -- profiles, name, difficulty, options, credits
local story_screens = loadfile("story_screens.lua"); if story_screens then story_screens() end  -- the intro comic, the hero presentation, the name cards
local level_windows = loadfile("level_windows.lua"); if level_windows then level_windows() end  -- question, level start, battle intro, failed, in-game menu, abort
local tips_help = loadfile("tips_help.lua"); if tips_help then tips_help() end  -- the tip window and the game help
local menu_texts = loadfile("menu_texts.lua"); if menu_texts then menu_texts() end  -- texts the menu screens format
local minigames = loadfile("minigames.lua"); if minigames then minigames() end  -- the mini-game screen and the crash game
local mosaic_nodes = loadfile("mosaic_nodes.lua"); if mosaic_nodes then mosaic_nodes() end  -- the mosaic game's pictures, tiles, tips, effects and sounds
local menu_extras = loadfile("menu_extras.lua"); if menu_extras then menu_extras() end  -- the gallery, view mode and the hidden window
local board_nodes = loadfile("board_nodes.lua"); if board_nodes then board_nodes() end  -- the board's cells, elements, borders, debris and their effects
local arrival_nodes = loadfile("arrival_nodes.lua"); if arrival_nodes then arrival_nodes() end  -- stones, chests, keys, doors and coins leaving or landing
local task_panel = loadfile("task_panel.lua"); if task_panel then task_panel() end  -- the level's task slots, their effects, sounds and texts
local hero_panel = loadfile("hero_panel.lua"); if hero_panel then hero_panel() end  -- the heroes panel and the heroes' powers on the board
local level_interface = loadfile("level_interface.lua"); if level_interface then level_interface() end  -- banner, end texts, win windows, fireworks
local timer_panel = loadfile("timer_panel.lua"); if timer_panel then timer_panel() end  -- the timer vessel, the resources panel, their effects, sounds and texts
local level_panels = loadfile("level_panels.lua"); if level_panels then level_panels() end  -- the top strip, the menu panel and the battle monster panel
local collect_flyouts = loadfile("collect_flyouts.lua"); if collect_flyouts then collect_flyouts() end  -- gold, parts and strikes flying into the panels, eye hints
local back_nodes = loadfile("back_nodes.lua"); if back_nodes then back_nodes() end  -- nodes and effects of the level backgrounds
local blast_nodes = loadfile("blast_nodes.lua"); if blast_nodes then blast_nodes() end  -- lightning rays, explosions and the bomb nodes
