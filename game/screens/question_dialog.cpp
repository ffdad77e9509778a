/*
 * Shows one question at a time and runs its consequence after the window has gone. A11_Open finds
 * the kind's row in the questions table, clears the old answers, raises the asker's wait flag and
 * binds the buttons. A button only records its answer and starts the close; question_closed later
 * lowers the flag and calls the row's action, which reads that answer. A new kind therefore needs
 * an enum value and a table row, and code only if its action or button set is new.
 */
#include "question_dialog.h"

#include "dialog_frame.h"
#include "gameplay_log.h"
#include "gameplay_log_lines.h"
#include "level_state.h"
#include "level_win.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "minigame_screen.h"
#include "player_progress.h"
#include "profile_file.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"
#include "castle_levels.h"
#include "call_record.h"

#include "vorn_log.h"

#include <boost/format.hpp>

#include <algorithm>
#include <iterator>

namespace {

// Selects which buttons question_bind attaches and so which answer variable can change: none for
// ok, question_answer for yes_no, question_battle_dif for difficulty.
enum class answers { ok, yes_no, difficulty };

struct question_entry {
    int kind;
    const char* content;
    const char* window;
    answers buttons;
    // The ok or yes button, and the no button (yes / no kinds).
    const char* first;
    const char* second;
    // Points at the asking screen's own global, which A11_Open sets and question_closed clears, so
    // it must outlive the question.
    bool* wait_flag;
    // Called after every close that reaches question_closed, whatever was pressed; an action that
    // depends on the answer has to test it itself. Never null in the table.
    void (*action)();
};

// False until yes is pressed, so a close without a button counts as no.
bool question_answer = false;
// 0 means nothing was picked; the buttons give 1 to 3.
int question_battle_dif = 0;
int question_param = 0;
const question_entry* current = nullptr;
dialog_frame question;

const int castle_state_skipped = 3;
const int new_play_through = 1;

void log_line(const char* line) { log_gameplay(line, true); }

// Lets question_closed call the action without a null test for the kinds that only inform.
void no_action() {}

void launch_castle_level() {
    if (question_answer) castle_level_launch();
}

void leave_minigame() {
    if (!question_answer) return;
    log_line(gamelog_abort_minigame);
    start_transition(transition_minigame_to_menu);
}

void new_lap() {
    if (!question_answer) return;
    // The lap is counted before the menu proceeds, so whatever follows sees the new number.
    progress_add(player_progress.play_lap, 1);
    main_menu_proceed(new_play_through);
}

void castle_map_to_menu() { start_transition(transition_castle_to_menu); }

void solve_minigame() {
    if (question_answer) minigame_solve();
}

void gallery_battle() {
    // A close without a choice leaves 0, and then neither the battle flag nor the transition is
    // touched. Picking the second button gives gallery_battle_dif 2.
    if (question_battle_dif <= 0) return;
    gallery_battle_flag = true;
    gallery_battle_dif = question_battle_dif;
    start_transition(transition_gallery_to_battle);
}

// The level win saves the profile with the level won; the skip is what the profile keeps,
// so it is saved once more.
void skip_puzzle() {
    level_win();
    // The index is checked because it is used to write into the array; outside the range no state
    // is marked, but the save and the transition still happen.
    if (castle_level_index >= 0 && castle_level_index < castle_level_count)
        player_progress.extra_levels[castle_level_index] = castle_state_skipped;
    save_profile();
    start_transition(transition_ended_castle_level_to_castle);
    log_line(gamelog_skip_puzzle);
}

// Rows are found by kind, so their order is free. Ok rows have no second button, and the
// difficulty row has neither, as its three names are fixed in question_bind. The two extra level
// kinds share content, buttons and action and differ only in their window.
const question_entry questions[] = {
    {qk_player_active_delete, "a11_win_player_active_delete", "a11_player_active_delete", answers::ok,
     "a11_player_active_delete_ok", nullptr, &profiles_child_open, &no_action},
    {qk_change_dif, "a11_win_change_dif", "a11_change_dif", answers::ok, "a11_change_dif_ok", nullptr,
     &options_child_open, &no_action},
    {qk_extra_level_done, "a11_win_extra_level_done", "a11_extra_level_done", answers::yes_no, "a11_extra_yes",
     "a11_extra_no", &a18_blocked, &launch_castle_level},
    {qk_extra_level_skip, "a11_win_extra_level_skip", "a11_extra_level_done", answers::yes_no, "a11_extra_yes",
     "a11_extra_no", &a18_blocked, &launch_castle_level},
    {qk_p_menu, "a11_win_p_menu", "a11_p_menu", answers::yes_no, "a11_p_menu_yes", "a11_p_menu_no",
     &p_main.question_open, &leave_minigame},
    {qk_newlap, "a11_win_newlap", "a11_newlap", answers::yes_no, "a11_newlap_yes", "a11_newlap_no",
     &main_menu_blocked, &new_lap},
    {qk_extraforb, "a11_win_extraforb", "a11_extraforb", answers::ok, "a11_extraforb_ok", nullptr, &a18_blocked,
     &castle_map_to_menu},
    {qk_p_solve, "a11_win_p_solve", "a11_p_solve", answers::yes_no, "a11_p_solve_yes", "a11_p_solve_no",
     &p_main.question_open, &solve_minigame},
    {qk_battle_dif, "a11_win_battle_dif", "a11_battle_dif", answers::difficulty, nullptr, nullptr,
     &gallery_question_open, &gallery_battle},
    {qk_puzzle_skip, "a11_win_puzzle_skip", "a11_puzzle_skip", answers::ok, "a11_puzzle_skip_ok", nullptr,
     &failed_window_blocked, &skip_puzzle},
    {qk_options_nowindow, "a11_win_options_nowindow", "a11_restart", answers::ok, "a11_restart_ok", nullptr,
     &options_child_open, &no_action},
};

// Gives null for a kind without a row: 13, for instance, is skipped by the enum and the table.
// Otherwise the pointer leads into the static table and stays valid, which lets current keep it.
const question_entry* entry_of(int kind) {
    const auto found = std::find_if(std::begin(questions), std::end(questions),
                                    [kind](const question_entry& e) { return e.kind == kind; });
    return found == std::end(questions) ? nullptr : &*found;
}

// No input is taken once the close has begun, so the answer stays as the close found it.
void question_start_close() { dialog_begin_close(question); }

void answer_ok() { question_start_close(); }
void answer_yes() {
    question_answer = true;
    question_start_close();
}
void answer_no() {
    question_answer = false;
    question_start_close();
}
void answer_difficulty(int n) {
    question_battle_dif = n;
    question_start_close();
}

// The button set decides which of the row's names are read; e.first and e.second are null for
// difficulty and must not be used there.
void question_bind(const question_entry& e) {
    switch (e.buttons) {
    case answers::ok:
        dialog_bind_window(question, e.window, {{e.first, &answer_ok}});
        break;
    case answers::yes_no:
        dialog_bind_window(question, e.window, {{e.first, &answer_yes}, {e.second, &answer_no}});
        break;
    case answers::difficulty:
        dialog_bind_window(question, e.window,
                           {{"a11_battle_dif_1", [] { answer_difficulty(1); }},
                            {"a11_battle_dif_2", [] { answer_difficulty(2); }},
                            {"a11_battle_dif_3", [] { answer_difficulty(3); }}});
        break;
    }
}

// The screen is already closed: the asker's flag goes first, then the kind's action.
void question_closed() {
    const question_entry* e = current;
    // Cleared before the action runs, so that an action opening another question would not have
    // its new current wiped afterwards.
    current = nullptr;
    if (!e) return;
    *e->wait_flag = false;
    e->action();
}

}  // namespace

void A11_Open(int kind, int param) {
    call_record("A11_Open");
    // Looked up before any state changes, so an unknown kind leaves the stored question and the
    // flags as they were.
    const question_entry* e = entry_of(kind);
    if (!e) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("A11_Open: question kind %1% has no window") % kind);
        return;
    }
    current = e;
    question_param = param;
    // Both answers start over here; a yes left from the previous question would otherwise confirm
    // this one when it is closed without a button.
    question_answer = false;
    question_battle_dif = 0;
    dialog_switches switches;
    // The actions start transitions and open screens, so the question's own screen has to be
    // closed before question_closed runs.
    switches.screen_closes_first = true;
    dialog_begin_open(question, screen_question, window_kind::wk_small, switches);
    *e->wait_flag = true;
    dialog_add_content(question, e->content);
    question_bind(*e);
    question.on_closed = &question_closed;
    dialog_show(question);
}

void question_dialog_release() { dialog_release(question); }

void A11_Input() { dialog_input(question); }
void A11_Frame() { dialog_frame_step(question); }
void A11_Render() { dialog_render(question); }
