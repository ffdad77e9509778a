/*
 * Takes the game from a started engine to its first open screen, and later down again. game_init
 * works as a chain: the script is loaded, the settings are read from it, options and profiles
 * follow, and only then are the cursor, the volumes and the shell's nodes set up from those
 * values. The results live in globals such as game_options, the cursor names and border_nodes,
 * which game_exit saves or releases. game_exit has to run while the engine is still up.
 */
#include "game_init.h"

#include "back_manager.h"
#include "cover_config.h"
#include "game_field.h"
#include "game_globals.h"
#include "game_settings.h"
#include "gameplay_log_session.h"
#include "help_topics.h"
#include "hit_zones.h"
#include "key_sets.h"
#include "level_services.h"
#include "options_file.h"
#include "profile_file.h"
#include "profile_list.h"
#include "profile_services.h"
#include "profile_start.h"
#include "save_notice.h"
#include "screen_table.h"
#include "staged_loader.h"
#include "tick_30hz.h"
#include "transitions.h"
#include "exit_window.h"
#include "credits_window.h"
#include "hidden_window.h"
#include "view_mode.h"
#include "difficulty_window.h"
#include "new_player_window.h"
#include "options_window.h"
#include "player_delete_window.h"
#include "player_name_window.h"
#include "profiles_window.h"
#include "question_dialog.h"
#include "level_start_window.h"
#include "level_failed_window.h"
#include "ingame_menu.h"
#include "game_help.h"
#include "tip_window.h"
#include "abort_window.h"
#include "logos_screen.h"
#include "main_menu.h"
#include "gallery_screen.h"
#include "castle_map.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "pause_overlay.h"
#include "level_interface.h"
#include "level_state.h"
#include "level_tasks_check.h"
#include "land_layer.h"
#include "temple.h"
#include "trophy_registry.h"
#include "trophy_room.h"
#include "reel_player.h"
#include "reel_window.h"

#include "vorn_config.h"
#include "vorn_core.h"
#include "vorn_cursor.h"
#include "vorn_node_factory.h"
#include "vorn_random.h"
#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <ctime>

namespace {

const int sound_fade_ms = 1500;

void fill_profile_services() {
    // This is the address of the state object held right now, and game_script_load replaces that
    // object. The services are therefore filled after the load, and a later replacement of the
    // state would need them filled again.
    profile_services.game_script = &game_script();
    profile_services.help_topic_index = help_topic_index;
    profile_services.clear_modal_window = [] { modal_window_open = false; };
    profile_services.screen_is_active = screen_is_active;
    profile_services.start_transition = start_transition;
}

void make_border_nodes() {
    border_nodes[border_left] = vorn_engine::GetNodeByName("wide_border_stone2_l")->Clone(true);
    border_nodes[border_right] = vorn_engine::GetNodeByName("wide_border_stone2_r")->Clone(true);
    border_nodes[border_top] = vorn_engine::GetNodeByName("wide_upborder_black_u");
    border_nodes[border_bottom] = vorn_engine::GetNodeByName("wide_upborder_black_d");
}

void make_fps_text_node() { fps_text_node = vorn_engine::GetTextNode("nt_global_fps"); }

// The shell's nodes that the first frame shows, now; the others after it, so that the first
// logo shows sooner: a window of the picture's size shows no border, and the frame rate is
// hidden unless asked for.
void make_shell_nodes() {
    struct shell_nodes {
        void (*make)();
        bool shown;
    };
    // Both flags are read once, here. In a window with show_fps on, for example, the borders are
    // deferred and the frame rate's text node is made at once.
    const shell_nodes nodes[] = {
        {&make_border_nodes, vorn_engine::GetCoreConfig().fullscreen},
        {&make_fps_text_node, show_fps},
    };
    for (const shell_nodes& n : nodes) {
        if (n.shown)
            n.make();
        else
            defer_past_first_frame(n.make);
    }
}

void log_start_game() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    log_gameplay_start_game(local, game_version);
}

}  // namespace

