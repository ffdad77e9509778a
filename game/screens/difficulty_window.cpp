/*
 * Asks for one of two ways to play in a small modal dialog and writes the answer to
 * player_progress. Both buttons end in difficulty_choose, which stores the choice and starts the
 * close; the shared dialog code then plays the animation and calls reel_resume at its end.
 */
#include "difficulty_window.h"

#include "dialog_frame.h"
#include "player_progress.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "reel_player.h"
#include "call_record.h"

namespace {

dialog_frame difficulty_dialog;

// Both choices play at difficulty 1; only the clock tells them apart. Nothing is saved here.
void difficulty_choose(bool timed) {
    player_progress.dif = 1;
    player_progress.is_time = timed;
    dialog_begin_close(difficulty_dialog);
}

void difficulty_timed_click() { difficulty_choose(true); }
void difficulty_relax_click() { difficulty_choose(false); }

}  // namespace

void difficulty_window_open() {
    call_record("difficulty_window_open");
    dialog_switches switches;
    // Empty rather than null: null would bring back the kind's win_dialog zone, and a click
    // outside it would count as a cancel.
    switches.cancel_zone = "";
    switches.unload_group = "20";
    dialog_begin_open(difficulty_dialog, screen_difficulty, window_kind::wk_small, switches);
    dialog_add_content(difficulty_dialog, "a20_win");
    dialog_bind_window(difficulty_dialog, "a20_dif",
                       {{"a20_timed", &difficulty_timed_click}, {"a20_relax", &difficulty_relax_click}});
    // Only a button closes it.
    difficulty_dialog.on_cancel = [] {};
    difficulty_dialog.on_closed = &reel_resume;
    dialog_show(difficulty_dialog);
}

void difficulty_window_release() { dialog_release(difficulty_dialog); }

void A20_Input() { dialog_input(difficulty_dialog); }
void A20_Frame() { dialog_frame_step(difficulty_dialog); }
void A20_Render() { dialog_render(difficulty_dialog); }
