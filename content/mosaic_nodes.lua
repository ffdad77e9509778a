-- The mosaic game: per mosaic its part-stage and tile-stage nodes, the frames, covers and
-- selections of both grids, the dust, the tips, and the effects and sounds of both stages.

local white = { 255, 255, 255, 255 }
local function at(x, y, z, hscale, vscale, color)
	return { x = x, y = y, z = z or 0, angle = 0, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end
local function image(name, data) return { type = 1, image = name, layer = 0, node_data = data or at(0, 0) } end
local function text(font, value, data, max_width)
	return { type = 4, layer = 0, font = font, h_al = 1, v_al = 1, max_width = max_width or 0, text = value,
	         node_data = data or at(0, 0) }
end
local function group(id, data, children) return { type = 0, id = id, layer = 0, node_data = data, children = children } end
local function ramp(from, to, ms) return { data = { 0, from, from, ms, to, to } } end
local function fade(ms, from, to) return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 }, color_a = ramp(from, to, ms) } end
local function grow(ms, from, to)
	return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 }, hscale = ramp(from, to, ms), vscale = ramp(from, to, ms) }
end

-- The picture's centre and the grids: columns, rows, tile size.
local centre = { 512, 410 }
local grids = { { 5, 4, 110, 100 }, { 6, 5, 92, 80 } }
-- The part stage's parts: their centres in the 552 by 400 picture, from its top-left.
local part_centres = { { 115, 100 }, { 415, 110 }, { 145, 300 }, { 435, 310 } }

for number, grid in ipairs(grids) do
	local cols, rows, tile_w, tile_h = grid[1], grid[2], grid[3], grid[4]
	local size = cols .. "x" .. rows
	local parts_img, tiles_img = "img_p_mosaic_" .. (2 * number - 1), "img_p_mosaic_" .. (2 * number)
	local a, b = "p_mosaic_" .. number .. "_a_", "p_mosaic_" .. number .. "_b_"

	-- The part stage: the whole picture under dark slots, loose parts with their shadows, the
	-- parts as they sit in a slot, the texts and the glow of the finished stage.
	NODES[a .. "back"] = image(parts_img .. "_full", at(centre[1], centre[2]))
	for n = 1, 4 do
		local part = parts_img .. "_part_" .. n
		NODES[a .. "slot_0" .. n] = image("img_p_shadow", at(0, 0, 0, 150 / 12, 120 / 12, { 210, 255, 255, 255 }))
		NODES[a .. "part_0" .. n] = image(part, at(0, 0, 1))
		NODES[a .. "shadow_0" .. n] = image("img_p_shadow", at(0, 0, -1, 150 / 12, 120 / 12, { 90, 255, 255, 255 }))
		NODES[a .. "place_0" .. n] = image(part)
	end
	NODES[a .. "complete_1"] = text("font_title", "The picture is whole!", at(512, 160, 0, 1.2))
	NODES[a .. "complete_2"] = image("img_p_glow", at(0, 0, -1, 5, 3.6, { 120, 255, 245, 190 }))

	-- The tile stage: each tile's moving face (dimmed until home) and its open face, the whole
	-- picture for the win and the small one showing the goal.
	for r = 1, rows do
		for c = 1, cols do
			local tile = tiles_img .. "_tile_" .. r .. "_" .. c
			NODES[b .. "mosaic_part1_" .. r .. "_" .. c] = image(tile, at(0, 0, 0, 1, 1, { 255, 190, 190, 200 }))
			NODES[b .. "mosaic_part2_" .. r .. "_" .. c] = image(tile)
		end
	end
	NODES[b .. "mosaic_big"] = image(tiles_img .. "_full", at(centre[1], centre[2]))
	NODES[b .. "mosaic_small"] = group(b .. "mosaic_small", at(0, 0), {
		image("img_p_m_frame", at(0, 0, 0, 0.25)),
		image(tiles_img .. "_full", at(0, 0, 1, 0.23)),
	})
	NODES[b .. "complete_1"] = text("font_title", "The mosaic is whole!", at(512, 160, 0, 1.2))
	NODES[b .. "complete_2"] = image("img_p_glow", at(centre[1], centre[2], -1, 5, 3.6, { 120, 255, 245, 190 }))

	-- Per grid size: the frame of the whole game, the hover cover, the selection, and the flashes
	-- of a landing and of a tile coming home.
	NODES["p_m_back_" .. size] = image("img_p_m_frame", at(centre[1], centre[2]))
	NODES["p_m_part_cover_" .. size] = image("img_p_m_cover_" .. size, at(0, 0, 1))
	NODES["p_m_select_" .. size] = image("img_p_m_select_" .. size, at(0, 0, 2))
	NODES["p_m_mosaic_put_fx_" .. size] = image("img_p_m_cover_" .. size)
	NODES["p_m_mosaic_open_fx_" .. size] = image("img_p_glow", at(0, 0, 0, tile_w / 64, tile_h / 64, { 200, 255, 240, 170 }))
