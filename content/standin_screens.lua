-- What the stand-in screens show until the real ones are built.

-- The loading bar's fill on the logos screen.
IMAGES.img_loading_fill = {
	tex = "tex_backdrop", x = 805, y = 216, w = 110, h = 24, hot_spot = { 0, 0 },
	frames = 1, blend_mode = 2, name = "img_loading_fill",
}
-- The title of the stand-in main menu.
NODES.standin_main_menu_title = {
	type = 4, id = "standin_main_menu_title", layer = 0,
	node_data = { x = 512, y = 300, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "font_title", h_al = 1, v_al = 1, max_width = 0, text = "Main menu",
}
-- Under the full loading bar: how to go on to the main menu.
NODES.standin_logos_continue = {
	type = 4, id = "standin_logos_continue", layer = 0,
	node_data = { x = 512, y = 50, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "font_main", h_al = 1, v_al = 1, max_width = 0, text = "Press Space to go on",
}
-- The stand-in main menu's level picker: the level shown, Left and Right to change it.
NODES.standin_level_picker = {
	type = 4, id = "standin_level_picker", layer = 0,
	node_data = { x = 512, y = 400, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "font_main", h_al = 1, v_al = 1, max_width = 0, text = "",
}
-- The stand-in level screen: the level's name and its task totals at the top.
NODES.standin_level_name = {
	type = 4, id = "standin_level_name", layer = 0,
	node_data = { x = 512, y = 10, z = 0, angle = 0, hscale = 0.75, vscale = 0.75, color = { 255, 255, 255, 255 } },
	font = "font_main", h_al = 1, v_al = 1, max_width = 0, text = "",
}
NODES.standin_level_totals = {
	type = 4, id = "standin_level_totals", layer = 0,
	node_data = { x = 512, y = 750, z = 0, angle = 0, hscale = 0.7, vscale = 0.7, color = { 255, 255, 255, 255 } },
	font = "font_main", h_al = 1, v_al = 1, max_width = 1300, text = "",
}
