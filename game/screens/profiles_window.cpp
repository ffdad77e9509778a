/*
 * Runs the profiles window: slot clicks move the active slot, other buttons open child windows,
 * and closing applies whichever slot is then active. profiles_window_open builds the dialog and
 * notes who was playing; profiles_apply_close compares against that note to decide whether a
 * reload and a transition are due. Clicks write profile_slots.active_num at once, so the shared
 * list has already changed while the window is still up. main_menu_blocked is held from the open
 * until the close ends, and profiles_child_open stops this window's input meanwhile.
 */
#include "profiles_window.h"

#include "dialog_frame.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "new_player_window.h"
#include "player_delete_window.h"
#include "player_name_window.h"
#include "player_progress.h"
#include "profile_file.h"
#include "profile_list.h"
#include "profile_start.h"
#include "screen_script.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "question_dialog.h"
#include "call_record.h"

#include "vorn_lua.h"
#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <array>

namespace {

// The question that tells the player the one playing can't be deleted.
const float out_of_sight = -5000;

dialog_frame profiles_dialog;
vorn_engine::Gui::ButtonPtr ok_button, add_button, rename_button, delete_button;
std::array<vorn_engine::Gui::ButtonPtr, profile_slot_count> slot_buttons;
vorn_engine::NodePtr highlight;
// The player playing when the window opened: its file number and its uin.
int profiles_slot_at_open = -1;
int profiles_uin_at_open = 0;
// Result of the load made by ok; false makes the close reload the profile even when the uin is
// unchanged.
bool profile_loaded = true;
bool profiles_add_enabled = true;
vorn_engine::ColorRGBA profiles_colour_inactive, profiles_colour_active;

// When a3_map is not a table it is passed on as it is, so a missing map and a missing key both end
// in the default colour at the last test.
vorn_engine::ColorRGBA map_colour(const char* key) {
    const vorn_engine::StackValue map = screen_table("a3_map");
    const vorn_engine::StackValue colour = map.IsTable() ? map.GetField(key) : map;
    return colour.IsTable() ? vorn_engine::ColorFromLua(colour) : vorn_engine::ColorRGBA();
}

void input_of(const vorn_engine::Gui::ButtonPtr& button) {
    if (button) button->Input();
}

// A negative slot, or one whose button was not found, moves the highlight to (-5000, -5000) rather
// than hiding it. Without the node, as after a release, this does nothing.
void place_highlight(int slot) {
    if (!highlight) return;
    const vorn_engine::Gui::ButtonPtr& button = slot >= 0 ? slot_buttons[static_cast<size_t>(slot)] : nullptr;
    if (button)
        highlight->SetPosition(button->GetData().x, button->GetData().y, true);
    else
        highlight->SetPosition(out_of_sight, out_of_sight, true);
}

void profiles_slot_click(int i) {
    // Empty slots take input too, so their clicks must end here; otherwise active_num could point
    // at a slot with no player.
    if (!profile_slots.is_live[static_cast<size_t>(i)]) return;
    profile_slots.active_num = i;
    place_highlight(i);
}

void profiles_add_click() {
    // One free slot is enough, so the window opens at the first one found; with every slot live
    // the click does nothing.
    for (bool live : profile_slots.is_live)
        if (!live) {
            new_player_window_open();
            return;
        }
}

void profiles_rename_click() {
    if (profile_slots.active_num >= 0) A16_Open(1);
}

void profiles_delete_click() {
    const int active = profile_slots.active_num;
    if (active < 0) return;
    // Compares profile file numbers, not slot indices: if index 2 holds file 5, it is 5 that is
    // checked against the number noted at open. A match gets only a notice, any other player the
    // delete window.
    if (profile_slots.slot[static_cast<size_t>(active)] == profiles_slot_at_open)
        A11_Open(qk_player_active_delete, 0);
    else
        player_delete_window_open();
}

bool active_is_placeholder() {
    const int active = profile_slots.active_num;
    return active >= 0 && profile_slots.name[static_cast<size_t>(active)] == placeholder_profile_name;
}

void profiles_apply_close() {
    dialog_begin_close(profiles_dialog);
    main_menu_player_text_update();
    save_profile_list();
    // With uin 3 at open and 5 now, the player changed, unless the active slot still bears the
    // placeholder name. A failed load counts as a change whatever the uin or the name.
    const bool changed = (player_progress.uin != profiles_uin_at_open && !active_is_placeholder()) || !profile_loaded;
    if (changed) {
        load_current_profile();
        main_menu_player_text_update();
        // The profile is reloaded even when another transition is running; only the start of a
        // second one is skipped.
        if (!transition_busy()) start_transition(transition_change_player);
    }
    if (screen_is_active(screen_main_menu)) A2_Show();
    main_menu_play_highlight_refresh();
}

void profiles_ok() {
    // Must come before the close, which reads profile_loaded and the current uin. With no active
    // slot nothing is loaded and the flag keeps the true it got at open.
    if (profile_slots.active_num >= 0) profile_loaded = load_profile();
    profiles_apply_close();
}

// The buttons in their order; the add button while it may add, then every slot: a slot left
// without input would keep the hover look it had when it was clicked or emptied, so an empty
// one takes input and ignores its click.
void profiles_elements_input() {
    input_of(ok_button);
    if (profiles_add_enabled) input_of(add_button);
    input_of(rename_button);
    input_of(delete_button);
    for (const vorn_engine::Gui::ButtonPtr& slot : slot_buttons) input_of(slot);
}

vorn_engine::Gui::ButtonPtr framed_button(const std::string& name, boost::function<void()> click) {
    vorn_engine::Gui::ButtonPtr button = gui_button_get(name);
    // A button missing from the data comes back null and is left out of the frame; the code that
    // uses the stored pointers tests them first.
    if (!button) return button;
    button->SetOnClick([click](vorn_engine::Gui::Button*) { click(); });
    profiles_dialog.frame->AddChild(button, false);
    return button;
}

void profiles_build() {
    dialog_begin_open(profiles_dialog, screen_profiles, window_kind::wk_huge, dialog_switches());
    dialog_add_content(profiles_dialog, "a9_win");
    ok_button = framed_button("a9_ok", &profiles_ok);
    add_button = framed_button("a9_add", &profiles_add_click);
    rename_button = framed_button("a9_rename", &profiles_rename_click);
    delete_button = framed_button("a9_delete", &profiles_delete_click);
    // Node names count from 1 and slots from 0, so slot 0 gets a9_slot_1. The lambda copies i,
    // which gives each button its own index after the loop has moved on.
    for (int i = 0; i < profile_slot_count; ++i)
        slot_buttons[static_cast<size_t>(i)] =
            framed_button((boost::format("a9_slot_%1%") % (i + 1)).str(), [i] { profiles_slot_click(i); });
    highlight = vorn_engine::GetNodeByName("a9_light");
    // Has to follow the lookups above, since it writes through slot_buttons and highlight.
    profiles_slots_refresh();
    profiles_dialog.frame->AddChild(highlight, false);
    profiles_dialog.on_cancel = &profiles_ok;
    profiles_dialog.on_input = &profiles_elements_input;
    profiles_dialog.on_closed = [] { main_menu_blocked = false; };
}

}  // namespace

