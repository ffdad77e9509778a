/*
 * Edits one profile name in two modes: naming the placeholder profile of a new player, or renaming
 * the active one. A16_Open picks the slot and the starting text, builds the dialog and fills the
 * entry; ok, Enter and cancel all meet in player_name_window_accept. A new player cannot leave
 * without an accepted name, and the difficulty window follows the closing. A rename always closes
 * and returns to the profiles window.
 */
#include "player_name_window.h"

#include "dialog_frame.h"
#include "difficulty_window.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "player_name.h"
#include "player_name_rules.h"
#include "profile_list.h"
#include "profiles_window.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "reel_player.h"
#include "call_record.h"

#include "vorn_gui_edit.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {

enum name_mode { new_player_mode = 0, rename_mode = 1 };
const char enter_key = 13;
const int name_char_mask = vorn_engine::Gui::Edit::FILTER_LETTERS | vorn_engine::Gui::Edit::FILTER_DIGITS |
                           vorn_engine::Gui::Edit::FILTER_SPACE;

dialog_frame name_dialog;
int a16_mode = new_player_mode;
// The slot index whose name is edited, fixed at opening and also left out of the duplicate check.
int a16_edited_slot = -1;
int a16_new_slot_number = 0;
std::string a16_entered_name;
bool a16_first_key_seen = false;
vorn_engine::NodePtr wrong_node;
vorn_engine::Gui::EditPtr name_edit;

std::string proposal_text() { return screen_text("a16_player_add", "player_default"); }

// The first live slot that still has the placeholder name, or -1 when there is none.
int placeholder_slot() {
    for (int i = 0; i < profile_slot_count; ++i)
        if (profile_slots.is_live[static_cast<size_t>(i)] &&
            profile_slots.name[static_cast<size_t>(i)] == placeholder_profile_name)
            return i;
    return -1;
}

// The first typed character other than Enter empties an entry that still holds the proposal.
bool first_key_rule(vorn_engine::Gui::Edit* edit, const std::string& text, char c) {
    if (a16_first_key_seen || c == enter_key) return true;
    // Set even when the text is not the proposal, so the entry is emptied at most once per opening
    // and later typing is kept.
    a16_first_key_seen = true;
    if (text == proposal_text()) edit->SetText(std::string());
    return true;
}

// Enter clicks no button, so the sound is played here before taking the same path as ok.
void enter_pressed() {
    vorn_engine::PlaySoundByName("menu_up", vorn_engine::kDefaultFade);
    player_name_window_accept(false);
}

// Only a rename set profiles_child_open, so only a rename clears it. A new player gets a log line
// and goes on to the difficulty window.
void name_window_closed() {
    if (a16_mode == rename_mode) {
        profiles_child_open = false;
        return;
    }
    log_gameplay(gamelog_blank_line, false);
    const int active = profile_slots.active_num;
    // No active player (-1) gives an empty name rather than an index out of range.
    const std::string name = active >= 0 ? profile_slots.name[static_cast<size_t>(active)] : std::string();
    log_gameplay((boost::format(gamelog_new_player) % name).str(), true);
    difficulty_window_open();
}

void name_window_build() {
    const bool renaming = a16_mode == rename_mode;
    dialog_switches switches;
    // The new player must be named: no click outside cancels.
    if (!renaming) switches.cancel_zone = "";
    dialog_begin_open(name_dialog, screen_player_name, window_kind::wk_small, switches);
    dialog_add_content(name_dialog, renaming ? "a16_rename_win" : "a16_add_win");
    // Drops the node of an earlier opening, so that a rename has no warning to show.
    wrong_node.reset();
    if (!renaming) {
        wrong_node = dialog_add_content(name_dialog, "nt_a16_add_wrong");
        wrong_node->SetVisible(false);
    }
    const auto accept = [] { player_name_window_accept(false); };
    if (renaming)
        dialog_bind_window(name_dialog, "a16_player_rename",
                           {{"a16_rename_ok", accept}, {"a16_rename_cancel", [] { player_name_window_accept(true); }}});
    else
        dialog_bind_window(name_dialog, "a16_player_add", {{"a16_add_ok", accept}});
    // Without this child name_edit is empty; accepting then reads an empty text, which is refused.
    name_edit = std::dynamic_pointer_cast<vorn_engine::Gui::Edit>(gui_child_get(name_dialog.window, "a16_name"));
    if (name_edit) {
        name_edit->SetOnEnter([](vorn_engine::Gui::Edit*, const std::string&) { enter_pressed(); });
        name_edit->SetOnChar(&first_key_rule);
    }
    // Cancelling a rename closes the window unchanged. For a new player cancel does nothing, and
    // only an accepted name lets the window go.
    if (renaming)
        name_dialog.on_cancel = [] { player_name_window_accept(true); };
    else
        name_dialog.on_cancel = [] {};
    name_dialog.on_closed = &name_window_closed;
}

}  // namespace

