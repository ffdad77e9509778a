-- Hit zones: every group is a global table, every zone a set of rectangles {x, y, w, h},
-- circles {x, y, r} and polygons {n, x1, y1, ..., xn, yn}; sx, sy is the point that lands on
-- an origin when a zone follows a node.

-- The logos screen's test picture, 256 x 256 at (40, 40).
a13_sample = {
	test_picture = {
		nr = 1, nc = 0, np = 0, sx = 0, sy = 0,
		rect = { { 40, 40, 256, 256 } },
	},
}

-- The dialog frames' windows: a click outside its window's zone cancels a dialog.
menu = {
	win_medium = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 232, 194, 560, 380 } } },
	win_dialog = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 262, 234, 500, 300 } } },
	win_huge = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 112, 84, 800, 600 } } },
	win_scrool = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 212, 84, 600, 600 } } },
}

-- The main menu's temple: three hidden spots clicked in order open the hidden window (the
-- three clouds of the sky), and the sun is the teleport of the last chapter.
a2_mainmenu = {
	al_place_1 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 150, 130, 60, 50 } } },
	al_place_2 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 480, 95, 80, 35 } } },
	al_place_3 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 830, 180, 70, 60 } } },
	teleport = { nr = 0, nc = 1, np = 0, sx = 0, sy = 0, circ = { { 760, 430, 60 } } },
}

-- View mode: its panel as shown.
a31_view = {
	main = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 362, 663, 300, 90 } } },
}

-- The level's task slots: each slot where it shows (task_slot_N) and where it lies open,
-- drawn larger (task_full_N); g_interface places the slots.
g_int = {}
for n = 1, 4 do
	local y = 150 + (n - 1) * 76
	g_int["task_slot_" .. n] = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 15, y - 32, 220, 64 } } }
	g_int["task_full_" .. n] = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 35, y - 40, 270, 80 } } }
end

-- The hero slots where they show (g_interface's pos_show_hero_slot_N).
for n = 1, 3 do
	g_int["hero_slot_" .. n] = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 4, 470 + (n - 1) * 96 - 36, 72, 72 } } }
end

-- The map: the four places of the task row as shown, and the two panels under their hover
-- windows.
a3_map = {
	a3_slot_1 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 70, 14, 200, 96 } } },
	a3_slot_2 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 290, 14, 200, 96 } } },
	a3_slot_3 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 510, 14, 200, 96 } } },
	a3_slot_4 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 730, 14, 200, 96 } } },
	a3_play_zone = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 785, 635, 230, 110 } } },
	a3_menu_zone = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 0, 685, 200, 70 } } },
}

-- The crash game's parts: one zone per part node, around the origin of its container.
p_common = {}
for n = 1, 12 do
	p_common["p_crash_1_part_" .. (n < 10 and "0" or "") .. n] = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { -75, -65, 150, 130 } } }
end
-- The mosaics' parts, and one tile of each grid from its top-left corner.
for number = 1, 2 do
	for n = 1, 4 do
		p_common["p_mosaic_" .. number .. "_a_part_0" .. n] = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { -75, -60, 150, 120 } } }
	end
end
p_common.mosaic_part_5x4 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 0, 0, 110, 100 } } }
p_common.mosaic_part_6x5 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 0, 0, 92, 80 } } }
-- The land layer: the spot under the player figure, moved onto the figure's feet.
map = {
	a33_level_spot = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { -32, -84, 64, 96 } } },
}

-- The trophy room: each trophy with its star row, in the room's grid (gamedata/treasures.lua).
a25_treasures = {}
for i, name in ipairs({ "chip", "monolith", "tile", "gem", "chest", "coin", "nozeus", "bomb", "phoenix", "herorank",
	"hero", "puzzle" }) do
	local x, y = 170 + ((i - 1) % 4) * 228, 178 + math.floor((i - 1) / 4) * 206
	a25_treasures["trophy_" .. name] = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { x - 65, y - 72, 130, 170 } } }
end

-- The castle level map: its level buttons in the pack's grid as shown (a18_extra's pos_init
-- around the pack's centre, 512, 355), the build button and the coin text.
a18_extra = {
	button_build = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 207, 686, 210, 56 } } },
	coins = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 192, 642, 240, 32 } } },
}
for i = 1, 30 do
	local column, row = (i - 1) % 6, math.floor((i - 1) / 6)
	local x, y = 512 - 300 + column * 120, 355 - 190 + row * 95
	a18_extra[string.format("pack_level_%02d", i)] = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { x - 48, y - 42, 96, 84 } } }
end
-- The castle's parts as drawn (castle.lua): each part's zone, named by its intersect key.
local castle_parts = {
	castle_wall = { { 312, 415, 400, 145 } }, castle_gate = { { 440, 380, 144, 186 } },
	castle_tower = { { 238, 300, 124, 278 } }, castle_keep = { { 384, 175, 256, 295 } },
	castle_bridge = { { 428, 568, 168, 87 } }, castle_rampart = { { 232, 305, 560, 127 } },
	castle_tower2 = { { 662, 300, 124, 278 } }, castle_turrets = { { 366, 182, 68, 148 }, { 590, 182, 68, 148 } },
	castle_banner = { { 408, 426, 48, 106 }, { 568, 426, 48, 106 } }, castle_finish = { { 470, 80, 84, 92 } },
}
for name, rects in pairs(castle_parts) do
	a18_extra[name] = { nr = #rects, nc = 0, np = 0, sx = 0, sy = 0, rect = rects }
end
