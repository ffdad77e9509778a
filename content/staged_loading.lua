-- What the game loads behind its loading bar: the light rays, the sound effects and the
-- textures of the shared resource groups.

-- The light rays that turn around a finished mini-game picture; their picture, "img_rays_glow",
-- is generated with the mini-games' art.
FX.fx_rays_turn = {
	stopflags = 1, lifetime = 20000, restarts = -1, pos = { 0, 0, 0, 0 },
	angle = { data = { 0, 0, 0, 20000, 360, 360 } },
}
NODES.rays_01 = {
	type = 1, id = "rays_01", image = "img_rays_glow", fx = "fx_rays_turn", layer = 0,
	node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 2, vscale = 2, color = { 255, 255, 255, 255 } },
}
-- The win's light rays, "rays_01_light", are the level interface's (level_interface.lua).

-- The sound effects, each on one of the generated sounds.
local function effects(file, volume, names)
	for _, name in ipairs(names) do SOUNDS[name] = { "sfx\\" .. file .. ".wav", 0, false, volume } end
end
effects("click", 0, { "no_sound" })
effects("whoosh", 80, {
	"win_normal_app", "win_normal_dis", "win_small_app", "win_small_dis", "win_scrool_app", "win_scrool_dis",
	"hero_app", "hero_dis", "a33_bubble_app", "a23_hero_app", "g_coin_fly", "g_fall", "g_hero_chip_fly",
	"m01_min_app",
})
effects("hover", 70, {
	"menu_cover", "menu_play_cover", "menu_treasures_cover", "g_select_1", "g_select_2", "g_select_3",
	"g_select_4", "g_select_5", "g_select_6", "g_select_7", "g_select_8", "g_hint",
})
effects("click", 90, {
	"menu_up", "menu_play_up", "menu_treasures_up", "a3_res_add", "a3_res_delete", "a33_lp_add", "a33_fm_add",
	"a33_fm_del", "a8_tip", "g_chain_1", "g_chain_2", "g_chain_3", "g_chain_4", "g_chain_5", "g_crash_place",
	"f1_obelisk_change",
})
effects("chime", 90, {
	"statue_upgrade_1", "statue_upgrade_2", "temple_upgrade_1", "temple_upgrade_2", "a3_res_complete",
	"a3_res_new", "m_reel", "f1_obelisk_active", "f1_build", "g_weapon_found", "g_coin_app", "g_chain_bonus",
	"g_trigger_activate", "g_trigger_cell_action", "g_start_start", "g_start_go", "g_level_win",
	"g_gold_add", "g_tile_collect", "g_gem_collect",
	"g_crash_collect", "g_hero_rank_1", "g_hero_rank_23", "g_hero_rank_3",
})
effects("error", 80, {
	"g_cloud_destroy", "g_etile_expl", "g_lightning_delete", "g_monolith_1_destroy",
	"g_monolith_2_destroy", "g_h01_fire_fire_1", "m01_min_defend",
})

-- The menus' music, played once the loading is over.
SOUNDS.music_menu = { "music\\ambience.wav", 1, true, 80 }

-- Textures of the groups every screen shares, loaded once here. Nothing draws them, so they
-- take the smallest picture.
for _, group in ipairs({ "1000", "1001", "1002", "1003" }) do
	TEXTURES["tex_shared_" .. group] = { file = "gfx\\shadow.png", group = group }
end
