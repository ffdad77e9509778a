-- What the stand-in screens show until the real ones are built: their name and what leads
-- on, over the backdrop.

local white = { 255, 255, 255, 255 }
local function at(x, y, z)
	return { x = x, y = y, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = white }
end
local function title(id, y)
	return { type = 4, id = id, layer = 0, node_data = at(512, y, 1), font = "font_title", h_al = 1, v_al = 1,
	         max_width = 0, text = "" }
end
local function note(id, y)
	return { type = 4, id = id, layer = 0, node_data = at(512, y, 1), font = "font_main", h_al = 1, v_al = 1,
	         max_width = 760, text = "" }
end

NODES.standin_backdrop = { type = 1, id = "standin_backdrop", image = "img_backdrop", layer = 0, node_data = at(0, 0) }
NODES.standin_screen_title = title("standin_screen_title", 90)
NODES.standin_screen_note = note("standin_screen_note", 160)

-- The level's own art: the board's stand-in cell in group "100", loaded while a level runs,
-- and the interface's in group "102".
TEXTURES.tex_level_cell = { file = "gfx\\standin_cell.png", group = "100" }
IMAGES.img_level_cell = {
	tex = "tex_level_cell", x = 0, y = 0, w = 70, h = 62, hot_spot = { 35, 31 },
	frames = 1, blend_mode = 2, name = "img_level_cell",
}
TEXTURES.tex_level_interface = { file = "gfx\\panel.png", group = "102" }
