-- The board's nodes by the names the board builds them from, over the generated board art
-- (tools/contentgen), with the effects they play and the sounds of what breaks.

local function data(alpha)
	return { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { alpha or 255, 255, 255, 255 } }
end

-- A picture node; `extra` adds or overrides descriptor keys.
local function picture(name, image, extra)
	local node = { type = 1, id = name, image = image, node_data = data() }
	for key, value in pairs(extra or {}) do node[key] = value end
	NODES[name] = node
	return node
end

local function tinted(r, g, b)
	local d = data()
	d.color = { 255, r, g, b }
	return d
end

-- Effects. "nofx" holds a node at rest; "noalpha" hides an alpha-window node until it plays.
FX.nofx = { stopflags = 0, pos = { 0, 0, 0, 0 } }
FX.noalpha = { stopflags = 0, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0 } } }
-- A cell grows in as the appear wave reaches it.
FX.Poyavlenie = {
	stopflags = 1, lifetime = 350, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.2, 0.2, 350, 1, 1 } }, vscale = { data = { 0, 0.2, 0.2, 350, 1, 1 } },
	color_a = { data = { 0, 0, 0, 250, 255, 255 } },
}
FX.Poyavlenie_cloud = {
	stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 500, 235, 235 } },
}
-- The level-end wave: each cell shrinks and fades for good. View mode hides the shown cells
-- and shows them again.
local function fade(lifetime, from, to, scale_from, scale_to)
	return {
		stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 },
		hscale = { data = { 0, scale_from, scale_from, lifetime, scale_to, scale_to } },
		vscale = { data = { 0, scale_from, scale_from, lifetime, scale_to, scale_to } },
		color_a = { data = { 0, from, from, lifetime, to, to } },
	}
end
FX.Poyavl_LevelFailed = fade(400, 255, 0, 1, 0.2)
FX.Poyavl_LevelFailed_cloud = fade(400, 235, 0, 1, 0.2)
FX.Poyavl_Hide = fade(250, 255, 0, 1, 1)
FX.Poyavl_Hide_cloud = fade(250, 235, 0, 1, 1)
FX.Poyavl_Show = fade(250, 0, 255, 1, 1)
FX.Poyavl_Show_cloud = fade(250, 0, 235, 1, 1)
-- A border side that now faces a cell fades away.
FX.ugasanie_bordyura = {
	stopflags = 1, lifetime = 700, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 700, 0, 0 } },
}
-- A chip turns black, and the dark flash over it.
FX.ch_f_poyavlenie = {
	stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 60, 60, 400, 255, 255 } },
}
FX.ch_f_poyavlenie_rom = {
	stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 500, 1.7, 1.7 } }, vscale = { data = { 0, 1, 1, 500, 1.7, 1.7 } },
	color_a = { data = { 0, 200, 200, 500, 0, 0 } },
}
-- A short burst that closes a debris cloud, and a cloud dissolving.
FX.g_burst = {
	stopflags = 1, lifetime = 450, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.6, 0.6, 450, 1.5, 1.5 } }, vscale = { data = { 0, 0.6, 0.6, 450, 1.5, 1.5 } },
	color_a = { data = { 0, 255, 255, 450, 0, 0 } },
}
FX.g_cloud_dis_main = {
	stopflags = 1, lifetime = 600, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 600, 1.6, 1.6 } }, vscale = { data = { 0, 1, 1, 600, 1.6, 1.6 } },
	color_a = { data = { 0, 235, 235, 600, 0, 0 } },
}

-- Something flies off along a fixed heading (degrees) and fades.
local function flight(heading, speed, lifetime, turn)
	return {
		stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 },
		motion = { type = 2, data = { data = { 0, heading, heading, lifetime, heading + turn, heading + turn } } },
		velocity = { data = { 0, speed, speed } },
		color_a = { data = { 0, 255, 255, lifetime, 0, 0 } },
	}
