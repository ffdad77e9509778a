-- The heroes panel: each hero slot's disc, face, highlights, rank gauge and spots, the chips
-- that fly to it, its effects, sounds and hover texts; and the heroes' powers on the board:
-- the target mark, projectiles, impacts, eagles and the screen flashes.

local function data(x, y, z, scale, color)
	return { x = x or 0, y = y or 0, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1,
		color = color or { 255, 255, 255, 255 } }
end
local function tint(r, g, b, a) return { a or 255, r, g, b } end
local function picture(name, image, node_data, extra)
	local node = { type = 1, id = name, image = image, node_data = node_data or data() }
	for key, value in pairs(extra or {}) do node[key] = value end
	NODES[name] = node
	return node
end
-- A still picture: "noalpha" hides it until its effect fades it in.
local function faded(name, image, node_data) NODES[name] = { type = 1, id = name, image = image, node_data = node_data or data() } end

-- The slot: everything hangs on the main node, which slides between the hidden and shown points.
NODES.g_hero_main = { type = 0, id = "g_hero_main", node_data = data() }
picture("g_hero_back", "img_hero_back")
picture("g_hero_ring", "img_hero_ring", data(0, 0, 2))
faded("g_hero_but_cover", "img_hero_glow", data(0, 0, 3))

-- The heroes the data names, by id: emblem colour index into the generated faces.
local heroes = { "h01_ger", "h02_the", "h03_per", "h04_bel", "h05_her", "h06_ody", "h07_jas", "h08_zeu", "h09_pla", "boreas" }
for _, hero in ipairs(heroes) do
	picture("g_hero_" .. hero .. "_but_passive", "img_hero_face_" .. hero, data(0, 0, 1))
	faded("g_hero_" .. hero .. "_but_active", "img_hero_face_lit_" .. hero, data(0, 0, 1.5))
	faded("g_hero_" .. hero .. "_but_down", "img_hero_down", data(0, 0, 4))
	NODES["g_hero_" .. hero .. "_face"] = { type = 0, id = "g_hero_" .. hero .. "_face", node_data = data(0, 0, 5) }
end
-- The chip that flies to each hero: a copy of the board's chip of the hero's colour.
local chips = { h01_ger = 0, h02_the = 1, h03_per = 2, h04_bel = 0, h05_her = 4, h06_ody = 3, h07_jas = 2, h08_zeu = 1, h09_pla = 4, boreas = 2 }
for hero, skin in pairs(chips) do
	picture("g_int_hero_flychip_" .. hero, "img_chip_plain_" .. skin, data(0, 0, 0, 0.8))
end

-- The gauge: three arcs under the face, one per rank; rank r with m chips lights m pips.
local arc_start = { 200, 120, 40 }
for rank = 1, 3 do
	for chips_in = 1, 10 do
		local pips = {}
		for m = 1, chips_in do
			local angle = math.rad(arc_start[rank] - (m - 1) * 7.5)
			pips[m] = { type = 1, id = "pip", image = "img_hero_pip", node_data = data(35 * math.cos(angle), 35 * math.sin(angle), 0) }
		end
		NODES["g_hero_fill_" .. rank .. "_" .. chips_in] = { type = 0, id = "g_hero_fill_" .. rank .. "_" .. chips_in,
			node_data = data(0, 0, 2.5), children = pips }
	end
end
-- Rank spots over the top of the ring, passive and lit.
for rank = 1, 3 do
	local x = (rank - 2) * 16
	picture("g_hero_spot_passive_" .. rank, "img_hero_spot", data(x, -38, 6))
	faded("g_hero_spot_active_" .. rank, "img_hero_spot_lit", data(x, -38, 6.5))
	picture("g_hero_spot_reminder_" .. rank, "img_hero_spot_lit", data(x, -38, 7), { fx = "g_hero_spot_pulse" })
	picture("g_hero_spot_fire_" .. rank, "img_task_flash", data(x, -38, 7, 0.4, tint(255, 200, 80)), { fx = "g_hero_spot_flare" })
	picture("g_hero_rank_" .. rank .. "_fx", "img_hero_glow", data(0, 0, 8, 1, tint(255, 220, 120)), { fx = "g_hero_rank_burst" })
end
picture("g_hero_rank_full_anim", "img_hero_glow", data(0, 0, 8, 1, tint(255, 250, 200)), { fx = "g_hero_full_pulse" })
picture("g_hero_rank_done", "img_task_flash", data(0, 0, 9, 1, tint(255, 230, 140)), { fx = "g_hero_rank_burst" })
-- The flash over the screen when a hero fires.
picture("g_hero_fire_all", "img_task_flash", data(512, 384, 0, 8, tint(255, 240, 200, 150)))

local function fade(lifetime, from, to)
	return { stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, from, from, lifetime, to, to } } }
