-- What leaves at the bottom of the board and what a chest or key brings: stones dropping out,
-- chests and keys flying to the centre and vanishing, doors opening, coins falling in from
-- above and their landing ring, with their sounds.

local function data(r, g, b)
	return { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, r or 255, g or 255, b or 255 } }
end

local function picture(name, image, extra)
	local node = { type = 1, id = name, image = image, node_data = data() }
	for key, value in pairs(extra or {}) do node[key] = value end
	NODES[name] = node
end

-- A show flies from its cell towards the centre, slowing down and growing; it comes to rest
-- there (velocity 0) until its ending. The short flight starts nearer the top, so it is slower.
local function show(speed, grow)
	return {
		stopflags = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
		velocity = { data = { 0, speed, speed, 900, 0, 0 } },
		hscale = { data = { 0, 1, 1, 900, grow, grow } }, vscale = { data = { 0, 1, 1, 900, grow, grow } },
	}
end
for _, stem in ipairs({ "sunduk_show", "key_show" }) do
	FX[stem .. "_right"] = show(1300, 2)
	FX[stem .. "_left"] = show(1300, 2)
	FX[stem .. "_right_short"] = show(1100, 2)
	FX[stem .. "_left_short"] = show(1100, 2)
end
-- The opened chest and the used key swell and fade.
local function vanish(lifetime, from, to)
	return {
		stopflags = 1, lifetime = lifetime, pos = { 0, 0, 0, 0 },
		hscale = { data = { 0, from, from, lifetime, to, to } }, vscale = { data = { 0, from, from, lifetime, to, to } },
		color_a = { data = { 0, 255, 255, lifetime, 0, 0 } },
	}
end
FX.sunduk_dis = vanish(700, 2, 3.2)
FX.key_dis = vanish(600, 2, 3)
FX.rom_otkriv_dver = vanish(600, 1, 1.8)

-- A stone drops out of the board and fades.
FX.kamen_vniz = {
	stopflags = 1, lifetime = 700, pos = { 0, 0, 0, 0 }, motion = { type = 2, data = { data = { 0, 90, 90 } } },
	velocity = { data = { 0, 150, 150, 700, 700, 700 } },
	color_a = { data = { 0, 255, 255, 700, 0, 0 } },
}

-- A coin falls in on its line and ends where its chip is.
FX.moneta_fly = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 900, 900 } } }
FX.g_moneta_land = {
	stopflags = 1, lifetime = 450, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.6, 0.6, 450, 1.8, 1.8 } }, vscale = { data = { 0, 0.6, 0.6, 450, 1.8, 1.8 } },
	color_a = { data = { 0, 255, 255, 450, 0, 0 } },
}

picture("sunduk_show", "img_chest")
for n = 1, 3 do
	picture("rom_klyuch_" .. n, "img_key_" .. n)
	picture("rom_otkriv_dver_" .. n, "img_door_" .. n)
end
picture("moneta_fly", "img_coin")
picture("g_moneta_land", "img_selected", { fx = "g_moneta_land", die_with_fx_stop = true, node_data = data(255, 215, 60) })

for name, file in pairs({ g_stone_down = "sfx\\whoosh.wav", g_chest_show = "sfx\\menu_show.wav",
	g_chest_prize = "sfx\\task_complete.wav", g_chest_dis = "sfx\\menu_hide.wav", g_door_open = "sfx\\click.wav",
	g_coin_fly = "sfx\\chime.wav" }) do
	SOUNDS[name] = { file, 0, false, 90 }
end