end
-- Ten fragment motions, 36 degrees apart, bending as they fall.
for m = 1, 10 do FX["g_debris_lock_" .. m] = flight(m * 36, 140 + 12 * m, 650, 40) end
-- A chip thrown away from a bomb, by hex direction.
-- Headings in degrees: 0 right, 90 down.
local scatter = { u = 270, u_r = 330, d_r = 30, d = 90, d_l = 150, u_l = 210 }
for direction, heading in pairs(scatter) do FX["razlet_el_ot_bombi_" .. direction] = flight(heading, 420, 600, 0) end
-- A collected chip falls away.
for i = 0, 7 do FX["padenie_free_el_" .. i] = flight(60 + 8 * i, 260, 700, 20) end

-- Chips: plain, black, flying copy; the black flash over a chip turning black.
for skin = 0, 14 do
	picture("element_0_" .. skin, "img_chip_plain_" .. skin)
	picture("element_bl_0_" .. skin, "img_chip_black_" .. skin)
	picture("element_fly_0_" .. skin, "img_chip_fly_" .. skin)
	picture("ch_f_poyavl_rom_" .. skin, "img_chip_black_" .. skin)
	-- A trigger of a colour: the chip's picture under a white ring.
	picture("triger_" .. skin, "img_chip_plain_" .. skin, { children = { { type = 1, id = "ring", image = "img_selected", node_data = data() } } })
end

-- Tiles, the tile blink (an alpha window, hidden at rest), the marks.
for level = 0, 3 do picture("tile_" .. level, "img_tile_" .. level) end
picture("tile_4", "img_tile_3")
picture("etile_1", "img_etile_1")
-- A cell without a tile has a blink of one frame that stands still; a tile's blink is a glow
-- of six frames that stops on its last, started again by each tip tile wave.
COUNTER.cnt_tile_blink = { 0, 0, 0, 0, 0, -10000, 0, 1, false, 100 }
COUNTER.cnt_tile_wave = { 0, 0, 0, 5, 0, 5, 0, 1, false, 90 }
NODES.empty_anim = { type = 2, id = "empty_anim", image = "img_tile_blink", counter = "cnt_tile_blink", node_data = data(0) }
for _, name in ipairs({ "mig_tile_anim", "mig_tile_etile_anim" }) do
	NODES[name] = { type = 2, id = name, image = "img_tile_wave", counter = "cnt_tile_wave", alfa_window = 0.5,
		node_data = data() }
end
-- The tip tile wave's glow over a tile, and the flash that points all tiles out at once.
FX.mig_tile_anim = {
	stopflags = 1, lifetime = 560, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 120, 255, 255, 440, 255, 255, 560, 0, 0 } },
}
FX.mig_tile_flash = {
	stopflags = 1, lifetime = 700, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.9, 0.9, 700, 1.15, 1.15 } }, vscale = { data = { 0, 0.9, 0.9, 700, 1.15, 1.15 } },
	color_a = { data = { 0, 0, 0, 200, 230, 230, 700, 0, 0 } },
}
picture("mig_tile_flash", "img_tile_blink")
-- A chip's blink: a bright copy of the chip that swells a little and fades; skin 20 is a chip
-- without a skin.
FX.mig_el = {
	stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 250, 1.12, 1.12, 500, 1, 1 } }, vscale = { data = { 0, 1, 1, 250, 1.12, 1.12, 500, 1, 1 } },
	color_a = { data = { 0, 0, 0, 200, 255, 255, 500, 0, 0 } },
}
for skin = 0, 14 do picture("mig_el_" .. skin, "img_chip_blink_" .. skin) end
picture("mig_el_20", "img_tile_blink")
picture("videlenniy", "img_selected")
picture("videlen_bomboyy", "img_blast_mark")
NODES.empty = { type = 0, id = "empty", node_data = data() }

