-- The story reels (30): the dialogue window's yes and no buttons (its OK button, window, title,
-- text and faces are the map's info window's), the arrow that points at what a window speaks
-- of, the click prompts, their effects and the windows' texts.

local h = screen_nodes
local at, image, group, fade, button = h.at, h.image, h.group, h.fade, h.button

-- Under the words, keeping 35 pixels from the 520-pixel window's right edge.
button("a30_yes_s1", "small_button", 45, 105, 110, 44, "Yes")
button("a30_no_s1", "small_button", 170, 105, 110, 44, "No")

-- The arrow's tip is its place: under a task slot it points up at it.
NODES.a30_arrow_up = image("a30_arrow_up", "img_a30_arrow", at(0, 0, 6))
FX.a30_arrow_app = {
	stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 },
	color_a = h.ramp(0, 255, 0, 300), vscale = h.ramp(0.4, 1, 0, 400),
}
FX.a30_arrow_dis = fade(250, 255, 0)

-- Click prompts: a ring with a pointing hand, placed where its descriptor puts it.
NODES.a30_click_centre = group("a30_click_centre", at(512, 560, 6), { image(nil, "img_a30_click") })
NODES.a30_click_play = group("a30_click_play", at(900, 600, 6), { image(nil, "img_a30_click") })
FX.a30_click_app = fade(300, 0, 255)
FX.a30_click_dis = {
	stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 },
	color_a = h.ramp(255, 0, 0, 300), hscale = h.ramp(1, 1.5, 0, 300), vscale = h.ramp(1, 1.5, 0, 300),
}
-- The prompt breathes while it waits.
FX.a30_click_live = {
	stopflags = 1, lifetime = 900, restarts = -1, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 450, 1.15, 1.15, 900, 1, 1 } },
	vscale = { data = { 0, 1, 1, 450, 1.15, 1.15, 900, 1, 1 } },
}


texts = texts or {}
texts.pers_names = texts.pers_names or {}
texts.a30_reel = {
	c1_welcome = "The storm is gone at last, and the valley lies in ruins. Will you help us build it up again?",
	c1_tasks = "Up there you see what the valley needs. Each level you win brings some of it.",
	c1_herbs_found = "Look, you have found herbs already! The bar fills as they come in.",
	c1_tasks_again = "Herbs, gold and the old relic: win levels, and they come in.",
	c1_bridge = "With the first timber we mend the old bridge over the stream.",
	c1_ask_again = "Shall I tell you once more what the valley needs?",
	c1_go_play = "Then off you go! Press Play, or click the figure, to start the next level.",
	c1_second = "Good work! The road to the coast is open now.",
	c1_temple_call = "The storm's master is beaten! Go back to the menu: the old temple stirs.",
	c2_temple_call = "The marsh's guardian is beaten! The hills lie open; the temple stirs once more.",
	c3_temple_call = "The hills' guardian is beaten! The coast lies open; go back and see the temple.",
	c4_temple_call = "The coast's guardian is beaten! The peaks lie open; the temple waits for you.",
	gs_welcome = "Welcome, traveller! Before our story begins, tell us your name.",
	gs_menu_tour = "Play leads back to the map of the valley; your castle and treasures wait below it.",
	e1_again = "The valley greets you once more! The tips will help you on the way again.",
	e1_again_no_tips = "The valley greets you once more! This time you know the way.",
	castle_done = "The castle stands whole again. Its gates are open to all.",
	e7_final = "The sky is calm and the valley thrives. Thank you, friend: the story is yours to play again.",
}
