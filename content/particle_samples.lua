-- Particle templates and the particle-system nodes the trophy room stand-in shows.
-- Angles in radians (from +x toward +y, down the screen), times in seconds.

-- Colours are { alpha, red, green, blue }.
local white = { 255, 255, 255, 255 }
local function data(x, y, color)
	return { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = color or white }
end

-- One short burst in every direction, falling a little; the node goes with its last particle.
PS.ps_burst = {
	emitters = {
		{ type = "point", position = { 0, 0 }, duration = 0.1, emission_rate = 600,
		  time_to_live_min = 0.6, time_to_live_max = 1.1, velocity_min = 90, velocity_max = 260,
		  direction = 0, spread = 6.28, sprite = "particle_dot", blend_mode = 2 },
	},
	affectors = { { type = "linear_force", position = { 0, 0 }, force = { 0, 220 } } },
}
-- Up for ever, pulled back down.
PS.ps_fountain = {
	emitters = {
		{ type = "point", position = { 0, 0 }, duration = -1, emission_rate = 90,
		  time_to_live_min = 1.7, time_to_live_max = 1.9, velocity_min = 260, velocity_max = 320,
		  direction = -1.5708, spread = 0.45, sprite = "particle_dot", blend_mode = 2 },
	},
	affectors = { { type = "linear_force", position = { 0, 0 }, force = { 0, 300 } } },
}
-- Slow particles all around; a moving node leaves them as a trail where they were born, or
-- carries them along as a cloud when they move with it.
local function drift(move_particles, rate, speed)
	return {
		move_particles = move_particles,
		emitters = {
			{ type = "point", position = { 0, 0 }, duration = -1, emission_rate = rate,
			  time_to_live_min = 1.0, time_to_live_max = 1.4, velocity_min = speed / 3, velocity_max = speed,
			  direction = 0, spread = 6.28, sprite = "particle_dot", blend_mode = 2 },
		},
	}
end
PS.ps_trail = drift(false, 80, 25)
PS.ps_cloud = drift(true, 60, 45)
-- A jet from 30 to the right of the node, for the ways a turning node turns its particles.
local function jet(rotation_type)
	return {
		rotation_type = rotation_type,
		emitters = {
			{ type = "point", position = { 30, 0 }, duration = -1, emission_rate = 30,
			  time_to_live_min = 0.8, time_to_live_max = 0.8, velocity_min = 40, velocity_max = 40,
			  direction = 0, spread = 0.2, sprite = "default_image", blend_mode = 2 },
		},
	}
end
PS.ps_rotation_1 = jet(1)   -- new particles are placed turned
PS.ps_rotation_2 = jet(2)   -- sprites are drawn turned
PS.ps_rotation_3 = jet(3)   -- positions and sprites are turned when drawn
PS.ps_rotation_text = jet("3")   -- text is not a number: the node's turn is not used
-- A type nobody knows: its entry is dropped with a log line, the point beside it stays.
PS.ps_unknown_type = {
	emitters = {
		{ type = "sparkle", position = { 0, 0 }, duration = -1, emission_rate = 10 },
		{ type = "point", position = { 0, 0 }, duration = -1, emission_rate = 10, time_to_live_min = 1,
		  time_to_live_max = 1, velocity_min = 30, velocity_max = 30, direction = 0, spread = 6.28,
		  sprite = "particle_dot", blend_mode = 2 },
	},
}

-- A circle every three seconds, for ever.
FX.fx_ps_circle = {
	stopflags = 1, lifetime = 3000, restarts = -1, pos = { 0, 0, 0, 0 },
	motion = { type = 2, data = { data = { 0, 0, 0, 3000, 360, 360 } } },
	velocity = { data = { 0, 190, 190 } },
}
-- A full turn every two seconds, standing still.
FX.fx_ps_spin = {
	stopflags = 1, lifetime = 2000, restarts = -1, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, 0, 0, 2000, 360, 360 } },
}

NODES.ps_node_burst = {
	type = 3, id = "ps_node_burst", ps_file = "ps_burst", die_with_ps_stop = true,
	node_data = data(0, 0, { 255, 255, 230, 120 }),
}
NODES.ps_node_fountain = {
	type = 3, id = "ps_node_fountain", ps_file = "ps_fountain", node_data = data(0, 0),
}
NODES.ps_node_trail = {
	type = 3, id = "ps_node_trail", ps_file = "ps_trail", fx = "fx_ps_circle",
	node_data = data(0, -60),
}
-- Killed, it would stop emitting and go once its cloud has gone.
NODES.ps_node_cloud = {
	type = 3, id = "ps_node_cloud", ps_file = "ps_cloud", fx = "fx_ps_circle", live_until_all_particles_die = true,
	node_data = data(0, -60),
}
for _, template in ipairs({ "ps_rotation_1", "ps_rotation_2", "ps_rotation_3", "ps_rotation_text" }) do
	NODES["ps_node" .. string.sub(template, 3)] = {
		type = 3, id = "ps_node" .. string.sub(template, 3), ps_file = template, fx = "fx_ps_spin",
		node_data = data(0, 0),
	}
end

-- The demos of the trophy room stand-in: a particle node, tinted by a plain node over it (an fx
-- sets its node's own colour), with a caption under it.
local function demo(name, x, y, node, caption, caption_dy, tint)
	NODES[name] = {
		type = 0, id = name, node_data = data(x, y),
		children = {
			{ type = 0, id = name .. "_tint", node_data = data(0, 0, tint), children = { node } },
			{ type = 4, id = name .. "_caption", font = "font_main", h_al = 1, v_al = 1, max_width = 0, text = caption,
			  node_data = { x = 0, y = caption_dy, z = 0, angle = 0, hscale = 0.75, vscale = 0.75, color = white } },
		},
	}
end
demo("ps_demo_rotation_1", 170, 230, "ps_node_rotation_1", "rotation_type 1", 80, { 255, 255, 255, 140 })
demo("ps_demo_rotation_2", 400, 230, "ps_node_rotation_2", "rotation_type 2", 80, { 255, 255, 255, 140 })
demo("ps_demo_rotation_3", 630, 230, "ps_node_rotation_3", "rotation_type 3", 80, { 255, 255, 255, 140 })
demo("ps_demo_rotation_text", 860, 230, "ps_node_rotation_text", "rotation_type \"3\"", 80, { 255, 255, 255, 140 })
demo("ps_demo_fountain", 170, 600, "ps_node_fountain", "fountain", 30, { 255, 120, 210, 255 })
demo("ps_demo_trail", 480, 450, "ps_node_trail", "trail", 160, { 255, 255, 150, 40 })
demo("ps_demo_cloud", 800, 450, "ps_node_cloud", "carried cloud", 160, { 255, 200, 80, 255 })