-- Locks by hits left - 1.
for hits = 0, 4 do picture("zamok_" .. hits, "img_lock_" .. hits) end

-- Goal items, emeralds, stones and the special elements.
for n = 0, 15 do
	picture("gem_" .. n, "img_goal_" .. (n % 4))
	picture("gem_a_" .. n, "img_goal_" .. ((n + 2) % 4))
end
picture("g_sword_gf", "img_sword")
picture("g_laureal_gf", "img_goal_3")
for chapter = 1, 7 do picture("g_object_" .. chapter .. "_gf", "img_goal_" .. (chapter % 4)) end
for v = 0, 2 do picture("izumrud_" .. v, "img_emerald_" .. v) end
for v = 0, 4 do picture("kamen_" .. v, "img_stone_" .. v) end
for v = 0, 4 do picture("bon_" .. v, "img_bonus_" .. v) end
for n = 1, 3 do
	picture("klyuch_" .. n, "img_key_" .. n)
	picture("dver_" .. n, "img_door_" .. n)
	picture("port_zakrit_" .. n, "img_port_closed")
	picture("port_vihod_" .. n, "img_port_exit")
end
local specials = {
	time = "img_time", ochki = "img_points", bon_magnit = "img_magnet", bon_unichtoj = "img_destroyer",
	bomba = "img_bomb", bomba_mega = "img_megabomb", moneta = "img_coin", moneta_sv = "img_coins",
	sunduk = "img_chest", g_battle_gf = "img_chest", kombo = "img_kombo", pero = "img_feather", eye = "img_eye",
}
for name, image in pairs(specials) do picture(name, image) end

-- Signs over chips, and their monoliths.
for n = 1, 10 do
	picture("sign_" .. n, "img_sign", { node_data = tinted(255 - 15 * n, 120 + 12 * n, 255) })
	picture("monolit_sign_" .. n, "img_monolith_sign")
end
picture("monolit_mega", "img_monolith_mega")
picture("monolit_meduza", "img_monolith_meduza")

-- Monoliths by level, each showing its picture: what it holds, small and faint.
local function held_image(p)
	if p >= 3 and p <= 12 then return "img_goal_" .. ((p - 3) % 4) end
	if p >= 20 and p <= 34 then return "img_chip_plain_" .. (p - 20) end
	if p >= 40 and p <= 54 then return "img_chip_black_" .. (p - 40) end
	if p >= 60 and p <= 64 then return "img_bonus_" .. (p - 60) end
	if p >= 70 and p <= 72 then return "img_key_" .. (p - 69) end
	local others = { [80] = "img_coin", [81] = "img_time", [82] = "img_bomb", [83] = "img_megabomb", [84] = "img_stone_0",
		[90] = "img_sword", [91] = "img_destroyer", [100] = "img_port_closed", [101] = "img_port_closed",
		[102] = "img_port_closed", [105] = "img_port_exit", [106] = "img_port_exit", [107] = "img_port_exit" }
	return others[p]
end
for level = 0, 2 do
	for p = 0, 107 do
		local node = picture("monolit_" .. level .. "_" .. p, "img_monolith_" .. level)
		local image = held_image(p)
		if image then
			local d = data(170)
			d.hscale, d.vscale = 0.6, 0.6
			node.children = { { type = 1, id = "held", image = image, node_data = d } }
		end
	end
end

-- Clouds and their dissolving copies.
for v = 1, 5 do
	picture("cloud_" .. v, "img_cloud_" .. v)
	picture("cloud_" .. v .. "_dis", "img_cloud_" .. v)
end

-- Border pieces by hex direction; the second piece is white, tinted by the background.
for _, direction in ipairs({ "u", "u_r", "d_r", "d", "d_l", "u_l" }) do
	picture("border_" .. direction, "img_border_" .. direction)
	for variant = 1, 3 do picture("border2_" .. direction .. "_" .. variant, "img_border2_" .. direction .. "_" .. variant) end
end

