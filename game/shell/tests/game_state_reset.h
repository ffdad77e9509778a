// The game's run state back at its start values, as a new process has it: what one test's
// game left (the player, the level and its board, the panels, an open mini-game, the map's
// reel and lands) never steers the tests after it, whatever their order.
#pragma once

#include "back_manager.h"
#include "battle_monster.h"
#include "castle_coins.h"
#include "castle_hero.h"
#include "castle_levels.h"
#include "castle_map.h"
#include "castle_parts.h"
#include "castle_screen.h"
#include "comics_player.h"
#include "crash_game.h"
#include "game_field.h"
#include "game_globals.h"
#include "game_settings.h"
#include "gameplay_log.h"
#include "hero_panel.h"
#include "land_layer.h"
#include "level_chips.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_start_window.h"
#include "level_state.h"
#include "level_stats.h"
#include "menu_blocks.h"
#include "menu_panel.h"
#include "minigame_screen.h"
#include "mosaic_game.h"
#include "options_file.h"
#include "player_progress.h"
#include "profile_list.h"
#include "profile_services.h"
#include "random_range.h"
#include "reel_player.h"
#include "res_flyouts.h"
#include "res_panel.h"
#include "screen_table.h"
#include "staged_loader.h"
#include "task_panel.h"
#include "temple.h"
#include "tick_30hz.h"
#include "tip_manager.h"
#include "transitions.h"
#include "trophy_registry.h"
#include "up_panel.h"
#include "upgrade_choice.h"
#include "weapon_panel.h"

#include <memory>

namespace shell_test {

inline void reset_game_state() {
    // The level: its entry and flags, statistics, sandboxed script, board and panels.
    level_services_reset();
    level_script_state_renew();
    game_field_destroy();
    // A whole board is a megabyte: its fresh copy is made on the heap.
    board = *std::make_unique<game_field>();
    level_chips = level_chip_set();
    level_interface = level_interface_record();
    node_instance_list_destroy(overlay_instances);
    node_instance_list_destroy(panel_instances);
    res_panel = res_panel_record();
    res_flyouts_load();
    menu_panel = menu_panel_record();
    task_panel = task_panel_record();
    hero_panel = hero_panel_record();
    weapon_panel = weapon_panel_record();
    up_panel = up_panel_record();
    battle_monster = battle_monster_record();
    back_manager = back_manager_state();
    tips = tip_manager();
    level_start_dismissed = false;
    continue_armed = false;
    // The mini-game screen and its games, also when the game ended with one open.
    p_main = p_main_screen();
    crash_game = crash_game_state();
    mosaic_game = mosaic_game_state();
    // The map, its story reel, comics and lands, the temple, the trophies and the castle.
    reel_state = reel_state_record();
    comics_reset();
    land_layer = land_layer_record();
    current_land = 0;
    land_features.fill(0);
    temple_state = temple_record();
    trophy_registry = trophy_registry_record();
    castle_map = castle_map_state();
    castle_coins = castle_coins_state();
    castle_hero = castle_hero_state();
    castle_screen = castle_screen_record();
    castle_input_locked = false;
    upgrade_choice = upgrade_choice_record();
    castle_slots.fill(castle_slot());
    a18_levels.fill(castle_level_entry());
    a18_chosen_level = 0;
    // The shell: screens, transition, blocks, the player, the options and the settings.
    screen_table_clear();
    screen_transition = screen_transition_record();
    deferred_start_reset();
    menu_blocks_clear();
    tick_30hz_reset();
    game_settings = game_settings_record();
    // A test script may switch the gameplay log on; a new process starts with it off.
    gameplay_log_enable(false);
    game_options = game_options_record();
    player_progress = player_progress_record();
    profile_services = profile_services_record();
    profile_slots_reset();
    no_focus = skip_input = modal_window_open = false;
    cursor_wanted = cursor_applied = "cursor_menu";
    show_fps = show_timer_text = false;
    random_range_script.clear();
}

}  // namespace shell_test
