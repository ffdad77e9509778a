/*
 * Opens a menu over a running level and picks its window and buttons from a table by level_mode.
 * Opening builds the dialog, binds the click handlers, clears the level's covers and selection and
 * raises halt_ingame_menu; the halt is lifted when the close animation ends or, on the immediate
 * close, at once. The clicks close the menu, open another window or start a transition. While
 * ingame_menu_blocked is set the menu takes no input but is still stepped and drawn.
 */
#include "ingame_menu.h"

#include "abort_window.h"
#include "cover_manager.h"
#include "dialog_frame.h"
#include "game_field.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "level_failed_window.h"
#include "level_state.h"
#include "level_win.h"
#include "menu_blocks.h"
#include "options_window.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "task_panel.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "hero_panel.h"
#include "level_interface.h"
#include "game_help.h"
#include "hero_panel.h"
#include "call_record.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct ingame_row {
    // A row may list fewer than four modes; the places left over are null, and the search must
    // skip them because a std::string cannot be compared with a null pointer.
    const char* modes[4];
    const char* window;
    const char* resume;
    const char* abort;
    const char* options;
    const char* help;
    // Puzzle levels alone restart from the menu; the others name no button.
    const char* restart;
};

const ingame_row ingame_rows[] = {
    {{"normal", "object", "crash", "weapon"}, "a4_ingame_normal_timed", "a4_resume_normal_timed",
     "a4_abort_normal_timed", "a4_options_normal_timed", "a4_help_normal_timed", ""},
    {{"bonus"}, "a4_ingame_bonus", "a4_resume_normal_timed", "a4_abort_normal_timed", "a4_options_normal_timed",
     "a4_help_normal_timed", ""},
    {{"puzzle"}, "a4_ingame_puzzle", "a4_resume_puzzle", "a4_abort_puzzle", "a4_options_puzzle", "a4_help_puzzle",
     "a4_restart_puzzle"},
    {{"battle"}, "a4_ingame_battle", "a4_resume_battle", "a4_abort_battle", "a4_options_battle", "a4_help_battle",
     ""},
};

dialog_frame ingame_dialog;

// A mode without a row of its own gets the normal level's menu.
const ingame_row& ingame_row_of(const std::string& mode) {
    for (const ingame_row& row : ingame_rows)
        for (const char* m : row.modes)
            if (m && mode == m) return row;
    return ingame_rows[0];
}

void ingame_resume_click() { A4_StartClose(); }
void ingame_abort_click() { abort_window_open(); }
void ingame_options_click() { options_window_open(); }
void ingame_help_click() { A44_Open(); }

void ingame_restart_click() {
    // Restarting a castle level from the menu counts as a failure, so it brings the skip nearer: a
    // state of 11 becomes 12. It is counted before the transition starts, while the index is still
    // that of the running level.
    if (castle_level_flag) castle_level_failure_count();
    level_score_gold_restore();
    start_transition(transition_restart_level);
    log_gameplay(gamelog_restart_game, true);
}

void ingame_menu_bind(const ingame_row& row) {
    dialog_bind_window(ingame_dialog, row.window,
                       {{row.resume, &ingame_resume_click}, {row.abort, &ingame_abort_click},
                        {row.options, &ingame_options_click}, {row.help, &ingame_help_click},
                        {row.restart, &ingame_restart_click}});
}

// No hover cover, task cover or half-drawn chain stays under the menu.
void quiet_level() {
    cover_manager_hide_all(hover_covers);
    cover_manager_hide_all(hero_panel_covers);
    tasks_uncover_all();
    board.field_selection_cancel();
}

}  // namespace

void A4_Open(int) {
    call_record("A4_Open");
    dialog_switches switches;
    switches.frame_node = "win_medium_2";
    dialog_begin_open(ingame_dialog, screen_ingame_menu, window_kind::wk_medium, switches);
    dialog_add_content(ingame_dialog, "a4_win");
    ingame_menu_bind(ingame_row_of(level_mode));
    // On the animated close the level stays halted until the window is gone; A4_Close lifts the
    // halt itself.
    ingame_dialog.on_closed = [] { level_suspend(halt_ingame_menu, false); };
    dialog_show(ingame_dialog);
    // Cleared at each open, since a block left over from a window opened earlier would make the
    // new menu deaf to input.
    ingame_menu_blocked = false;
    quiet_level();
    level_suspend(halt_ingame_menu, true);
}

void A4_StartClose() { dialog_begin_close(ingame_dialog); }

void A4_Close() {
    call_record("A4_Close");
    dialog_close_at_once(ingame_dialog);
    level_suspend(halt_ingame_menu, false);
}

void ingame_menu_release() { dialog_release(ingame_dialog); }

void A4_Input() {
    if (!ingame_menu_blocked) dialog_input(ingame_dialog);
}
void A4_Frame() { dialog_frame_step(ingame_dialog); }
void A4_Render() { dialog_render(ingame_dialog); }