-- Debris: fragments tinted per family, and the nodes that close a burst.
local function fragments(pattern, count, r, g, b)
	for n = 1, count do
		local image = "img_shard_" .. n
		picture(string.format(pattern, n), image, { node_data = tinted(r, g, b) })
	end
end
fragments("oskolok_kam_%d", 6, 150, 120, 90)
fragments("oskolok_zam_%d", 6, 220, 170, 60)
fragments("oskolok_mono_0_%d", 13, 170, 170, 180)
fragments("oskolok_mono_1_%d", 8, 140, 140, 155)
fragments("oskolok_mono_2_%d", 8, 110, 110, 130)
fragments("oskolok_megamono_%d", 17, 150, 90, 200)
fragments("oskolok_signmono_%d", 17, 70, 120, 210)
fragments("oskolok_meduza_%d", 17, 70, 170, 110)
fragments("oskolok_ch_f_%d", 14, 60, 55, 70)
picture("g_monolith_expl", "img_monolith_0", { fx = "g_burst", die_with_fx_stop = true })
picture("g_meduza_expl", "img_monolith_meduza", { fx = "g_burst", die_with_fx_stop = true })
picture("g_blackchip_dis", "img_chip_black_10", { fx = "g_burst", die_with_fx_stop = true })

-- What breaks sounds like: stand-ins over the generated effects.
local breaking = {
	g_stone_destroy = "sfx\\whoosh.wav", g_lock_destroy = "sfx\\click.wav", g_monolith_1_destroy = "sfx\\whoosh.wav",
	g_monolith_2_destroy = "sfx\\whoosh.wav", g_megamonolith_destroy = "sfx\\error.wav",
	g_meduza_destroy = "sfx\\error.wav", g_black_chip_destroy = "sfx\\chime.wav", g_cloud_destroy = "sfx\\hover.wav",
	g_black_chip_app = "sfx\\hover.wav",
}
for name, file in pairs(breaking) do SOUNDS[name] = { file, 0, false, 100 } end

-- A chained chip trembles until the chain is released or taken back.
FX.droj_videlen_el = {
	stopflags = 1, lifetime = 160, restarts = -1, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, -6, -6, 40, 6, 6, 80, -6, -6, 120, 6, 6, 160, -6, -6 } },
}
-- A lock in a chain of three: its picture under the selection ring, trembling.
for hits = 0, 4 do
	picture("zamok_select_" .. hits, "img_lock_" .. hits, {
		fx = "droj_videlen_el",
		children = { { type = 1, id = "ring", image = "img_selected", node_data = data() } },
	})
end

-- The chain's arrows: one picture per screen direction, tinted with a pale form of the chain's
-- chip colour (the chip art's fifteen hues) so that it reads over the chips; skin 20 is the
-- white arrow of a chain without a chip.
local skin_colours = {
	[0] = { 220, 40, 40 }, { 40, 110, 230 }, { 40, 180, 60 }, { 240, 200, 30 }, { 160, 60, 210 },
	{ 250, 130, 20 }, { 30, 200, 200 }, { 240, 90, 170 }, { 120, 80, 40 }, { 150, 220, 60 },
	{ 90, 90, 100 }, { 250, 250, 250 }, { 20, 60, 130 }, { 180, 20, 80 }, { 60, 130, 90 },
}
skin_colours[20] = { 255, 255, 255 }
for skin, colour in pairs(skin_colours) do
	for d = 0, 5 do
		local r, g, b = math.floor((colour[1] + 255) / 2), math.floor((colour[2] + 255) / 2), math.floor((colour[3] + 255) / 2)
		picture("strelka_" .. d .. "_" .. skin, "img_arrow_" .. d, { node_data = tinted(r, g, b) })
	end
end

-- Board tips: a ring pulses twice over each monolith, chest or stone left to collect.
local function pulse(lifetime)
	return {
		stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 },
		hscale = { data = { 0, 1, 1, lifetime / 2, 1.3, 1.3, lifetime, 1, 1 } },
		vscale = { data = { 0, 1, 1, lifetime / 2, 1.3, 1.3, lifetime, 1, 1 } },
		color_a = { data = { 0, 255, 255, lifetime, 0, 0 } },
	}
