/*
 * Keeps the list of sounds to preload and loads them in one pass. The staged loader calls that
 * pass as a single step, so one frame bears the cost of all 79.
 */
#include "sound_registry.h"

#include "vorn_sound.h"

// These are lookup keys, so a spelling such as win_scrool_app has to stay as its SOUNDS entry has
// it. Change sound_effect_count along with the list: too many names won't compile, while too few
// leave null pointers at the end, which sounds_register would pass on to LoadSound.
const std::array<const char*, sound_effect_count> sound_effect_names = {
    "no_sound", "win_normal_app", "win_normal_dis", "win_small_app", "win_small_dis",
    "win_scrool_app", "win_scrool_dis", "menu_cover", "menu_up", "menu_play_cover", "menu_play_up",
    "menu_treasures_cover", "menu_treasures_up", "hero_app", "hero_dis", "statue_upgrade_1",
    "statue_upgrade_2", "temple_upgrade_1", "temple_upgrade_2", "a3_res_add", "a3_res_delete",
    "a3_res_complete", "a3_res_new", "m_reel", "a33_lp_add", "a33_fm_add", "a33_fm_del",
    "a33_bubble_app", "a8_tip", "a23_hero_app", "f1_obelisk_active", "f1_obelisk_change",
    "f1_build", "g_cloud_destroy", "g_etile_expl", "g_weapon_found", "g_select_1", "g_select_2",
    "g_select_3", "g_select_4", "g_select_5", "g_select_6", "g_select_7", "g_select_8", "g_chain_1",
    "g_chain_2", "g_chain_3", "g_chain_4", "g_chain_5", "g_fall", "g_hint", "g_coin_app",
    "g_coin_fly", "g_lightning", "g_lightning_delete", "g_chain_bonus", "g_trigger_activate",
    "g_trigger_cell_action", "g_start_start", "g_start_go", "g_level_win", "g_task_complete",
    "g_gold_add", "g_combo_1", "g_combo_2", "g_combo_3", "g_tile_collect", "g_gem_collect",
    "g_monolith_1_destroy", "g_monolith_2_destroy", "g_crash_collect", "g_crash_place",
    "g_hero_chip_fly", "g_hero_rank_1", "g_hero_rank_23", "g_hero_rank_3", "g_h01_fire_fire_1",
    "m01_min_app", "m01_min_defend",
};

void sounds_register() {
    // A missing entry is logged by the sound module; the rest still load.
    for (const char* name : sound_effect_names) vorn_engine::LoadSound(name);
}