end
local function grow_fade(lifetime, from, to, alpha)
	return {
		stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 },
		hscale = { data = { 0, from, from, lifetime, to, to } }, vscale = { data = { 0, from, from, lifetime, to, to } },
		color_a = { data = { 0, alpha or 255, alpha or 255, lifetime, 0, 0 } },
	}
end
local function slide(speed)
	return { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { param = 1, data = { 0, speed, speed, 100, speed / 5, speed / 5 } } }
end
FX.g_int_hero_show = slide(600)
FX.g_int_hero_hide = slide(600)
FX.g_int_hero_cover1_app = fade(150, 0, 255)
FX.g_int_hero_cover1_dis = fade(250, 255, 0)
FX.g_int_hero_down_app = fade(80, 0, 255)
FX.g_int_hero_active_app = fade(500, 0, 255)
FX.g_int_hero_active_dis = fade(500, 255, 0)
FX.g_hero_spot_active_app = fade(400, 0, 255)
FX.g_hero_but_passive_add = {
	stopflags = 1, lifetime = 250, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1.15, 1.15, 250, 1, 1 } }, vscale = { data = { 0, 1.15, 1.15, 250, 1, 1 } },
}
FX.g_hero_spot_pulse = grow_fade(900, 1, 2.2)
FX.g_hero_spot_flare = grow_fade(700, 0.3, 1.2)
FX.g_hero_rank_burst = grow_fade(700, 0.6, 1.6)
FX.g_hero_full_pulse = grow_fade(1200, 0.9, 1.4, 200)
FX.g_hero_fire_all = grow_fade(600, 4, 9, 150)
-- A chip flies to the slot, shrinking as it arrives.
FX.g_int_hero_flychip = {
	stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
	velocity = { data = { 0, 500, 500, 500, 1100, 1100 } },
}

-- The board: the mark of a cell a click would strike, the projectiles and what they leave.
picture("hercules_sbit", "img_hero_target", data(0, 0, 0, 1, tint(255, 160, 60)))
FX.g_h02_fire_fire = FX.g_h02_fire_fire or { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 300, 300, 400, 900, 900 } } }
local function flight(name, fx, r, g, b, scale)
	picture(name, "img_hero_bolt", data(0, 0, 0, scale, tint(r, g, b)))
	FX[fx] = FX[fx] or FX.g_h02_fire_fire
end
for level = 1, 3 do flight("g_h02_fire_fire_" .. level, "g_h02_fire_fire", 255, 150, 40, 0.8 + 0.3 * level) end
flight("g_h04_fire_fire", "g_h04_fire_fire", 150, 190, 255, 1.2)
flight("g_h05_fire_fire", "g_h05_fire_fire", 255, 235, 90, 1.1)
flight("g_h07_fire_fire", "g_h02_fire_fire", 200, 110, 255, 1.1)
local function impact(name, fx, r, g, b, scale, lifetime)
	picture(name, "img_task_flash", data(0, 0, 0, scale, tint(r, g, b)), { fx = fx, die_with_fx_stop = true })
	FX[fx] = FX[fx] or grow_fade(lifetime, scale * 0.5, scale * 1.4)
end
for level = 1, 3 do impact("g_h02_fire_expl_" .. level, "g_h02_fire_expl", 255, 140, 40, 0.9 + 0.5 * level, 600) end
impact("g_h04_fire_expl", "g_h04_fire_blast", 170, 200, 255, 1, 500)
impact("g_hero_heracles_fire_expl_mon1", "g_hero_heracles_fire_expl", 255, 235, 120, 1.2, 500)
impact("g_hero_heracles_fire_expl_mon2", "g_hero_heracles_fire_expl", 255, 210, 90, 0.9, 500)
impact("g_hero_heracles_fire_expl_lock", "g_hero_heracles_fire_expl", 255, 250, 180, 0.8, 500)
FX.g_hero_athena_fire_expl = grow_fade(550, 0.6, 1.6)
-- Boreas: eagles circle in, each swoops onto a chip from above it and takes it.
picture("g_hero_boreas_fire_fly", "img_hero_eagle")
FX.g_hero_boreas_fire_fly = {
	stopflags = 1, lifetime = 700, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1.8, 1.8, 700, 0.5, 0.5 } }, vscale = { data = { 0, 1.8, 1.8, 700, 0.5, 0.5 } },
	color_a = { data = { 0, 0, 0, 200, 255, 255, 700, 120, 120 } },
}
impact("g_hero_boreas_fire_expl", "g_hero_boreas_fire_blast", 200, 230, 255, 0.8, 450)
for level = 1, 3 do
	picture("g_hero_boreas_fire_eagles_" .. level, "img_hero_eagle", data(512, 140, 0, 1 + 0.4 * level))
	picture("g_hero_boreas_fire_vortex_" .. level, "img_hero_glow", data(512, 384, 0, 3 + level, tint(170, 210, 255, 200)))
