-- The temple (34) behind the main menu: six pillars with their pennants, six statues
-- ruined or restored, the portal's seven stages, the select ring, the terrace in front, the
-- teleport in the sun, and the effects of restoring and upgrading. Its art is in group "34".

local h = screen_nodes
local at, image, group, ramp = h.at, h.image, h.group, h.ramp

local portal_x, portal_base = 760, 632

-- Its sky is "sky_main", the sky the mini-games share (minigames.lua).
NODES.a34_c_portal_cover = image("a34_c_portal_cover", "img_a34_terrace", at(0, 650))
NODES.a34_teleport = image("a34_teleport", "img_a34_teleport", at(760, 430))
for n = 1, 7 do
	NODES["a34_a" .. n .. "_portal"] = image("a34_a" .. n .. "_portal", "img_a34_portal_" .. n, at(portal_x, portal_base))
	NODES["a34_select_" .. n] = image("a34_select_" .. n, "img_a34_select", at(portal_x, portal_base - 4))
end

-- Each pillar's foot, the farther ones higher up; the statue stands before it, the pennant
-- flies on top. Nothing is scaled: the whole-temple fades would reset a scale.
local pillars = { { 640, 640 }, { 880, 640 }, { 550, 628 }, { 965, 628 }, { 465, 616 }, { 385, 604 } }
for n, p in ipairs(pillars) do
	local x, base = p[1], p[2]
	NODES["a34_c_pillar_" .. n] = image("a34_c_pillar_" .. n, "img_a34_pillar", at(x, base))
	NODES["a34_c_flag_" .. n] = image("a34_c_flag_" .. n, "img_a34_pennant", at(x, base - 296))
	NODES["a34_sta" .. n] = image("a34_sta" .. n, "img_a34_statue_ruined", at(x, base + 8))
	NODES["a34_stb" .. n] = image("a34_stb" .. n, "img_a34_statue_restored", at(x, base + 8))
	NODES["a34_upgrade_fx_statue_" .. n] = image("a34_upgrade_fx_statue_" .. n, "img_a34_glow", at(x, base - 50))
end
for n = 1, 7 do
	NODES["a34_upgrade_fx_portal_" .. n] = image("a34_upgrade_fx_portal_" .. n, "img_a34_glow", at(portal_x, portal_base - 150))
end
NODES.a34_upgrade_back = image("a34_upgrade_back", "img_a34_glow", at(portal_x, portal_base - 150, 0, 5, { 255, 250, 220, 150 }))
NODES.a34_teleport_app_start = image("a34_teleport_app_start", "img_a34_glow", at(760, 430))
NODES.a34_teleport_app_main = image("a34_teleport_app_main", "img_a34_teleport", at(760, 430))
NODES.a34_teleport_app_changecover = image("a34_teleport_app_changecover", "img_a34_glow", at(760, 430))

-- Whole-temple fades, slow and at once.
local alpha = h.fade
FX.a34_hide = alpha(800, 255, 0)
FX.a34_show = alpha(800, 0, 255)
FX.a34_hide_fast = alpha(1, 0, 0)
FX.a34_show_fast = alpha(1, 255, 255)

-- A statue (6 s) and a portal stage (7 s) cross-fade while a glow swells and fades over them.
local function cross(ms, from, to)
	return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 }, color_a = ramp(from, to, ms * 0.25, ms * 0.85) }
end
FX.a34_statuefx_dis = cross(6000, 255, 0)
FX.a34_statuefx_app = cross(6000, 0, 255)
FX.a34_templefx_dis = cross(7000, 255, 0)
FX.a34_templefx_app = cross(7000, 0, 255)
local function swell(ms, from_scale, to_scale)
	return {
		stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
		color_a = { data = { 0, 0, 0, ms * 0.3, 255, 255, ms * 0.7, 255, 255, ms, 0, 0 } },
		hscale = ramp(from_scale, to_scale, 0, ms), vscale = ramp(from_scale, to_scale, 0, ms),
	}
end
FX.a34_upgrade_fx_statue = swell(6000, 0.6, 2.4)
FX.a34_upgrade_fx_portal = swell(7000, 1, 4.5)
FX.a34_upgrade_back_dis = alpha(1000, 150, 0)

-- The teleport: a glow gathers in the sun, flashes, and the swirl stays and breathes.
FX.a34_teleport_app_start = swell(3000, 0.2, 1.6)
FX.a34_teleport_app_main = swell(2300, 0.4, 1.8)
FX.a34_teleport_app_changecover = swell(2300, 1.5, 5)
FX.a34_teleport_app = {
	stopflags = 1, lifetime = 2300, pos = { 0, 0, 0, 0 },
	color_a = ramp(0, 255, 0, 2300), hscale = ramp(0.3, 1, 0, 2300), vscale = ramp(0.3, 1, 0, 2300),
}
FX.a34_teleport_updown = {
	stopflags = 1, lifetime = 2400, restarts = -1, pos = { 0, 0, 0, 0 },
	hscale = { data = { 0, 1, 1, 1200, 1.08, 1.08, 2400, 1, 1 } }, vscale = { data = { 0, 1, 1, 1200, 1.08, 1.08, 2400, 1, 1 } },
}

SOUNDS.statue_upgrade_1 = SOUNDS.snd_a34_rumble
SOUNDS.statue_upgrade_2 = SOUNDS.snd_a34_restored
SOUNDS.temple_upgrade_1 = SOUNDS.snd_a34_rumble
SOUNDS.temple_upgrade_2 = SOUNDS.snd_a34_fanfare
SOUNDS.teleport_app = SOUNDS.snd_a34_teleport
