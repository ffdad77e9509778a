-- The trophies: the popup a new star brings up over the level (its art in the start-up group,
-- as a level loads no group of its own for it), and the trophy room (25) with its trophies,
-- star rows, new-star effects, hover windows and the way back. The room's art is in group "25".

texts = texts or {}
local h = screen_nodes
local at, image, text, group, ramp, button = h.at, h.image, h.text, h.group, h.ramp, menu_button

local names = { "chip", "monolith", "tile", "gem", "chest", "coin", "nozeus", "bomb", "phoenix", "herorank", "hero",
	"puzzle" }
local titles = {
	chip = "Chip Collector", monolith = "Stone Breaker", tile = "Tile Cleaner", gem = "Gem Hunter",
	chest = "Chest Finder", coin = "Coin Keeper", nozeus = "Without Thunder", bomb = "Bomb Master",
	phoenix = "Phoenix Friend", herorank = "Swift Hero", hero = "Hero's Call", puzzle = "Puzzle Solver",
}

---------------------------------------------------------------------------------------------
-- The popup: a plate at the top of the level with the trophy and its name, in and out again.

NODES.a25_info_main = group("a25_info_main", at(0, 0), {})
FX.a25_info_show = {
	stopflags = 1, lifetime = 3200, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 300, 255, 255, 2700, 255, 255, 3200, 0, 0 } },
	vscale = { data = { 0, 0.6, 0.6, 300, 1, 1 } },
}
for _, name in ipairs(names) do
	NODES["a25_info_back_" .. name] = group("a25_info_back_" .. name, at(512, 150, 60), {
		image(nil, "img_a25_info_panel"),
		image(nil, "img_a25_info_" .. name, at(-130, 0, 1, 0.62)),
		text(nil, "font_title", "New trophy star!", at(45, -20, 1, 0.6, { 255, 250, 220, 120 })),
		text(nil, "font_main", titles[name], at(45, 20, 1)),
	})
end

---------------------------------------------------------------------------------------------
-- The room: backdrop with its title, drifting dust, the ok button on its plate.

NODES.a25_back = group("a25_back", at(0, 0), {
	image(nil, "img_a25_back", at(512, 384)),
	text(nil, "font_title", "Hall of Trophies", at(512, 46, 1, 1, { 255, 250, 225, 150 })),
})
FX.a25_dust_drift = {
	stopflags = 1, lifetime = 8000, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 90, 90, 4000, 190, 190, 8000, 90, 90 } },
}
NODES.a25_dust = image("a25_dust", "img_a25_dust", at(512, 384, 0, 4), "a25_dust_drift")
NODES.a25_button_back = group("a25_button_back", at(930, 728), { image(nil, "img_a25_button_plate") })
button("a25_ok", "small_button", 0, 0, 130, 44, "OK")

-- Each trophy: an empty look and a full look per star, the same size, placed by the room.
for _, name in ipairs(names) do
	local base = "a25_trophy_" .. name
	NODES[base .. "_e"] = image(base .. "_e", "img_" .. base .. "_e")
	for s = 1, 3 do NODES[base .. "_f_" .. s] = image(base .. "_f_" .. s, "img_" .. base .. "_f_" .. s) end
end
-- The star row, laid out from the trophy's star offset.
for s = 1, 3 do
	NODES["a25_star_e_" .. s] = image("a25_star_e_" .. s, "img_a25_star_e", at((s - 2) * 30, 0))
	NODES["a25_star_f_" .. s] = image("a25_star_f_" .. s, "img_a25_star_f", at((s - 2) * 30, 0))
end

-- A new star: its trophy look flashes in, the star drops in large, a glow bursts around it.
FX.a25_newtrophy_blink = {
	stopflags = 1, lifetime = 1200, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 200, 255, 255, 400, 120, 120, 600, 255, 255, 800, 120, 120, 1200, 255, 255 } },
	hscale = { data = { 0, 1.25, 1.25, 1200, 1, 1 } }, vscale = { data = { 0, 1.25, 1.25, 1200, 1, 1 } },
}
FX.a25_newtrophy_star = {
	stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
	color_a = ramp(0, 255, 0, 500),
	hscale = ramp(3, 1, 0, 900), vscale = ramp(3, 1, 0, 900),
}
NODES.a25_star_newtrophy_fx = image("a25_star_newtrophy_fx", "img_a25_star_glow", at(0, 0, 2))
FX.a25_newtrophy_star_fx = {
	stopflags = 1, lifetime = 1100, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 400, 255, 255, 1100, 0, 0 } },
	hscale = ramp(0.4, 2.4, 0, 1100), vscale = ramp(0.4, 2.4, 0, 1100),
}

---------------------------------------------------------------------------------------------
-- The hover window: a plate with the description, the counter, the three stars and the bar
-- cut from the left.

NODES.a25_cover_frame = group("a25_cover_frame", at(0, 0), { image(nil, "img_a25_cover_panel") })
NODES.nt_a25_covernode_trophy_desc_1 = text("nt_a25_covernode_trophy_desc_1", "font_main", "", at(0, -52, 1, 0.85), 330)
NODES.nt_a25_covernode_trophy_nums = text("nt_a25_covernode_trophy_nums", "font_main", "",
	at(0, -4, 1, 1, { 255, 255, 235, 140 }))
for s = 1, 3 do
	NODES["a25_covernode_trophy_star_e_" .. s] = image("a25_covernode_trophy_star_e_" .. s, "img_a25_star_e", at((s - 2) * 40, 34, 1))
	NODES["a25_covernode_trophy_star_f_" .. s] = image("a25_covernode_trophy_star_f_" .. s, "img_a25_star_f", at((s - 2) * 40, 34, 1))
end
NODES.a25_covernode_trophy_progress_empty = image("a25_covernode_trophy_progress_empty", "img_a25_bar_empty", at(-110, 70, 1))
NODES.a25_covernode_trophy_progress_full = image("a25_covernode_trophy_progress_full", "img_a25_bar_full", at(-110, 70, 2))

texts.a25_treasures = {
	covernode_trophy_nums = "%1% of %2%",
	trophy_desc_chip = "Chip Collector: destroy chips in chains.",
	trophy_desc_monolith = "Stone Breaker: break monoliths and medusa stones.",
	trophy_desc_tile = "Tile Cleaner: clear the tiles under the chips.",
	trophy_desc_gem = "Gem Hunter: bring gems and treasures down.",
	trophy_desc_chest = "Chest Finder: open chests on the board.",
	trophy_desc_coin = "Coin Keeper: collect coins.",
	trophy_desc_nozeus = "Without Thunder: win with the first hero who never fires.",
	trophy_desc_bomb = "Bomb Master: set off bombs.",
	trophy_desc_phoenix = "Phoenix Friend: free phoenixes.",
	trophy_desc_herorank = "Swift Hero: win timed levels with half the time left.",
	trophy_desc_hero = "Hero's Call: let the heroes fire.",
	trophy_desc_puzzle = "Puzzle Solver: win puzzle levels.",
}

-- The room's sounds and music.
SOUNDS.a25_info_show = SOUNDS.snd_a25_info_show
SOUNDS.a25_trophy_app_1 = SOUNDS.snd_a25_trophy_app_1
SOUNDS.a25_trophy_app_2 = SOUNDS.snd_a25_trophy_app_2
SOUNDS.music_screen = SOUNDS.mus_trophies
