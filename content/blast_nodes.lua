-- Lightning rays and explosions: the moving lightning per ray direction, the spark where a ray
-- strikes, the light over the cells a chained bonus will strike, and the bomb nodes (type 100)
-- of the bomb and the mega bomb, over the generated art (tools/contentgen), with their sounds.

local function data(extra)
	local d = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
	for key, value in pairs(extra or {}) do d[key] = value end
	return d
end

-- A ray's lightning runs from the bonus to where the ray stops, about as fast as its hits come.
FX.molniya_move = {
	stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 420, 420 } },
}
-- A struck cell flashes.
FX.molniya_popala = {
	stopflags = 1, lifetime = 320, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 0.5, 0.5, 320, 1.4, 1.4 } }, vscale = { data = { 0, 0.5, 0.5, 320, 1.4, 1.4 } },
	color_a = { data = { 0, 255, 255, 320, 0, 0 } },
}
-- The cells a chained bonus will strike glow until the chain is released.
FX.Poyavl_Sbit_Bomboy = {
	stopflags = 1, lifetime = 700, restarts = -1, pos = { 0, 0, 0, 0 },
	color_a = { data = { 0, 90, 90, 350, 255, 255, 700, 90, 90 } },
}

-- The lightning per hex direction: a plain node that moves, with the bolt turned its way
-- (angles in radians, y down).
local headings = { u = 270, u_r = 330, d_r = 30, d = 90, d_l = 150, u_l = 210 }
for direction, heading in pairs(headings) do
	NODES["molniya_" .. direction] = { type = 0, id = "molniya_" .. direction, node_data = data(), children = {
		{ type = 1, id = "bolt", image = "img_bolt", node_data = data({ angle = math.rad(heading) }) },
	} }
	NODES["molniya_popala_" .. direction] = { type = 1, id = "molniya_popala_" .. direction, image = "img_spark",
		node_data = data() }
end

-- Explosions: an alpha-window sheet of eight frames that stops on its last, and fragments that
-- fly out along hand-laid paths, one point per frame, falling as they go.
COUNTER.cnt_vzriv = { 0, 0, 0, 7, 0, 7, 0, 1, false, 70 }
local function blast(name, image, scale, fragments, reach, tint)
	NODES[name .. "_main"] = { type = 2, id = name .. "_main", image = image, counter = "cnt_vzriv", alfa_window = 0.4,
		node_data = data({ hscale = scale, vscale = scale }) }
	local framedata = {}
	for i = 1, fragments do
		local fragment = name .. "_oskolok_" .. i
		NODES[fragment] = { type = 1, id = fragment, image = "img_shard_" .. ((i - 1) % 17 + 1),
			node_data = data({ hscale = 1.4, vscale = 1.4, color = tint }) }
		local heading = (i - 1) * 2 * math.pi / fragments + 0.3
		local path = {}
		for frame = 0, 7 do
			local out = reach * (1 - (1 - frame / 7) ^ 2)
			path[frame + 1] = { math.floor(out * math.cos(heading)), math.floor(out * math.sin(heading) + 1.5 * frame * frame) }
		end
		framedata[i] = { node = fragment, displacement = path }
	end
	NODES[name] = { type = 100, id = name, bomb_node = name .. "_main", framedata = framedata, node_data = data() }
	FX[name] = {
		stopflags = 1, lifetime = 700, pos = { 0, 0, 0, 0 },
		color_a = { data = { 0, 255, 255, 520, 255, 255, 700, 0, 0 } },
	}
end
-- The fragments fly out past the flames, in colours no chip has: hot pink and ice blue.
blast("vzriv_bomba", "img_blast", 1, 8, 105, { 255, 255, 80, 220 })
blast("vzriv_megabomba", "img_megablast", 1.5, 12, 90, { 255, 80, 230, 255 })

SOUNDS.g_lightning = SOUNDS.snd_lightning
SOUNDS.g_bomb_expl = SOUNDS.snd_bomb_expl
SOUNDS.g_megabomb_expl = SOUNDS.snd_megabomb_expl