end
for name, tint in pairs({ pokaz_monolit = { 200, 200, 255 }, pokaz_sunduk = { 255, 210, 80 }, pokaz_kamen = { 230, 170, 120 } }) do
	FX[name] = pulse(900)
	picture(name, "img_selected", { node_data = tinted(tint[1], tint[2], tint[3]) })
end

-- A turn's fall: a new or moved element drops into its cell, speeding up, and bounces.
FX.padenie_el_na_pole = {
	stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
	velocity = { data = { 0, 250, 250, 500, 1100, 1100 } },
}
FX.padenie_el_v_port = FX.padenie_el_na_pole
FX.padenie_el_na_pole_podskok = {
	stopflags = 1, lifetime = 160, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 80, 1.12, 1.12, 160, 1, 1 } },
	vscale = { data = { 0, 1, 1, 80, 0.86, 0.86, 160, 1, 1 } },
}
-- The hint: the chips of a possible chain pulse a few times.
FX.g_tip = {
	stopflags = 1, lifetime = 500, restarts = 3, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 250, 1.25, 1.25, 500, 1, 1 } },
	vscale = { data = { 0, 1, 1, 250, 1.25, 1.25, 500, 1, 1 } },
}
-- A feather settles on a chip with a ring around it; a coin left by a long chain shows a ring.
FX.pero_poyavlenie = {
	stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.2, 0.2, 400, 1, 1 } }, vscale = { data = { 0, 0.2, 0.2, 400, 1, 1 } },
	color_a = { data = { 0, 0, 0, 300, 255, 255 } },
}
local function ring(lifetime)
	return {
		stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 },
		hscale = { data = { 0, 0.6, 0.6, lifetime, 1.8, 1.8 } }, vscale = { data = { 0, 0.6, 0.6, lifetime, 1.8, 1.8 } },
		color_a = { data = { 0, 255, 255, lifetime, 0, 0 } },
	}
end
FX.pero_poyavlenie_rom = ring(500)
FX.rom_poyavl_moneta = ring(450)
picture("pero_0", "img_feather", { node_data = tinted(255, 140, 60) })
picture("pero_poyavlenie_rom", "img_selected", { fx = "pero_poyavlenie_rom", die_with_fx_stop = true,
	node_data = tinted(255, 140, 60) })
picture("rom_poyavl_moneta", "img_selected", { fx = "rom_poyavl_moneta", die_with_fx_stop = true,
	node_data = tinted(255, 215, 60) })

-- No moves left: a message over the board that fades in, stays and fades out.
FX.g_no_moves_text = {
	stopflags = 1, lifetime = 1900, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 0, 0, 300, 255, 255, 1500, 255, 255, 1900, 0, 0 } },
}
do
	local d = data()
	d.x, d.y, d.z, d.hscale, d.vscale = 512, 330, 0, 1.6, 1.6
	NODES.nt_g_int_no_moves = { type = 4, id = "nt_g_int_no_moves", font = "font_main", h_al = 1, v_al = 1,
		text = "No moves left!", fx = "g_no_moves_text", die_with_fx_stop = true, node_data = d }
end

-- What a turn sounds like.
SOUNDS.g_no_moves = { "sfx\\error.wav", 0, false, 90 }

-- What strikes after the chain: the kombo's knock, the magnet's pull, the destroyer's tremble,
-- fire projectile and blast, the rising signs and their explosions, the medusa's sword. Ports
-- and triggers: the open entry port, an element's fall out of an exit port and the flashes at
-- both ports; a trigger's charge-up, burst and fading outline, and what its target cells play
-- as they appear, are cleared or are rebuilt; their sounds.

