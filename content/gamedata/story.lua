-- The intro comic's script and the hero presentation's places. A step runs when the comic's
-- clock reaches its time; a click moves the clock on to the next step where skip allows it.

a23_comics = {
	button_close_show_pos = { 940, 722 },
	button_close_hide_pos = { 940, 830 },
}

a23_comics.intro = {
	back_name = "a23_back",
	int_name = "a23_int",
	skip_blocked_time = 800,
	-- The close button and Escape jump to the castle's scene.
	final_scenes_start_step = 17,
	scenes = {
		{ time = 0, reel = { "a23_pic_1", 0, 0 }, frame = "a23_sky_frame", sound = "a23_page" },
		{ time = 400, pers = { "elder", true }, text = "nt_a23_text_01", voice = "a23_voice_01" },
		{ time = 1200, skip = true },
		{ time = 5500, reel = { "a23_pic_2", 1, 0 }, text = "nt_a23_text_02", voice = "a23_voice_02", sound = "a23_thunder" },
		{ time = 5800, reel = { "a23_pic_shake", 1, 1 } },
		{ time = 6500, close = true },
		{ time = 10500, reel = { "a23_pic_3", 0, 0 }, text = "nt_a23_text_03", voice = "a23_voice_03" },
		{ time = 14500, pers = { "elder", false } },
		{ time = 15000, pers = { "healer", true }, text = "nt_a23_text_04", voice = "a23_voice_04" },
		{ time = 19500, reel = { "a23_pic_4", 1, 0 }, text = "nt_a23_text_05", voice = "a23_voice_05" },
		{ time = 20000, reel = { "a23_pic_swell", 1, 1 } },
		{ time = 24000, pers = { "healer", false }, skip = false },
		{ time = 24500, reel = { "a23_pic_5", 2, 0 }, music = "music_comics_start_2", sound = "a23_waves" },
		{ time = 25000, text = "nt_a23_text_06", voice = "a23_voice_06", skip = true },
		{ time = 29000, pers = { "smith", true }, text = "nt_a23_text_07", voice = "a23_voice_07" },
		{ time = 33000, pers = { "smith", false } },
		-- The final scenes: the close button goes, the castle fills the page.
		{ time = 33500, reel = { "a23_pic_end", 3, 0 }, frame = "a23_sky_frame_end", close = false,
		  text = "nt_a23_text_08", voice = "a23_voice_08" },
		{ time = 37500, text = "nt_a23_text_09", voice = "a23_voice_09" },
		{ time = 41500, reel = { "a23_pic_swell", 3, 1 } },
		{ time = 42500, reelend = true },
	},
}

a6_heroopen = {
	button_back_show_pos = { 512, 738 },
	button_back_hide_pos = { 512, 830 },
}
