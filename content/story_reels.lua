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
	c1_ready = "The valley has all it needs. Only the minotaur stands in our way now!",
	c1_temple_call = "The minotaur is beaten! Look: the old temple stirs, and a statue wakes.",
	c2_temple_call = "The medusa is beaten! The second statue of the temple wakes.",
	c3_temple_call = "The chimera is beaten! Watch the temple: another statue wakes.",
	c4_temple_call = "Cerberus is beaten! The underworld is quiet, and the temple grows.",
	c5_temple_call = "The cyclops is beaten! The fifth statue of the temple wakes.",
	c6_temple_call = "The dragon is beaten! The last statue wakes; only Kronos is left.",
	c2_welcome = "Welcome to the green hills! The mermaids sing, and the folk have lost their way.",
	c2_tasks = "Ore, the mosaic's shards and herbs: that is what the hills need first.",
	c2_more = "Good! The forge is hot again. Now the hills need gold for their bridges.",
	c2_ready = "The hills are whole again. Only the medusa is left. Be brave!",
	c3_welcome = "The fire coast! Lava runs to the sea, and the dragon rules the heights.",
	c3_tasks = "A fireproof blade and herbs for the burns: up there you see them.",
	c3_more = "The blade is ours! Now the healer wants herbs for her balm.",
	c3_ready = "The coast is safe. The chimera waits beyond the dark woods.",
	c4_welcome = "The underworld. Keep close: the river is cold, and the ghosts are near.",
	c4_tasks = "The old bow, and herbs for the living: see what we need up there.",
	c4_more = "The bow is found! Now the ferryman wants herbs to take us across.",
	c4_ready = "The far gate is open. Cerberus guards the way out!",
	c5_welcome = "The islands of the south! Our boat is ready; the sea is wide.",
	c5_tasks = "An anchor, gold and herbs: the islands need them all.",
	c5_more = "The anchor holds! Now gold for the harbours, and herbs for the hydra's bites.",
	c5_ready = "The islands are safe. The cyclops waits in his cave to the west.",
	c6_welcome = "The southern meadow. The field lies wild, and the warriors guard the pass.",
	c6_tasks = "The plough first, then gold and herbs for the meadow.",
	c6_more = "The bulls can plough! The warriors still want gold, and the forest sleeps.",
	c6_ready = "The meadow thrives. The dragon waits on the mountain!",
	c7_welcome = "The island of the moon. Beyond the sun's temple, Kronos waits.",
	c7_tasks = "Prometheus's spear, gold and herbs: the last road needs them.",
	c7_more = "The spear is ours! Now the sun's temple needs gold, and the climb herbs.",
	c7_ready = "The four gates are open. Kronos stands alone. This is the last battle!",
	gs_welcome = "Welcome, traveller! Before our story begins, tell us your name.",
	gs_menu_tour = "Play leads back to the map of the valley; your castle and treasures wait below it.",
	e1_again = "The valley greets you once more! The tips will help you on the way again.",
	e1_again_no_tips = "The valley greets you once more! This time you know the way.",
	castle_done = "The castle stands whole again. Its gates are open to all.",
	e7_final = "The sky is calm and the valley thrives. Thank you, friend! Come and play again.",
}
