// Screen 30: playing a loaded story reel, action by action.
#include "reel_player.h"

#include "key_sets.h"
#include "main_menu.h"
#include "map_screen.h"
#include "player_progress.h"
#include "reel_actions.h"
#include "reel_window.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "land_layer.h"
#include "call_record.h"

#include "vorn_log.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

reel_state_record reel_state;

namespace {

// How long a click wait holds before a release counts.
const int click_hold_ms = 500;
const int long_click_hold_ms = 1000;

bool index_valid(int index) { return index >= 0 && index < reel_state.count; }

reel_action& current() { return reel_state.actions[static_cast<size_t>(reel_state.index)]; }

// The reel holds an action to play.
bool playing() { return reel_state.running && index_valid(reel_state.index); }

// Ends the reel: the first "reel" action from the current one on names the next reel (the
// land is saved with it while the map is open), then screen 30 closes.
void reel_halt() {
    for (int i = reel_state.index; index_valid(i); ++i) {
        const reel_action& a = reel_state.actions[static_cast<size_t>(i)];
        if (a.type != "reel") continue;
        player_progress.reel_name = a.data;
        if (screen_is_active(screen_map)) land_state_save();
        break;
    }
    reel_state.running = false;
    reel_state.reel_active = false;
    reel_state.a3_forb.clear();
    screen_close(screen_reel);
}

// The reel has played out: the screen under it starts the pending reel.
void reel_finish() {
    reel_halt();
    if (screen_is_active(screen_map)) A3_StartPendingReel();
    if (screen_is_active(screen_main_menu)) A2_StartPendingReel();
}

// An unknown reel is logged.
bool reel_known(const std::string& name) {
    if (reel_exists(name)) return true;
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("reel [%1%] not found") % name);
    return false;
}

bool released_click() { return keys_click.AnyReleased() || keys_cancel.AnyReleased(); }

// Counts a click wait; a release after its hold ends it.
void click_wait_input(reel_action& a) {
    if (a.ttime != reel_wait_click && a.ttime != reel_wait_click_long) return;
    reel_state.click_wait_ms += vorn_engine::GetTimerDeltaMs();
    const int hold = a.ttime == reel_wait_click ? click_hold_ms : long_click_hold_ms;
    if (reel_state.click_wait_ms > hold && released_click()) a.ttime = 0;
}

int next_index(const reel_action& a) {
    if (reel_state.answer == reel_answer_given_yes) return a.yes_goto;
    if (reel_state.answer == reel_answer_given_no) return a.no_goto;
    return reel_state.index + 1;
}

}  // namespace

reel_input_mode reel_input() {
    if (!reel_state.reel_active) return reel_input_full;
    if (reel_state.a3_forb == "all") return reel_input_none;
    return reel_state.a3_forb == "play" ? reel_input_play : reel_input_full;
}

void reel_start(const std::string& name) {
    call_record("reel_start");
    const std::string loaded = name == "e1_start" && !player_progress.is_show_tips ? "e1_start_no_tips" : name;
    if (!reel_known(loaded)) return;
    screen_open(screen_reel);
    reel_state.reel_active = true;
    reel_state.a3_forb = "all";
    reel_state.running = false;
    reel_load(loaded);
}

void reel_start_pending(const char* area) {
    const std::string& name = player_progress.reel_name;
    if (name.empty()) return;
    if (reel_known(name) && reel_area(name) == area) reel_start(name);
}

void reel_load(const std::string& name) {
    reel_state.running = true;
    reel_state.reel_name = name;
    reel_state.index = 0;
    reel_state.area = reel_area(name);
    reel_state.count = reel_actions_read(name, reel_state.actions);
    // Nothing to play: the reel ends at once, and does not start itself again as the pending reel.
    if (reel_state.count == 0) {
        reel_halt();
        return;
    }
    reel_step();
}

void reel_step() {
    if (!playing()) return;
    reel_state.elapsed = 0;
    reel_state.closing = false;
    reel_state.answer = reel_no_answer;
    const reel_action& a = current();
    if (reel_shows_window(a))
        reel_window_open(a);
    else if (reel_shows_click(a))
        reel_click_open(a);
    else
        reel_action_run(a, reel_state.area);
    reel_state.click_wait_ms = 0;
}

void reel_close() {
    if (!playing()) return;
    const reel_action& a = current();
    if (a.ttime < 0) return;
    reel_state.elapsed += vorn_engine::GetTimerDeltaMs();
    if (reel_state.elapsed < a.ttime) return;
    if (reel_shows_window(a) || reel_shows_click(a)) {
        if (!reel_state.closing) {
            reel_state.closing = true;
            reel_window_close_start(a);
            return;
        }
        if (!reel_window_closed(a)) return;
    }
    const int next = next_index(a);
    // A jump below the first action ends the reel as one past the last does.
    if (!index_valid(next)) {
        reel_state.index = reel_state.count;
        reel_finish();
        return;
    }
    reel_state.index = next;
    reel_step();
}

void reel_stop() {
    call_record("reel_stop");
    reel_halt();
}

void reel_resume() {
    call_record("reel_resume");
    if (playing() && current().ttime == reel_wait_signal) current().ttime = 0;
}

void reel_answer_yes() {
    reel_state.answer = reel_answer_given_yes;
    reel_resume();
}

void reel_answer_no() {
    reel_state.answer = reel_answer_given_no;
    reel_resume();
}

void A30_Input() {
    if (!playing()) return;
    reel_action& a = current();
    click_wait_input(a);
    // A window without the button it waits for ends its wait on a release.
    if (reel_window_buttons_input(a) && a.ttime == reel_wait_signal && released_click()) a.ttime = 0;
}

void A30_Frame() { reel_close(); }

void A30_Render() {
    if (playing()) reel_window_render(current());
}