end
FX.g_hero_boreas_fire_eagles = {
	stopflags = 1, lifetime = 1400, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, 0, 0, 1400, 360, 360 } }, color_a = { data = { 0, 0, 0, 300, 255, 255, 1400, 0, 0 } },
}
FX.g_hero_boreas_vortex = {
	stopflags = 1, lifetime = 1600, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, 0, 0, 1600, 540, 540 } }, color_a = { data = { 0, 0, 0, 400, 200, 200, 1600, 0, 0 } },
}
picture("g_hero_boreas_fire_screen", "img_task_flash", data(512, 384, 0, 10, tint(190, 225, 255, 120)))
FX.g_hero_boreas_screen = grow_fade(900, 8, 11, 120)

-- Hermes' swap: a glow over the board by rank, and the chips flying into each other's places.
for level = 1, 3 do
	picture("g_h01_fire_fire_" .. level, "img_hero_glow", data(512, 384, 0, 3 + level, tint(255, 170, 120, 170)))
end
FX.g_h01_fire_fire = grow_fade(1200, 3, 7, 170)
FX.zeus_padenie = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 250, 250 } } }
-- Perseus' arrows: the mark on the target, the arrow falling onto it and its impact.
picture("g_h03_fire_target", "img_hero_target", data(0, 0, 0, 1, tint(120, 255, 140)))
FX.g_h03_fire_target = grow_fade(1000, 1.3, 0.8, 255)
flight("g_h03_fire_fire", "g_h03_fire_fire", 120, 255, 140, 1.1)
impact("g_h03_fire_expl", "g_h03_fire_blast", 140, 255, 160, 1, 500)

-- Sounds of the heroes' powers, on the generated effects.
local sounds = {
	g_h02_fire_fire_1 = "sfx\\whoosh.wav", g_h02_fire_fire_2 = "sfx\\whoosh.wav", g_h02_fire_fire_3 = "sfx\\whoosh.wav",
	g_h02_fire_expl_1 = "sfx\\bomb_expl.wav", g_h02_fire_expl_2 = "sfx\\bomb_expl.wav",
	g_h02_fire_expl_3 = "sfx\\megabomb_expl.wav",
	g_h04_fire_fire = "sfx\\whoosh.wav", g_h04_fire_expl = "sfx\\bomb_expl.wav",
	g_h05_fire_fire = "sfx\\lightning.wav", g_h07_fire_fire = "sfx\\lightning.wav", g_h03_fire_start = "sfx\\chime.wav",
	g_h01_fire_fire_2 = "sfx\\whoosh.wav", g_h01_fire_fire_3 = "sfx\\whoosh.wav",
}
for name, file in pairs(sounds) do SOUNDS[name] = { file, 0, false, 90 } end

-- The hover windows' texts: what charges the hero, what its power does, and why it waits.
local hero_texts = {
	h01_ger = { "Hermes", "red", "Click him: pairs of chips fly into each other's places, building a chain where it helps most." },
	h03_per = { "Perseus", "green", "Click him: his arrows strike the cells that your tasks need." },
	h02_the = { "Theseus", "blue", "Click him, then click the board: his fire strikes the cells lit around the pointer." },
	boreas = { "Boreas", "green", "Click him, then click a chip: his eagles carry off a group of chips of its colour." },
	h04_bel = { "Bellerophon", "red", "Click him: his strikes smash the stones on the board." },
	h05_her = { "Heracles", "purple", "Click him: his strikes wear down monoliths, then break locks." },
	h06_ody = { "Odysseus", "yellow", "Click him: coins rain onto the board." },
	h07_jas = { "Jason", "green", "Click him: stones, or else black chips, turn into bombs." },
}
local no_target = {
	h04_bel = "Bellerophon waits: there is no stone on the board.",
	h05_her = "Heracles waits: there is no monolith or lock on the board.",
	h07_jas = "Jason waits: there is no stone or black chip on the board.",
}
local function cover_text(name, text)
	NODES[name] = {
		type = 4, id = name, node_data = data(0, 0, 1, 0.6),
		font = "font_main", h_al = 1, v_al = 1, max_width = 400, text = text,
	}
end
for hero, t in pairs(hero_texts) do
	local name, colour, power = t[1], t[2], t[3]
	local prefix = "g_hero_cover_" .. hero
	cover_text(prefix .. "_cover_0", name .. " gathers " .. colour .. " chips. Chain them to charge him.")
	for rank = 1, 3 do
		cover_text(prefix .. "_cover_" .. rank, name .. " is charged to rank " .. rank .. ". " .. power)
	end
	cover_text(prefix .. "_click", name .. " is not charged yet: chain " .. colour .. " chips first.")
	cover_text(prefix .. "_click_notarget", no_target[hero] or (name .. " has nothing to strike now."))
end
