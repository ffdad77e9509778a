/*
 * Picks one of three variants when a level is lost, builds the dialog for it and halts the level.
 * The variant's name is settled first, since it selects the table row that gives both the content
 * and the buttons; a castle puzzle level counts its failure on the way, and the count decides
 * whether a skip is offered. The buttons start a transition or open a question and do not close
 * the window themselves: A36_Close does that and lifts the halt.
 */
#include "level_failed_window.h"

#include "dialog_frame.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "level_services.h"
#include "level_state.h"
#include "menu_blocks.h"
#include "menu_gui.h"
#include "player_progress.h"
#include "question_dialog.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "call_record.h"

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

std::string failed_variant;

namespace {

struct failed_button {
    const char* name;
    void (*click)();
};

struct failed_variant_entry {
    const char* variant;
    const char* content;
    // Places without a button are value-initialised, so their name is null and the button loop
    // passes over them.
    std::array<failed_button, 3> buttons;
};

void failed_menu_click() {
    start_transition(castle_level_flag ? transition_ended_castle_level_to_castle : transition_ended_level_to_menu);
}

void failed_restart_click() {
    start_transition(transition_restart_level);
    log_gameplay(gamelog_restart_level, true);
}

// The click skips nothing yet; it opens the question, and the answer is dealt with there.
void failed_skip_click() { A11_Open(qk_puzzle_skip, 0); }

const failed_variant_entry variants[] = {
    {"normal_no_skip", "a36_win_med", {{{"a36_med_menu", &failed_menu_click}, {"a36_med_restart", &failed_restart_click}, {}}}},
    {"puzzle", "a36_win_puzzle", {{{"a36_med_menu", &failed_menu_click}, {"a36_med_restart", &failed_restart_click}, {}}}},
    {"puzzle_skip",
     "a36_win_puzzle_skip",
     {{{"a36_puzzle_skip_menu", &failed_menu_click},
       {"a36_puzzle_skip_restart", &failed_restart_click},
       {"a36_puzzle_skip_skip", &failed_skip_click}}}},
};

const int castle_open = 1;
const int castle_first_failure = 11;
const int castle_failure_cap = 19;
// From this state on, a castle puzzle level offers its skip.
const int castle_skip_offered = 12;

dialog_frame failed_dialog;
std::vector<vorn_engine::Gui::ButtonPtr> failed_buttons;

// A name the table lacks falls back on the first row, so that row has to suit any level.
const failed_variant_entry& variant_entry() {
    const auto found = std::find_if(std::begin(variants), std::end(variants),
                                    [](const failed_variant_entry& e) { return failed_variant == e.variant; });
    return found == std::end(variants) ? variants[0] : *found;
}

void failed_window_buttons(const failed_variant_entry& variant) {
    // The buttons of the last open are dropped first, or they would be polled along with the new
    // ones.
    failed_buttons.clear();
    for (const failed_button& b : variant.buttons) {
        if (!b.name) continue;
        const vorn_engine::Gui::ButtonPtr button = gui_button_get(b.name);
        if (!button) continue;
        void (*click)() = b.click;
        button->SetOnClick([click](vorn_engine::Gui::Button*) { click(); });
        failed_dialog.frame->AddChild(button, false);
        failed_buttons.push_back(button);
    }
}

void failed_window_input() {
    // Stops the buttons alone; A36_Frame and A36_Render go on, so the window is still drawn while
    // blocked.
    if (failed_window_blocked) return;
    for (const vorn_engine::Gui::ButtonPtr& button : failed_buttons) button->Input();
}

}  // namespace

int castle_level_failure_count() {
    // An index outside the castle levels changes nothing and gives 0, which is below
    // castle_skip_offered and so brings no skip.
    if (castle_level_index < 0 || castle_level_index >= castle_level_count) return 0;
    // A reference, so the count goes straight into the profile's data; it is not saved here.
    int& state = player_progress.extra_levels[castle_level_index];
    if (state == castle_open)
        state = castle_first_failure;
    else if (state >= castle_first_failure)
        state = std::min(state + 1, castle_failure_cap);
    return state;
}

void A36_Open() {
    call_record("A36_Open");
    failed_variant = "normal_no_skip";
    if (level_mode == "puzzle") {
        failed_variant = "puzzle";
        // The flag is tested first, so a puzzle outside the castle is not counted. The first
        // failure takes state 1 to 11, below 12, and offers no skip; the second gives 12 and does.
        // As the call counts, it must be made just once per open.
        if (castle_level_flag && castle_level_failure_count() >= castle_skip_offered) failed_variant = "puzzle_skip";
    } else {
        player_progress.supertime = 1;
    }
    const failed_variant_entry& variant = variant_entry();
    dialog_switches switches;
    switches.frame_node = "win_medium_2";
    switches.cancel_zone = "";
    dialog_begin_open(failed_dialog, screen_level_failed_window, window_kind::wk_medium, switches);
    dialog_add_content(failed_dialog, variant.content);
    failed_window_buttons(variant);
    // Escape and clicks outside the buttons do nothing; only a transition ends the window.
    failed_dialog.on_cancel = [] {};
    failed_dialog.on_input = &failed_window_input;
    dialog_show(failed_dialog);
    failed_window_blocked = false;
    log_gameplay((boost::format(gamelog_level_failed) % level_name % level_mode).str(), true);
    level_suspend(halt_failed_window, true);
}

void A36_Close() {
    call_record("A36_Close");
    dialog_close_at_once(failed_dialog);
    level_suspend(halt_failed_window, false);
}

void level_failed_window_release() {
    dialog_release(failed_dialog);
    failed_buttons.clear();
}

void A36_Input() { dialog_input(failed_dialog); }
void A36_Frame() { dialog_frame_step(failed_dialog); }
void A36_Render() { dialog_render(failed_dialog); }
