-- The levels' tasks, keyed by level name: up to four entries each, { type = task kind,
-- num = the number to reach (missing: all the items of the board), param = chip colour or
-- hero, optional = does not count for the win, prize = two numbers kept with the slot }.
-- Every board level of the chapters, the castle and the gallery has a chip task to win it,
-- of a colour in play; the other kinds show beside it only where the level holds their
-- items (the loader logs a level without a task to win it, or with one it cannot produce).
levels_task = {
	level_1_01_weapon = {
		{ type = 8, num = 12, param = 0 },
		{ type = 17, optional = true },
		{ type = 1, num = 12, optional = true },
	},
	level_1_02_gold = {
		{ type = 8, num = 30, param = 1, prize = { 1, 50 } },
		{ type = 8, num = 20, param = 2 },
		{ type = 7, num = 5, optional = true },
		-- The swap hero (hero 1) fired once.
		{ type = 10, num = 1, param = 0, optional = true },
	},
	level_1_03_gold = {
		{ type = 8, num = 40, param = 3 },
		{ type = 7, num = 5, optional = true },
	},
	level_1_04_object = {
		{ type = 8, num = 30, param = 4 },
		{ type = 2, optional = true },
	},
	level_1_05_puzzle = {
		{ type = 8, num = 20, param = 0 },
	},
	level_1_08_gold = {
		{ type = 8, num = 30, param = 0 },
		{ type = 16, optional = true },
	},
	level_1_10_gold = {
		{ type = 8, num = 30, param = 1 },
		{ type = 8, num = 20, param = 2, optional = true },
	},
	-- Red chips to win; Bellerophon (hero 4) to fire, stones to break.
	level_1_17_gold = {
		{ type = 8, num = 40, param = 0 },
		{ type = 10, num = 1, param = 3, optional = true },
		{ type = 9, optional = true },
	},
	level_1_11_gold = {
		{ type = 8, num = 30, param = 0 },
		{ type = 9, optional = true },
		{ type = 5, optional = true },
	},
	level_1_12_bonus = {
		{ type = 8, num = 30, param = 1 },
		{ type = 5, optional = true },
	},
	level_1_09_gold = {
		{ type = 8, num = 40, param = 0 },
		{ type = 18, num = 4, optional = true },
		{ type = 11, num = 3, optional = true },
	},
	level_1_06_bonus = {
		{ type = 8, num = 30, param = 2 },
		{ type = 5, optional = true },
	},
	level_1_07_crash = {
		{ type = 8, num = 25, param = 1 },
		{ type = 2, optional = true },
	},
	level_1_15_gold = {
		{ type = 8, num = 30, param = 1 },
		{ type = 3, optional = true },
	},
	level_1_16_gold = {
		{ type = 8, num = 30, param = 2 },
		{ type = 3, optional = true },
	},
	level_castle_normal_03 = {
		{ type = 8, num = 20, param = 3 },
		{ type = 7, num = 3, optional = true },
	},
	level_castle_puzzle_01 = {
		{ type = 8, num = 20, param = 4 },
	},
	level_1_13_gold = {
		{ type = 8, num = 40, param = 0 },
		{ type = 8, num = 25, param = 1, optional = true },
		{ type = 12, num = 2, optional = true },
	},
	level_1_14_gold = {
		{ type = 8, num = 30, param = 2 },
	},
}
for chapter = 2, 7 do
	local prefix = "level_" .. chapter .. "_"
	levels_task[prefix .. "01_weapon"] = { { type = 8, num = 30, param = 0 }, { type = 17, optional = true } }
	levels_task[prefix .. "11_gold"] = { { type = 8, num = 30, param = 1 }, { type = 8, num = 30, param = 2 } }
end

-- Chapters 2 to 4's added board levels: two colours to gather, changing from level to level.
for chapter = 2, 4 do
	for i, entry in ipairs(levels_levels["chapter_" .. chapter].levels) do
		local name = entry[1]
		if not levels_task[name] and name:match("_gold$") then
			levels_task[name] = { { type = 8, num = 18 + i, param = i % 5 }, { type = 8, num = 15, param = (i + 2) % 5 } }
		end
	end
end

-- Chapters 5 to 7: each short board level asks for chips of one colour, fewer or more in turn,
-- and every third for a second colour as well.
for chapter = 5, 7 do
	for _, e in ipairs(levels_levels["chapter_" .. chapter].levels) do
		local name = e[1]
		local n = tonumber(name:match("_(%d%d)_gold$"))
		if n then
			local tasks = { { type = 8, num = 15 + n % 4 * 5, param = n % 5 } }
			if n % 3 == 0 then tasks[2] = { type = 8, num = 10, param = (n + 2) % 5 } end
			levels_task[name] = tasks
		end
	end
end
