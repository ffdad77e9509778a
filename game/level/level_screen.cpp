// Screen 1, the level: the hooks the shell calls for it, in their fixed orders and gates, and
// the level start that loads the board, the background, the interface and the tasks.
#include "level_screen.h"
#include "transition_kinds.h"

#include "back_manager.h"
#include "game_globals.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "level_choose.h"
#include "level_log_lines.h"
#include "level_state.h"
#include "level_tables.h"
#include "options_file.h"
#include "player_progress.h"
#include "screen_table.h"
#include "game_field.h"
#include "level_interface.h"
#include "level_timer.h"
#include "res_panel.h"
#include "game_help.h"
#include "trophy_registry.h"
#include "tip_manager.h"
#include "tip_window.h"
#include "call_record.h"
#include "task_panel.h"
#include "transitions.h"

#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

// 900000 ms is 15 minutes, against 7 seconds in the other modes, so a puzzle level practically
// leaves the player without a hint.
const int puzzle_hint_delay_ms = 900000;
const int hint_delay_default_ms = 7000;
const int duck_time_ms = 300;
const int duck_hold_ms = 2000;
const int duck_floor_percent = 3;
const int tip_index_count = 70;
const int in_level = 0;
const float no_position = -1000.0f;

const char* const forced_drop_levels[] = {
    "level_2_11_gold",  "level_2_13_weapon", "level_3_14_weapon", "level_4_06_weapon", "level_4_12_gold",
    "level_5_07_gold",  "level_5_13_gold",   "level_6_12_seal",   "level_7_04_object", "level_7_05_gold",
    "level_7_10_seal",  "level_7_17_weapon", "level_castle_normal_03"};

// A chapter "puzzle" level has no start line.
const level_log_line start_lines[] = {
    {true, "normal", gamelog_start_castle_normal}, {true, "puzzle", gamelog_start_castle_puzzle},
    {false, "normal", gamelog_start_gold},         {false, "object", gamelog_start_object},
    {false, "weapon", gamelog_start_weapon},       {false, "crash", gamelog_start_crash},
    {false, "bonus", gamelog_start_bonus},         {false, "battle", gamelog_start_battle},
};

// A castle level, not a gallery battle, which the level choice prefers when both are set.
bool castle_level() { return castle_level_flag && !gallery_battle_flag; }

// Compares the whole name, so a new level gets the forced drop only when its exact name is in the
// list.
bool forced_drop_level(const std::string& name) {
    return std::find(std::begin(forced_drop_levels), std::end(forced_drop_levels), name) !=
           std::end(forced_drop_levels);
}

// The rows the start reads of a board level; a missing one is logged and refuses the start.
bool board_rows_present() {
    bool present = true;
    // The loop does not stop at the first missing row, so the log names both tables when both lack
    // one.
    for (const char* table : {"levels_back", "levels_music"})
        if (!level_table_entry(table).IsTable()) {
            VORN_LOGF(vorn_engine::LOG_ERROR,
                      boost::format("level [%1%]: [%2%] has no row for it; the level does not start") % level_name % table);
            present = false;
        }
    return present;
}

// Builds the board from the level's script and tables; a board that cannot be built (a table
// the script left out, one of the wrong kind) is logged, left empty and refuses the start,
// since an empty board can never be won.
bool board_start() {
    // A Lua error and a plain false end the same way, in the log line and the cleared grid below.
    // Exceptions of other types pass through to the caller.
    try {
        if (board.field_level_start(level_mode)) return true;
    } catch (const vorn_engine::Lua::Error&) {
    }
    VORN_LOGF(vorn_engine::LOG_ERROR,
              boost::format("level [%1%] (%2%): the board could not be built; the level does not start") % level_name % level_mode);
    board.game_field_clear_grid();
    return false;
}

