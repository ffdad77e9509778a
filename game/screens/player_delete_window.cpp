/*
 * Asks yes or no in a small dialog and keeps profiles_child_open set from opening until the dialog
 * reports that it has closed. Yes deletes the active slot before it calls the two refresh
 * functions, so that the profiles window reads the changed list.
 */
#include "player_delete_window.h"

#include "dialog_frame.h"
#include "menu_blocks.h"
#include "profile_list.h"
#include "profiles_window.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"

namespace {

dialog_frame delete_dialog;

void player_delete_begin_close() { dialog_begin_close(delete_dialog); }

// The list file is written when the profiles window closes.
void player_delete_yes() {
    delete_profile(profile_slots.active_num);
    player_delete_begin_close();
    profiles_slots_refresh();
    profiles_add_refresh();
}

}  // namespace

void player_delete_window_open() {
    call_record("player_delete_window_open");
    dialog_begin_open(delete_dialog, screen_player_delete, window_kind::wk_small, dialog_switches());
    dialog_add_content(delete_dialog, "a17_win");
    dialog_bind_window(delete_dialog, "a17_player_delete",
                       {{"a17_yes", &player_delete_yes}, {"a17_no", &player_delete_begin_close}});
    // Runs at the end of the closing, so the profiles window is redrawn at once but takes input
    // only later.
    delete_dialog.on_closed = [] { profiles_child_open = false; };
    dialog_show(delete_dialog);
    profiles_child_open = true;
}

void player_delete_window_release() { dialog_release(delete_dialog); }

void A17_Input() { dialog_input(delete_dialog); }
void A17_Frame() { dialog_frame_step(delete_dialog); }
void A17_Render() { dialog_render(delete_dialog); }