-- A ring that grows from `from` to `to` times its size and fades out.
local function grow_fade(lifetime, from, to)
	return {
		stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 },
		hscale = { data = { 0, from, from, lifetime, to, to } }, vscale = { data = { 0, from, from, lifetime, to, to } },
		color_a = { data = { 0, 255, 255, lifetime, 0, 0 } },
	}
end

-- Moves along a heading (degrees, 90 down) and fades at the end.
local function strike_drift(heading, speed, lifetime)
	return {
		stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 },
		motion = { type = 2, data = { data = { 0, heading, heading } } },
		velocity = { data = { 0, speed, speed } },
		color_a = { data = { 0, 255, 255, lifetime * 3 / 4, 255, 255, lifetime, 0, 0 } },
	}
end

-- Flies from its start to its end point, speeding up.
local function strike_flight(slow, fast)
	return { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, slow, slow, 400, fast, fast } } }
end

-- The kombo: a ring bursts where it knocked, and the used kombo shrinks away.
FX.spr_pri_sbit_kombo = grow_fade(500, 0.8, 2.2)
picture("spr_pri_sbit_kombo", "img_selected", { node_data = tinted(255, 220, 90) })
FX.sbitiy_kombo = {
	stopflags = 1, lifetime = 600, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1.2, 1.2, 600, 0.2, 0.2 } }, vscale = { data = { 0, 1.2, 1.2, 600, 0.2, 0.2 } },
	angle = { data = { 0, 0, 0, 600, 360, 360 } },
	color_a = { data = { 0, 255, 255, 600, 0, 0 } },
}
picture("sbitiy_kombo", "img_kombo")

-- The magnet pulls the chips of its colour to itself.
FX.polet_k_magnitu = strike_flight(200, 1100)

-- The destroyer: its targets tremble, a fire ball flies to each, a blast where it lands and
-- the chips above shake.
FX.Droj_ot_Geroya = {
	stopflags = 1, lifetime = 120, restarts = -1, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, -9, -9, 30, 9, 9, 60, -9, -9, 90, 9, 9, 120, -9, -9 } },
}
FX.droj_ot_vzriva = {
	stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, -5, -5, 75, 5, 5, 150, -4, -4, 225, 3, 3, 300, 0, 0 } },
}
FX.g_h02_fire_fire = strike_flight(300, 900)
picture("g_h07_fire_fire", "img_bomb", { node_data = tinted(255, 140, 40) })
FX.g_h07_fire_blast = grow_fade(450, 0.6, 2.0)
picture("g_h07_fire_expl", "img_selected", { node_data = tinted(255, 120, 30), fx = "g_h07_fire_blast", die_with_fx_stop = true })

-- Signs rise from their chip; the monoliths of their number flare up before they break.
FX.g_sign_dis_move_up = strike_drift(270, 45, 1800)
FX.g_sign_expl = grow_fade(1700, 0.8, 1.9)
for n = 1, 10 do
	local tint = tinted(255 - 15 * n, 120 + 12 * n, 255)
	picture("sign_" .. n .. "_dis", "img_sign", { node_data = tint })
	picture("sign_" .. n .. "_expl", "img_selected", { node_data = tint })
end

-- The medusa's sword rises from the medusa, then comes down on its monolith.
FX.g_sword_gf_start = strike_drift(270, 60, 900)
FX.g_sword_gf_end = strike_drift(90, 30, 1100)
picture("g_sword_gf_dis", "img_sword")

local sounds = {
	g_h03_fire_fire = "sfx\\whoosh.wav", g_h03_fire_expl = "sfx\\error.wav",
	g_sign_dis_start = "sfx\\chime.wav", g_sign_dis_end = "sfx\\combo_2.wav",
	g_meduza_dis_start = "sfx\\menu_show.wav", g_meduza_dis_end_1 = "sfx\\whoosh.wav", g_meduza_dis_end_2 = "sfx\\combo_3.wav",
}
for name, file in pairs(sounds) do SOUNDS[name] = { file, 0, false, 100 } end
-- A flash node over the cell, tinted, that ends with its effect.
local function flash(name, image, fx, r, g, b)
	picture(name, image, { fx = fx, die_with_fx_stop = true, node_data = tinted(r, g, b) })
