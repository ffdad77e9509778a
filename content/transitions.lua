-- The effects that cover the screen while a transition changes the scene: the fades and the
-- cloud curtain (with a word for the curtains that hide a long load). Every one of them must
-- end by its lifetime; the game waits for it.

-- The pale inside of a backdrop cloud, stretched over the whole screen.
IMAGES.img_trans_cloud_fill = {
	tex = "tex_trans_cloud_fill", x = 0, y = 0, w = 110, h = 24, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
	frames = 1, blend_mode = 2, name = "img_trans_cloud_fill",
}

local cover_ms = 800
local white = { 255, 255, 255, 255 }

-- An fx of the given length with its channels.
local function timed(ms, channels)
	channels.stopflags = 1
	channels.lifetime = ms
	channels.pos = { 0, 0, 0, 0 }
	return channels
end
-- A channel that holds from until start_ms, then moves to to by end_ms.
local function ramp(from, to, start_ms, end_ms)
	if start_ms == 0 then return { data = { 0, from, from, end_ms, to, to } } end
	return { data = { 0, from, from, start_ms, from, from, end_ms, to, to } }
end
local function fixed(value)
	return { data = { 0, value, value } }
end
-- An fx controls the node's scales too: the fill keeps its stretch over the screen.
local function stretched(fx)
	fx.hscale = fixed(9.6)
	fx.vscale = fixed(33)
	return fx
end
local function tinted(fx, r, g, b)
	fx.color_r, fx.color_g, fx.color_b = fixed(r), fixed(g), fixed(b)
	return fx
end

FX.fx_trans_phase = timed(cover_ms, {})
FX.fx_trans_fill_in = stretched(timed(cover_ms, { color_a = ramp(0, 255, 300, cover_ms) }))
FX.fx_trans_fill_out = stretched(timed(cover_ms, { color_a = ramp(255, 0, 0, 500) }))
FX.fx_trans_puff_in = timed(cover_ms, { hscale = ramp(2, 14, 0, cover_ms), color_a = ramp(0, 255, 0, 400) })
FX.fx_trans_puff_out = timed(cover_ms, { hscale = ramp(14, 2, 0, cover_ms), color_a = ramp(255, 0, 0, cover_ms) })
FX.fx_trans_word_in = tinted(timed(cover_ms, { color_a = ramp(0, 255, 500, cover_ms) }), 60, 70, 110)
FX.fx_trans_word_out = tinted(timed(cover_ms, { color_a = ramp(255, 0, 0, 300) }), 60, 70, 110)
-- Black: fading out uncovers the screen, fading in covers it.
FX.fx_trans_black_out = tinted(stretched(timed(600, { color_a = ramp(255, 0, 0, 600) })), 0, 0, 0)
FX.fx_trans_black_in = tinted(stretched(timed(1000, { color_a = ramp(0, 255, 0, 1000) })), 0, 0, 0)

local function at(x, y, z, scale)
	return { x = x, y = y, z = z, angle = 0, hscale = scale or 1, vscale = scale or 1, color = white }
end

local function screen_fill(id, fx)
	return { type = 1, id = id, image = "img_trans_cloud_fill", fx = fx, layer = 0, node_data = at(512, 384, 0) }
end

-- A puff is a few round blobs (large bullets of the title font) that billow up together.
local function blob(dx, dy, scale)
	return {
		type = 4, layer = 0, node_data = at(dx, dy, 0, scale),
		font = "font_title", h_al = 1, v_al = 1, max_width = 0, text = "•",
	}
end
local function puff(id, x, y, fx)
	return {
		type = 0, id = id, fx = fx, layer = 0, node_data = at(x, y, 1),
		children = { blob(-8, 2, 1), blob(0, -3, 1.35), blob(9, 2, 1.1), blob(1, 4, 1) },
	}
end

local puff_places = {
	{ 120, 110 }, { 400, 60 }, { 690, 90 }, { 930, 140 }, { 60, 400 }, { 330, 330 },
	{ 660, 380 }, { 980, 430 }, { 160, 680 }, { 470, 720 }, { 780, 650 }, { 1000, 730 },
}

local function curtain(id, fill_fx, puff_fx, word_fx)
	local children = { screen_fill(id .. "_fill", fill_fx) }
	for i, place in ipairs(puff_places) do
		children[#children + 1] = puff(id .. "_puff_" .. i, place[1], place[2], puff_fx)
	end
	if word_fx then
		children[#children + 1] = {
			type = 4, id = id .. "_word", fx = word_fx, layer = 0, node_data = at(512, 384, 2),
			font = "font_title", h_al = 1, v_al = 1, max_width = 0, text = "Loading…",
		}
	end
	-- The root's own fx sets how long the phase lasts.
	return { type = 0, id = id, fx = "fx_trans_phase", layer = 0, node_data = at(0, 0, 0), children = children }
end

NODES.trans_cloud_start_3 = curtain("trans_cloud_start_3", "fx_trans_fill_in", "fx_trans_puff_in")
NODES.trans_cloud_end_3 = curtain("trans_cloud_end_3", "fx_trans_fill_out", "fx_trans_puff_out")
NODES.trans_cloud_start_3_loading =
	curtain("trans_cloud_start_3_loading", "fx_trans_fill_in", "fx_trans_puff_in", "fx_trans_word_in")
NODES.trans_cloud_end_3_loading =
	curtain("trans_cloud_end_3_loading", "fx_trans_fill_out", "fx_trans_puff_out", "fx_trans_word_out")
NODES.trans_fadeout = screen_fill("trans_fadeout", "fx_trans_black_out")
NODES.trans_fadein = screen_fill("trans_fadein", "fx_trans_black_in")

-- The sounds of the curtain closing and opening.
SOUNDS.trans_cloud_start = { "sfx\\whoosh.wav", 0, false, 80 }
SOUNDS.trans_cloud_end = { "sfx\\whoosh.wav", 0, false, 60 }