// Needs board_rows_present to have passed, because the "levels_back" row is read here without a
// check. The interface loads before the board is built; when the board fails, the background and
// the tasks are not loaded.
bool board_level_load() {
    vorn_engine::LoadResourceGroup("100");
    trophy_popup_build();
    // Both values are cleared for each level, so a forced drop or a half-counted chain cycle does
    // not carry over from the last one.
    level_forced_drop_flag = 0;
    chain_cycle = 0;
    hint_delay_ms = level_mode == "puzzle" ? puzzle_hint_delay_ms : hint_delay_default_ms;
    if (forced_drop_level(level_name)) level_forced_drop_flag = 1;
    bonus_chest_list_fill();
    const vorn_engine::StackValue back = level_table_entry("levels_back");
    level_background = back.GetField("name").ToString();
    interface_load();
    if (!board_start()) return false;
    load_back_config(level_background, static_cast<int>(back.GetField("scenario").ToNumber()));
    tasks_load();
    return true;
}

// g_interface.meduza_fx_sword_dpos; without it the sword sits on its sign, logged.
vorn_engine::LuaVector sword_offset() {
    const vorn_engine::StackValue interface = game_script().GetGlobal("g_interface");
    // When g_interface is no table, its own value is handed on, so the one IsTable test below
    // catches both a missing g_interface and a missing field.
    const vorn_engine::StackValue offset = interface.IsTable() ? interface.GetField("meduza_fx_sword_dpos") : interface;
    if (offset.IsTable()) return vorn_engine::ReadLuaVector(offset);
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("level [%1%]: g_interface.meduza_fx_sword_dpos is missing") % level_name);
    return vorn_engine::LuaVector();
}

void level_open() {
    screen_open(screen_level);
    level_suspended_clear();
    // With the flag down, the input, frame and render hooks stay idle until level_music_start
    // raises it.
    level_active_flag = false;
    vorn_engine::ClearScene();
    level_start();
}

// The gates of the input and frame hooks.
bool level_halted() { return !level_active_flag || transition_busy() || level_suspended(); }

}  // namespace

// The shell's calls of the level are reported by name, as every screen's are.
void A1_Open() {
    call_record("A1_Open");
    level_open();
}

void A1_Reopen() {
    call_record("A1_Reopen");
    level_open();
    // For a castle level level_start has already started the music and written the start line, so
    // going on would do both twice.
    if (castle_level()) return;
    level_music_start();
    level_log_start();
}

// The steps build on each other: the choice of the level, then its board, then help pages and
// tips, and last the castle level's music and banner. A chapter level or gallery battle leaves
// here inactive and waits for level_music_start and level_log_start.
void level_start() {
    player_progress.is_play = true;
    level_play_enabled = false;
    field_shown = false;
    level_timed = player_progress.is_time;
    // A skip's level win reads the amount the last win left.
    res_panel.level_result_amount = 0;
    meduza_sword_offset = sword_offset();
    level_start_refused = !level_choose();
    // Score and gold are noted before the refusal is tested, so level_start_saved is true after a
    // refused start too.
    level_start_score = player_progress.score;
    level_start_gold = player_progress.gold;
    level_start_saved = true;
    if (level_start_refused) return;
    if (level_board_mode(level_mode)) {
        if (!board_rows_present() || !board_level_load()) {
            level_start_refused = true;
            // An empty mode is no board mode, so the hooks that test it leave the partly loaded
            // board alone.
            level_mode.clear();
            return;
        }
    }
    // One level can ask for several pages: a castle puzzle level asks for its own name,
    // "any_puzzle_level" and "any_castle_level".
    A44_OpenLevelPages(level_name);
    if (level_mode == "puzzle") A44_OpenLevelPages("any_puzzle_level");
    if (castle_level()) A44_OpenLevelPages("any_castle_level");
    tip_queue_reset();
    // Must come before the castle branch below, whose banner queues its "start" and "go" sounds in
    // this same list; clearing later would silence them.
    level_delayed_calls.Clear();
    if (castle_level()) {
        level_music_start();
        level_log_start();
    }
}

