/*
 * Asks whether to leave the game and shows one of three pictures according to the button under the
 * mouse. The picture nodes lie in the same frame, and show_only keeps one of them visible. Yes
 * hands over to the quit transition, while no and cancel share exit_window_begin_close, whose end
 * unblocks the main menu and shows it again.
 */
#include "exit_window.h"

#include "dialog_frame.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "call_record.h"

#include <boost/bind/bind.hpp>

#include <array>

namespace {


dialog_frame exit_dialog;
// `picture_count` must stay last: it sizes `pictures` and ends the loop in show_only.
enum picture { neutral, yes, no, picture_count };
std::array<vorn_engine::NodePtr, picture_count> pictures;

void show_only(picture shown) {
    for (int p = 0; p < picture_count; ++p)
        if (pictures[p]) pictures[p]->SetVisible(p == shown);
}

// The quit transition ends the program; the window stays up until then.
void yes_click(vorn_engine::Gui::Button*) { start_transition(transition_quit_game); }
void no_click(vorn_engine::Gui::Button*) { exit_window_begin_close(); }

void bind_button(const char* name, void (*click)(vorn_engine::Gui::Button*), picture covered) {
    const vorn_engine::Gui::ButtonPtr button = gui_child_button(exit_dialog.window, name);
    if (!button) return;
    button->SetOnClick(boost::bind(click, boost::placeholders::_1));
    button->SetOnCover([covered](vorn_engine::Gui::Element*) { show_only(covered); });
    // Without this the yes or no picture would stay after the mouse has left the button.
    button->SetOnUncover([](vorn_engine::Gui::Element*) { show_only(neutral); });
}

void exit_window_closed() {
    main_menu_blocked = false;
    A2_Show();
}

}  // namespace

void exit_window_open() {
    call_record("exit_window_open");
    dialog_switches switches;
    switches.frame_node = "win_medium";
    switches.load_group = "10";
    switches.unload_group = "10";
    dialog_begin_open(exit_dialog, screen_exit_window, window_kind::wk_medium, switches);
    dialog_add_content(exit_dialog, "a10_win");
    pictures[neutral] = dialog_add_content(exit_dialog, "a10_zeus_normal");
    pictures[yes] = dialog_add_content(exit_dialog, "a10_zeus_yes");
    pictures[no] = dialog_add_content(exit_dialog, "a10_zeus_no");
    // All three pictures were just added to the frame; this leaves the neutral one until a button
    // is covered.
    show_only(neutral);
    exit_dialog.window = gui_window_get("a10_exit");
    bind_button("a10_yes", &yes_click, yes);
    bind_button("a10_no", &no_click, no);
    exit_dialog.on_cancel = &exit_window_begin_close;
    exit_dialog.on_closed = &exit_window_closed;
    dialog_show(exit_dialog);
    // Stays set until exit_window_closed clears it after the disappear animation, so the menu is
    // blocked through the whole close.
    main_menu_blocked = true;
}

void exit_window_begin_close() { dialog_begin_close(exit_dialog); }

void exit_window_release() {
    dialog_release(exit_dialog);
    pictures.fill(nullptr);
}

void A10_Input() { dialog_input(exit_dialog); }
void A10_Frame() { dialog_frame_step(exit_dialog); }
void A10_Render() { dialog_render(exit_dialog); }