end

-- Shared by both mosaics: a part's flash in its slot and at its reveal, the dust raised with
-- the stone and the specks over the whole game.
NODES.p_m_put_fx = image("img_p_glow", at(0, 0, 0, 1.6, 1.3, { 200, 255, 240, 170 }))
NODES.p_ms_part_app = image("img_p_glow", at(0, 0, 0, 1.8, 1.5, { 220, 255, 250, 220 }))
NODES.p_m_stone_up_fx = image("img_p_glow", at(0, 210, 1, 6, 1.2, { 200, 150, 120, 80 }))
NODES.p_m_dust = image("img_p_m_dust", at(0, 0, 0, 4, 4))

-- The two tips: the panel is 560 by 290; the texts keep 40 pixels from its sides.
local function tip(id, title, line_1, line_2)
	NODES[id] = group(id, at(512, 384), {
		image("img_panel", at(0, 0, 0, 1.1, 0.75)),
		text("font_title", title, at(0, -92, 0, 0.8)),
		text("font_main", line_1, at(0, -22), 480),
		text("font_main", line_2, at(0, 58), 480),
	})
end
tip("p_mosaic_tip", "Four parts are missing!", "Click a part to pick it up, click again to put it into a slot.",
	"Each part has its own slot. Click to start.")
tip("p_mosaic_tip_2", "The tiles are mixed up!", "Click a tile, then another: the two change places.",
	"A tile in its place stays. Click to start.")

-- The part stage's effects.
FX.p_m_part_app = fade(400, 0, 255)
FX.p_m_part_app_fx = { stopflags = 1, lifetime = 600, pos = { 0, 0, 0, 0 },
	hscale = ramp(0.6, 1.6, 600), vscale = ramp(0.6, 1.6, 600), color_a = ramp(255, 0, 600) }
FX.p_m_place_cover = grow(150, 1, 1.06)
FX.p_m_place_uncover = grow(150, 1.06, 1)
FX.m_parts_dis = fade(800, 255, 0)
-- The stone rises slowly, then faster, and fades as it leaves.
FX.p_m_stone_up = {
	stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
	velocity = { data = { 0, 10, 10, 2000, 60, 60, 6000, 220, 220 } },
	color_a = { data = { 0, 255, 255, 5000, 255, 255, 8000, 0, 0 } },
}

-- The tile stage's effects.
FX.p_m_part_cover_app = fade(150, 0, 255)
FX.p_m_part_cover_dis = fade(150, 255, 0)
FX.p_m_select_app = fade(150, 0, 255)
FX.p_m_fly = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 500, 500 } } }
FX.p_m_part_open = fade(500, 0, 255)
FX.p_m_part_close = fade(500, 255, 0)
FX.p_m_big_app = fade(800, 0, 255)

-- The sounds, on the generated effects.
local function effects(file, volume, names)
	for _, name in ipairs(names) do SOUNDS[name] = { "sfx\\" .. file .. ".wav", 0, false, volume } end
end
effects("hover", 90, { "p_m_part_app" })
effects("menu_show", 90, { "p_m_stone_up" })
effects("click", 90, { "p_mosaic_take" })
effects("whoosh", 80, { "p_mosaic_fly" })
effects("chime", 90, { "p_mosaic_place" })
