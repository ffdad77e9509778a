-- The battles: where the monster panel stands, how hard a strike hits, and per monster its
-- health, how it fires at the board (by time or by chains) and what its fires make, by
-- difficulty (1 in the chapters, 1 to 3 in the gallery).
g_battle = g_battle or {}
-- Below the board, which leaves its bottom row empty in a battle; hidden below the screen.
g_battle.monster_pos_show = { 512, 728 }
g_battle.monster_pos_hide = { 512, 830 }
g_battle.monster_strike_diameter = 50
g_battle.weapon_action_damage = 1
-- A fire reaches a cell 200 pixels away 200 ms later than one beside the monster.
g_battle.monster_fire_time_k = 1000

-- Fire kinds: 0-2 monoliths, 3-4 locks, 5 black chips, 6 stones, 7 clouds;
-- entries { kind, cells, most on the board, weight }.
local fires = {
	m01_min = { mode = 0, kinds = { 0, 3, 5 } },
	m02_med = { mode = 1, kinds = { 1, 4, 6 } },
	m03_him = { mode = 0, kinds = { 2, 7, 5 } },
	m04_cer = { mode = 1, kinds = { 0, 4, 7 } },
	m05_cyc = { mode = 0, kinds = { 1, 6, 3 } },
	m06_dra = { mode = 1, kinds = { 2, 5, 7 } },
	m07_kro = { mode = 0, kinds = { 0, 6, 4 } },
}
for id, f in pairs(fires) do
	local m = g_battle[id] or {}
	g_battle[id] = m
	-- The monster's picture on the panel when shown: strikes fly there, fires start there.
	m.strike_pos = { 394, 724 }
	m.fire_pos = { 394, 724 }
	m.snd_strike = "g_battle_" .. id .. "_strike"
	m.snd_fire = "g_battle_" .. id .. "_fire"
	m.snd_fail = "g_battle_" .. id .. "_fail"
	-- A short fight: a handful of strikes.
	m.hp = { 6, 9, 12 }
	m.fire_mode = f.mode
	m.fire_time = { { 9000, 14000 }, { 7000, 11000 }, { 5000, 8000 } }
	m.fire_turn = { { 3, 5 }, { 2, 4 }, { 2, 3 } }
	m.fire_all_max = { 10, 14, 18 }
	m.fire_ver = {}
	for d = 1, 3 do
		m.fire_ver[d] = {}
		for i, kind in ipairs(f.kinds) do m.fire_ver[d][i] = { kind, d + 1, 3 + 2 * d, 4 - i } end
	end
end
