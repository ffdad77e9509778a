/*
 * Puts a yes/no question over a running level through the shared dialog frame, which handles
 * input, drawing and closing. Opening sets two blocks, on the in-game menu and on the map. No only
 * begins the close, yes starts the transition and restores score and gold.
 */
#include "abort_window.h"

#include "dialog_frame.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "level_screen.h"
#include "level_state.h"
#include "level_win.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transitions.h"
#include "call_record.h"

namespace {

dialog_frame abort_dialog;

// Both blocks go on and off together. They end through the dialog's closed callback or A14_Close;
// abort_window_release leaves them as they are.
void abort_holds(bool on) {
    ingame_menu_blocked = on;
    map_input_block(map_block_abort_window, on);
}

void abort_no() { dialog_begin_close(abort_dialog); }

// The window stays up: the transition's switch ends it at once.
void abort_yes() {
    start_transition(level_aborted_transition());
    log_gameplay(gamelog_abort_game, true);
    level_score_gold_restore();
}

}  // namespace

void abort_window_open() {
    call_record("abort_window_open");
    dialog_begin_open(abort_dialog, screen_abort_window, window_kind::wk_small, dialog_switches());
    dialog_add_content(abort_dialog, gallery_battle_flag ? "a14_win_battle" : "a14_win");
    dialog_bind_window(abort_dialog, "a14_abort", {{"a14_yes", &abort_yes}, {"a14_no", &abort_no}});
    abort_dialog.on_closed = [] { abort_holds(false); };
    dialog_show(abort_dialog);
    abort_holds(true);
}

void A14_Close() {
    call_record("A14_Close");
    dialog_close_at_once(abort_dialog);
    abort_holds(false);
}

void abort_window_release() { dialog_release(abort_dialog); }

void A14_Input() { dialog_input(abort_dialog); }
void A14_Frame() { dialog_frame_step(abort_dialog); }
void A14_Render() { dialog_render(abort_dialog); }
