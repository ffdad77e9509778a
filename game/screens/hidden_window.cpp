// Screen 47, the hidden window: its open on the dialog frame, input, frame and drawing.
#include "hidden_window.h"

#include "dialog_frame.h"
#include "key_sets.h"
#include "menu_gui.h"
#include "random_range.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "call_record.h"

#include "vorn_sound.h"
#include "vorn_text_node.h"

#include <boost/format.hpp>

const char* const hidden_window_date = "2011-09-22, 17:20 :-D";

namespace {

// The scroll drops in from the top, then settles.
const scroll_drop hidden_drop = {512, 50, 410, 380};
dialog_frame hidden_dialog;
vorn_engine::Gui::ButtonPtr hidden_ok_button;
int shown_picture = -1;

}  // namespace

void hidden_window_open() {
    call_record("hidden_window_open");
    dialog_switches switches;
    switches.frame_node = "win_scrool_1_light";
    // No click beside the window closes it.
    switches.cancel_zone = "";
    // Has to come before the content: the AddChild calls below use hidden_dialog.frame without a
    // test.
    dialog_begin_open(hidden_dialog, screen_hidden_window, window_kind::wk_scroll, switches);
    dialog_add_content(hidden_dialog, "a47_win");
    hidden_dialog.logo = dialog_add_content(hidden_dialog, "a47_win_logo");
    const vorn_engine::TextNodePtr date = vorn_engine::GetTextNode("nt_a47_text_1");
    date->SetTextUtf8(hidden_window_date);
    shown_picture = random_range(0, hidden_picture_count);
    // The picked number completes the node's name: 3 gives nt_a47_text_2_3.
    const vorn_engine::TextNodePtr art = vorn_engine::GetTextNode((boost::format("nt_a47_text_2_%1%") % shown_picture).str());
    hidden_dialog.frame->AddChild(date, false);
    hidden_dialog.frame->AddChild(art, false);
    hidden_ok_button = gui_button_get("a47_ok");
    if (hidden_ok_button) {
        hidden_ok_button->SetOnClick([](vorn_engine::Gui::Button*) { hidden_window_begin_close(); });
        hidden_dialog.frame->AddChild(hidden_ok_button, false);
    }
    // Reads the file's pointer at each call instead of holding a copy, so after the release it
    // finds null and does nothing.
    hidden_dialog.on_input = [] {
        if (hidden_ok_button) hidden_ok_button->Input();
    };
    dialog_show(hidden_dialog);
    // A47_Frame carries this drop on from frame to frame, so both calls must be given the same
    // hidden_drop.
    dialog_scroll_drop_start(hidden_dialog, hidden_drop);
    vorn_engine::PlaySoundByName("w_boreas_slot3", vorn_engine::kDefaultFade);
}

void hidden_window_begin_close() { dialog_begin_close(hidden_dialog); }

// Keeps its value after the close and the release, so the last picture can still be asked for.
int hidden_window_picture() { return shown_picture; }

void hidden_window_release() {
    dialog_release(hidden_dialog);
    // This pointer is a second owner beside the frame; without the reset it would keep the button
    // alive past the release.
    hidden_ok_button.reset();
}

void A47_Input() { dialog_input(hidden_dialog); }
void A47_Frame() { dialog_scroll_frame_step(hidden_dialog, hidden_drop); }
void A47_Render() { dialog_render(hidden_dialog); }
