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
-- The title of the stand-in trophy room, and what a player can do there.
NODES.standin_trophy_room_title = {
	type = 4, id = "standin_trophy_room_title", layer = 0,
	node_data = { x = 512, y = 50, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "font_title", h_al = 1, v_al = 1, max_width = 0, text = "Trophy room",
}
NODES.standin_trophy_room_hint = {
	type = 4, id = "standin_trophy_room_hint", layer = 0,
	node_data = { x = 512, y = 100, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "font_main", h_al = 1, v_al = 1, max_width = 0, text = "Click for a burst \194\183 Escape: back to the main menu",
}
