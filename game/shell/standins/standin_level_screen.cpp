/*
 * Starts the level named by level_name and runs it as screen 1. Opening or reopening reads the
 * level's table rows, runs its script, builds the board from what the script left, then loads the
 * background and shows the texts. A board that cannot be built does not stop the opening:
 * start_failed is set, and A1_Frame leaves for the menu once no transition is running.
 */
#include "standin_level_screen.h"

#include "back_manager.h"
#include "game_field.h"
#include "game_globals.h"
#include "key_sets.h"
#include "level_services.h"
#include "level_tables.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_level_services.h"
#include "standin_record.h"
#include "transitions.h"

#include "vorn_log.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

namespace {

const int level_screen = 1;
const int aborted_level_to_menu = 18;
const int puzzle_hint_delay_ms = 900000;
const int hint_delay_default_ms = 7000;

vorn_engine::TextNodePtr name_text;
vorn_engine::TextNodePtr totals_text;
// The level could not be built: the next level frame leaves for the main menu.
bool start_failed = false;

// A level row's "name", "" when the table or the row is missing.
std::string level_row_name(const char* table) {
    const vorn_engine::StackValue row = level_table_entry(table);
    return row.IsTable() ? row.GetField("name").ToString() : std::string();
}

int level_back_scenario() {
    const vorn_engine::StackValue row = level_table_entry("levels_back");
    return row.IsTable() ? row.GetField("scenario").ToInt() : 0;
}

// Runs the level's script. The board's two globals are cleared first, so that a level that
// lacks one is refused rather than built from the previous level's.
void run_level_script() {
    vorn_engine::LuaState& state = level_script_state();
    state.DoLuaString("tiles = nil; predefined_element = nil");
    const std::string folder = vorn_engine::LuaState::Instance().GetGlobal("dir_leveldata").ToString();
    // The parts are joined as they are, so dir_leveldata has to bring its own trailing slash.
    state.DoLuaFile(folder + level_name + ".lua");
}

// Clears the grid and the monolith count before the tables are checked, so a refused level does
// not keep the previous one's. Returns false when the check fails or the build throws a Lua error;
// other exceptions pass through to the caller.
bool build_board() {
    board.game_field_clear_grid();
    board.monolith_count = 0;
    if (!field_level_tables_check()) return false;
    try {
        board.field_level_build();
    } catch (const vorn_engine::Lua::Error&) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("level [%1%]: the board could not be built") % level_name);
        return false;
    }
    return true;
}

void show_level() {
    name_text = vorn_engine::GetTextNode("standin_level_name");
    totals_text = vorn_engine::GetTextNode("standin_level_totals");
    name_text->SetTextUtf8(level_name);
    const auto& t = board.target_totals;
    totals_text->SetTextUtf8((boost::format("tiles %1%, goal items %2%, monoliths %3%, chests %4%, phoenixes %5%, "
                                            "stones %6%, bonuses %7%, combos %8%, medusas %9%, clouds %10%") %
                              t[total_tile] % t[total_goal] % t[total_monolith] % t[total_chest] % t[total_phoenix] %
                              t[total_stone] % t[total_bomb] % t[total_combo] % t[total_meduza] % t[total_cloud])
                                 .str());
}

// The order matters: the hint delay depends on the mode read first, and build_board needs the
// globals that the script sets. The background and texts are loaded even after a failed build, so
// the screen has something to draw until A1_Frame leaves.
void level_start() {
    level_mode = level_row_name("levels_mode");
    level_background = level_row_name("levels_back");
    level_forced_drop_flag = 0;
    chain_cycle = 0;
    // A puzzle waits 900000 ms, which is 15 minutes, for its hint; other modes wait 7 seconds.
    hint_delay_ms = level_mode == "puzzle" ? puzzle_hint_delay_ms : hint_delay_default_ms;
    run_level_script();
    // Drops calls still queued from the previous level, which A1_Frame would otherwise run on the
    // new board.
    level_delayed_calls.Clear();
    start_failed = !build_board();
    load_back_config(level_background, level_back_scenario());
    show_level();
}

}  // namespace

void A1_Open() {
    standin_record("A1_Open");
    screen_open(level_screen);
    level_start();
}

// Runs the whole level start again, so the script and the board begin afresh just as in A1_Open.
void A1_Reopen() {
    standin_record("A1_Reopen");
    screen_open(level_screen);
    level_start();
}

void A1_Close() {
    standin_record("A1_Close");
    screen_close(level_screen);
    unload_back();
    standin_level_screen_release();
}

// A1_Render tests both nodes, so a draw after this shows the background alone.
void standin_level_screen_release() {
    name_text.reset();
    totals_text.reset();
}

void level_choose() { standin_record("level_choose"); }
void level_music_start() { standin_record("level_music_start"); }
void level_log_start() { standin_record("level_log_start"); }

void A1_Input() {
    standin_record("A1_Input");
    back_manager_frame();
    if (keys_cancel.AnyReleased()) start_transition(aborted_level_to_menu);
}

void A1_Frame() {
    standin_record("A1_Frame");
    // Cleared before the delayed calls run, so a value that one of them sets lasts until the next
    // frame.
    level_play_active = false;
    level_delayed_calls.Update();
    back_manager_update();
    if (start_failed && !transition_busy()) {
        // Cleared before leaving, so the transition is started once and not again in later frames.
        start_failed = false;
        start_transition(aborted_level_to_menu);
    }
}

void A1_Render() {
    standin_record("A1_Render");
    back_manager_render();
    if (name_text) vorn_engine::UpdateAndRenderNode(name_text);
    if (totals_text) vorn_engine::UpdateAndRenderNode(totals_text);
}