bool game_data_init() {
    screen_table_clear();
    tick_30hz_reset();
    intersects_load();
    covertext_config_load();
    covernode_config_load();
    return true;
}

bool game_init() {
    vorn_engine::SeedRandom(0);
    game_version = vorn_engine::GetVersion();
    // Comes before everything that reads the script: the debug switch below, game_settings_read
    // and the pointer handed to the profile services.
    game_script_load();
    level_tasks_check();

    if (script_bool(game_script().GetGlobal("debug"), "is_text_auto_division_after_any_symbol"))
        vorn_engine::SetTextBreakMode(0);

    vorn_engine::SetDefaultFadeIn(sound_fade_ms);
    vorn_engine::SetDefaultFadeOut(sound_fade_ms);
    vorn_engine::SetRestartMusicIfPlaying(true);

    no_focus = false;
    modal_window_open = false;
    level_start_saved = false;
    loading_progress = 0;

    // Sets show_fps, which make_shell_nodes tests, and switches the gameplay log, which
    // log_start_game writes to, so it must stay ahead of both.
    game_settings_read(game_script(), vorn_engine::LuaState::Instance());

    reel_state = reel_state_record();
    menu_blocks_clear();
    skip_input = false;

    fill_profile_services();
    // A fresh record first, so that an option which options_load does not set has its default and
    // not the value of an earlier start.
    game_options = game_options_record();
    options_load();
    init_profiles();
    load_current_profile();

    // Needs the loaded options, as the volumes below do: is_cursor_system is the player's choice.
    vorn_engine::SetCursorMode(game_options.is_cursor_system, true, platform::IDC_ARROW);
    vorn_engine::PushCursor("cursor_menu");
    // Both names match the cursor just pushed, so the wanted and the applied one agree from the
    // first frame.
    cursor_wanted = cursor_applied = "cursor_menu";

    key_sets_init();

    vorn_engine::SetSoundGroupVolume(0, game_options.sound_volume);
    vorn_engine::SetSoundGroupVolume(1, game_options.music_volume);

    transition_reset();
    // Done before make_shell_nodes hands over its deferred makers, so that this reset cannot
    // affect them.
    deferred_start_reset();
    make_shell_nodes();
    log_start_game();
    A13_Open();
    return true;
}

// game_stop shuts the engine down as soon as this returns. A screen that keeps nodes in globals
// needs its release call here, or those nodes would outlive the engine's resources.
bool game_exit() {
    // The saves and the log line come ahead of the releases, while the screens' and the level's
    // data are still untouched.
    save_options();
    save_profile_list();
    save_profile();
    log_gameplay_exit_game();
    // The shell's nodes go before the engine frees the resources they use.
    border_nodes.fill(nullptr);
    fps_text_node.reset();
    deferred_start_reset();
    save_notice_release();
    game_delayed_calls.Clear();
    logos_release();
    main_menu_release();
    map_release();
    castle_map_release();
    reel_window_release();
    land_layer_release();
    exit_window_release();
    options_window_release();
    credits_window_release();
    hidden_window_release();
    view_mode_release();
    profiles_window_release();
    new_player_window_release();
    player_delete_window_release();
    question_dialog_release();
    level_start_window_release();
    level_failed_window_release();
    ingame_menu_release();
    tip_window_release();
    game_help_release();
    abort_window_release();
    player_name_window_release();
    difficulty_window_release();
    pause_overlay_release();
    gallery_release();
    trophy_room_release();
    temple_release_nodes();
    trophy_registry_release();
    // The level's nodes go before the engine frees the resources they use.
    interface_level_exit();
    board.game_field_clear();
    unload_back();
    game_field_destroy();
    node_instance_list_destroy(panel_instances);
    interface_release();
    loader_nodes_release();
    transition_release_node();
    return true;
}
