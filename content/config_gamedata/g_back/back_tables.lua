-- What the back scenes share, run before each scene's own script: the usual texture groups,
-- ambient sounds and colours, and the layers of clouds drifting right to left.

-- The resource group of background `scene`'s own pictures: above the screens' groups (1 to 50),
-- which their screens load and unload.
function back_group(scene)
	return 2000 + scene
end

-- The scene's own texture group beside the common one, two ambient sounds at the usual
-- intervals, and the usual mask and border colours; a scene sets its own after the call.
function usual_scene(scene, sound_1, sound_2)
	max_textures = 2
	tex_num = { back_group(scene), 100 }
	sounds = {
		sound_surr_num = 2,
		sound_surr_name = { sound_1, sound_2 },
		sound_surr_time = { { 4000, 9000 }, { 8000, 16000 } },
	}
	mask_color = { 150, 20, 10, 40 }
	border_color = { 255, 250, 220, 170 }
end

-- Each cloud picture keeps its pace: the large ones drift slowest.
local cloud_paces = {
	gb_cloud_1 = "gb_cloud_drift_fast",
	gb_cloud_2 = "gb_cloud_drift",
	gb_cloud_3 = "gb_cloud_drift_slow",
}

-- A layer of clouds, each 40 pixels high and 25 below the one before from y, entering right of
-- the screen and leaving left of it; by default the large cloud on top and the small at the bottom.
function cloud_band(y, nodes)
	nodes = nodes or { "gb_cloud_3", "gb_cloud_2", "gb_cloud_1" }
	local clouds = {}
	for i, node in ipairs(nodes) do
		local top = y + 25 * (i - 1)
		clouds[i] = { node = node, fx = cloud_paces[node], move_type = 1, is_random_appear = true,
			rect_start_area = { 1160, top, 1240, top + 40 }, rect_end_area = { -400, top, -340, top + 40 },
			rect_full_area = { 100, top, 1000, top + 40 }, pos_start = { 0, 0 } }
	end
	return { dir_border = 1, limit_border_min = 400, limit_border_max = 3000, num_clouds = #nodes, clouds = clouds }
end
