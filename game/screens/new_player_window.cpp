/*
 * Runs a small yes/no question on the shared dialog frame: begin, add content, bind the buttons,
 * set the close handler, show. The flag profiles_child_open is set while it is up. Yes does not
 * close the window itself but starts a transition, during which input is ignored; no starts the
 * normal closing.
 */
#include "new_player_window.h"

#include "dialog_frame.h"
#include "menu_blocks.h"
#include "profile_file.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "call_record.h"

namespace {

dialog_frame new_player_dialog;

// A full list or no free file number leaves the window up.
void new_player_yes() {
    if (profile_create()) start_transition(transition_new_player_to_intro);
}

void new_player_begin_close() { dialog_begin_close(new_player_dialog); }

}  // namespace

void new_player_window_open() {
    call_record("new_player_window_open");
    dialog_begin_open(new_player_dialog, screen_new_player, window_kind::wk_small, dialog_switches());
    dialog_add_content(new_player_dialog, "a48_win");
    dialog_bind_window(new_player_dialog, "a48_player_new",
                       {{"a48_yes", &new_player_yes}, {"a48_no", &new_player_begin_close}});
    new_player_dialog.on_closed = [] { profiles_child_open = false; };
    dialog_show(new_player_dialog);
    profiles_child_open = true;
}

void A48_Close() {
    call_record("A48_Close");
    dialog_close_at_once(new_player_dialog);
    // Cleared here too, so that the profiles window's input does not depend on the close handler
    // having run.
    profiles_child_open = false;
}

void new_player_window_release() { dialog_release(new_player_dialog); }

// The yes acts once: nothing is taken while its transition runs.
void A48_Input() {
    if (!transition_busy()) dialog_input(new_player_dialog);
}
void A48_Frame() { dialog_frame_step(new_player_dialog); }
void A48_Render() { dialog_render(new_player_dialog); }