// Any mode other than 1 counts as a new player. Both modes settle their slot before building, so
// an early return leaves no window behind.
void A16_Open(int mode) {
    call_record("A16_Open");
    a16_first_key_seen = false;
    a16_mode = mode == rename_mode ? rename_mode : new_player_mode;
    if (a16_mode == new_player_mode) {
        a16_edited_slot = placeholder_slot();
        // Nobody waits for a name: the active player is left as it is and the reel goes on.
        if (a16_edited_slot < 0) {
            log_gameplay(gamelog_no_temp_profile, true);
            reel_resume();
            return;
        }
        a16_new_slot_number = profile_slots.slot[static_cast<size_t>(a16_edited_slot)];
        a16_entered_name = proposal_text();
    } else {
        a16_edited_slot = profile_slots.active_num;
        // A rename without a valid active slot opens nothing and leaves the flags alone.
        if (a16_edited_slot < 0 || a16_edited_slot >= profile_slot_count) return;
        a16_entered_name = profile_slots.name[static_cast<size_t>(a16_edited_slot)];
    }
    name_window_build();
    dialog_show(name_dialog);
    if (a16_mode == rename_mode) profiles_child_open = true;
    // The entry is filled only now, because name_window_build is what finds it.
    if (name_edit) {
        name_edit->SetText(a16_entered_name);
        name_edit->SetCharFilter(name_char_mask);
    }
}

// Reads the entry, trims it and asks for the verdict, then acts by mode. A new player's window
// stays open until the name is accepted. A rename closes in any case, and a refused or cancelled
// one keeps the old name; retyping the same name is accepted, as the slot is not compared with
// itself.
void player_name_window_accept(bool cancel) {
    const std::string name = player_name_trimmed(name_edit ? name_edit->GetText() : std::string());
    const player_name_verdict verdict = player_name_check(name, a16_edited_slot);
    const bool valid = verdict == player_name_verdict::accepted && !cancel;
    if (a16_mode == new_player_mode) {
        if (valid) {
            // The name is accepted before the closing starts, since name_window_closed reads the
            // active player's name for the log.
            player_name_accept(a16_edited_slot, name, a16_new_slot_number);
            dialog_begin_close(name_dialog);
        } else {
            // Only another player's name is explained; the window keeps the typed text.
            if (verdict == player_name_verdict::duplicate && wrong_node) {
                wrong_node->SetVisible(true);
                wrong_node->StartFx("a16_wrong_app");
            }
            vorn_engine::PlaySoundByName("win_small_dis", vorn_engine::kDefaultFade);
        }
        main_menu_player_text_update();
        return;
    }
    // Changes the list in memory; the refresh below then shows the new name while this window
    // fades.
    if (valid) profile_slots.name[static_cast<size_t>(a16_edited_slot)] = name;
    dialog_begin_close(name_dialog);
    profiles_slots_refresh();
}

// False in a rename, where the node is empty.
bool player_name_taken_shown() { return wrong_node && wrong_node->IsVisible(); }

// The two extra pointers hold parts of the dialog, so they are dropped with it.
void player_name_window_release() {
    dialog_release(name_dialog);
    wrong_node.reset();
    name_edit.reset();
}

void A16_Input() { dialog_input(name_dialog); }
void A16_Frame() { dialog_frame_step(name_dialog); }
void A16_Render() { dialog_render(name_dialog); }