void profiles_window_open() {
    call_record("profiles_window_open");
    if (profile_slots.active_num < 0) return;
    // Read before profiles_add_refresh, which paints the add button with one of these two colours.
    profiles_colour_inactive = map_colour("color_button_play_noactive");
    profiles_colour_active = map_colour("color_button_play_active");
    profiles_build();
    profiles_add_refresh();
    save_profile();
    // The state the close and the delete button compare with, taken anew at each open so that an
    // earlier visit can't affect this one.
    profiles_uin_at_open = player_progress.uin;
    profiles_slot_at_open = active_profile_file_number();
    profiles_child_open = false;
    profile_loaded = true;
    dialog_show(profiles_dialog);
    main_menu_blocked = true;
}

void A9_Close() {
    call_record("A9_Close");
    dialog_close_at_once(profiles_dialog);
    main_menu_blocked = false;
}

void profiles_slots_refresh() {
    place_highlight(profile_slots.active_num);
    for (size_t i = 0; i < slot_buttons.size(); ++i)
        if (slot_buttons[i]) slot_buttons[i]->SetText(profile_slots.is_live[i] ? profile_slots.name[i] : std::string());
}

void profiles_add_refresh() {
    int live = 0;
    // Each true adds 1, so five live slots of six leave the add button enabled and six disable it.
    for (bool l : profile_slots.is_live) live += l;
    profiles_add_enabled = live < profile_slot_count;
    if (add_button) add_button->SetColor(profiles_add_enabled ? profiles_colour_active : profiles_colour_inactive);
}

void profiles_window_release() {
    dialog_release(profiles_dialog);
    // The list holds addresses, so reset clears the file's own pointers and not copies of them.
    for (vorn_engine::Gui::ButtonPtr* b : {&ok_button, &add_button, &rename_button, &delete_button}) b->reset();
    slot_buttons.fill(nullptr);
    highlight.reset();
}

void A9_Input() {
    if (profiles_child_open) return;
    dialog_input(profiles_dialog);
}
void A9_Frame() { dialog_frame_step(profiles_dialog); }
void A9_Render() { dialog_render(profiles_dialog); }