void level_music_start() {
    call_record("level_music_start");
    if (level_start_refused) return;
    // Opens the gates of the hooks. A refused start returns before this, so its level never
    // becomes active.
    level_active_flag = true;
    level_music = level_table_entry("levels_music").GetField("name").ToString();
    vorn_engine::PlayMusic(level_music, vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
    const int volume = game_options.music_volume;
    if (!castle_level() || volume <= 0) return;
    // A volume of 80 is ducked to 40. A volume of 1 halves to 0 in whole numbers and takes
    // duck_floor_percent instead, so the music is not cut off.
    const int half = volume / 2;
    vorn_engine::DuckSound(level_music, half == 0 ? duck_floor_percent : half, duck_time_ms, duck_hold_ms);
}

void level_log_start() {
    call_record("level_log_start");
    if (level_start_refused) return;
    // Stands before the search for a pattern because a chapter puzzle level has an intro but no
    // start line, and would otherwise return without its banner.
    if (level_board_mode(level_mode)) level_start_banner_arm();
    const bool castle = castle_level();
    const char* pattern = level_log_pattern(start_lines, castle, level_mode);
    if (!pattern) return;
    boost::format text(pattern);
    text % level_name;
    // Castle patterns take the level name alone, the others also chapter and level_common. The
    // counts must match the patterns, since boost::format throws on a wrong number of arguments.
    if (!castle) text % player_progress.chapter % player_progress.level_common;
    log_gameplay(text.str(), true);
}

void A1_Input() {
    if (level_halted() || !level_board_mode(level_mode)) return;
    // The intro holds level_play_enabled false, so clicks reach neither the panels nor the board
    // before it ends.
    if (tip_queue_has_context(in_level) || A8_IsOpen() || !level_play_enabled) return;
    back_manager_frame();
    interface_frame();
    board.field_input_update();
}

void A1_Frame() {
    // Comes before level_halted because a refused level is not active and would be stopped there
    // for good. Clearing the flag first makes the way out start just once.
    if (level_start_refused && !transition_busy()) {
        level_start_refused = false;
        start_transition(level_refused_transition());
        return;
    }
    if (level_halted()) return;
    // Delayed calls advance before the mode is tested, so a level without a board gets them too.
    level_delayed_calls.Update();
    if (!level_board_mode(level_mode)) return;
    tip_queue_update(in_level);
    back_manager_update();
    interface_update();
    for (int tip = 0; tip < tip_index_count; ++tip) tip_check(tip, in_level, no_position, no_position);
    board.field_update();
    // Runs after the interface and the board, so a win or fail request raised by either in this
    // frame is handled in the same frame.
    interface_level_end_update();
}

void A1_Render() {
    if (!level_active_flag || !level_board_mode(level_mode)) return;
    back_manager_render();
    // The background and panels are drawn without the board until field_shown is set, which
    // level_start clears.
    if (field_shown) board.game_field_render();
    interface_render();
    trophy_popup_render();
}

void A1_Close() {
    call_record("A1_Close");
    screen_close(screen_level);
    unload_back();
    // The interface's nodes and the board go before groups "100" and "102" are unloaded, so that
    // they do not outlive their resources.
    interface_level_exit();
    board.game_field_clear();
    vorn_engine::UnloadResourceGroup("100");
    vorn_engine::UnloadResourceGroup("102");
    vorn_engine::ClearScene();
}

int level_refused_transition() {
    // Castle levels and gallery battles return to where they were picked, as after an abort; a
    // chapter level goes to the map, where an abort would lead to the menu.
    return castle_level_flag || gallery_battle_flag ? level_aborted_transition() : transition_refused_level_to_map;
}

int level_aborted_transition() {
    // Tested first because both flags can be set at once; the gallery battle then wins, as in
    // castle_level.
    if (gallery_battle_flag) return transition_aborted_level_to_gallery;
    return castle_level_flag ? transition_aborted_level_to_castle : transition_aborted_level_to_menu;
}