end

-- Ports. An entry port with room behind its exit ports shows open: its picture under a
-- turning green ring.
FX.port_otkrit = {
	stopflags = 0, lifetime = 1200, restarts = -1, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, 0, 0, 1200, 360, 360 } },
}
for n = 1, 3 do
	picture("port_otkrit_" .. n, "img_port_closed", {
		children = { { type = 1, id = "ring", image = "img_selected", fx = "port_otkrit", node_data = tinted(90, 255, 120) } },
	})
end
-- Out of the exit port into the cell, as a fall.
FX.padenie_el_iz_porta = {
	stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
	velocity = { data = { 0, 200, 200, 500, 900, 900 } },
}
-- The element shrinks into the entry port and flashes out of the exit port.
FX.g_port_el_v_port = grow_fade(400, 1.6, 0.4)
FX.g_port_el_iz_port = grow_fade(400, 0.4, 1.8)
flash("g_port_el_v_port", "img_selected", "g_port_el_v_port", 120, 200, 255)
flash("g_port_el_iz_port", "img_selected", "g_port_el_iz_port", 120, 255, 200)

-- Triggers. The chained trigger charges up twice, bursts when its targets begin to act, and
-- its own outline fades where it stood.
FX.rom_triger_load1_2 = grow_fade(1500, 1.8, 0.8)
FX.rom_triger_load2_2 = grow_fade(1200, 2.2, 0.6)
FX.rom_triger_expl_2 = grow_fade(700, 0.6, 3.2)
flash("rom_triger_load1_2", "img_selected", "rom_triger_load1_2", 255, 255, 255)
flash("rom_triger_load2_2", "img_selected", "rom_triger_load2_2", 255, 230, 120)
flash("rom_triger_expl_2", "img_selected", "rom_triger_expl_2", 255, 160, 60)
FX.rom_ugasan_trigera = {
	stopflags = 1, lifetime = 2700, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 255, 255, 2700, 0, 0 } },
}
-- A target cell glows before it acts.
FX.ojivanie_yacheyki = grow_fade(600, 0.5, 1.5)
flash("ojivanie_yacheyki", "img_selected", "ojivanie_yacheyki", 150, 255, 255)
-- What an appearing target cell's nodes play once their pause is over.
FX.poyavlenie_el_trigera = {
	stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.2, 0.2, 500, 1, 1 } }, vscale = { data = { 0, 0.2, 0.2, 500, 1, 1 } },
	color_a = { data = { 0, 0, 0, 350, 255, 255 } },
}
-- A cleared target bursts red, a rebuilt one swirls blue.
FX.unichtojen_triger = grow_fade(500, 0.6, 2.0)
flash("unichtojen_triger", "img_selected", "unichtojen_triger", 255, 70, 50)
FX.zamena_triger = {
	stopflags = 1, lifetime = 600, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, 0, 0, 600, 240, 240 } },
	hscale = { data = { 0, 1.6, 1.6, 600, 0.8, 0.8 } }, vscale = { data = { 0, 1.6, 1.6, 600, 0.8, 0.8 } },
	color_a = { data = { 0, 255, 255, 600, 0, 0 } },
}
flash("zamena_triger", "img_selected", "zamena_triger", 90, 140, 255)

for name, file in pairs({ g_teleport_work = "sfx\\whoosh.wav", g_trigger_activate = "sfx\\chime.wav",
	g_trigger_cell_action = "sfx\\click.wav" }) do
	SOUNDS[name] = { file, 0, false, 90 }
end
