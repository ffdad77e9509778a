#include "standin_map.h"

#include "game_globals.h"
#include "map_tasks.h"
#include "player_progress.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "vorn_lua.h"

reel_state_record reel_state;

namespace {

// A reel started over the map that ends in the next frame.
bool reel_ending = false;

// The task actions as the real player will run them, all at once.
void play_task_actions(const std::string& name) {
    const vorn_engine::StackValue reels = game_script().GetGlobal("a30_reel");
    const vorn_engine::StackValue reel = reels.IsTable() ? reels.GetField(name) : reels;
    const vorn_engine::StackValue actions = reel.IsTable() ? reel.GetField("actions") : reel;
    for (int i = 1; actions.IsTable() && i <= actions.Length(); ++i) {
        const vorn_engine::StackValue a = actions.GetAt(i);
        if (!a.IsTable()) continue;
        const std::string type = a.GetField("type").ToString();
        const int task = a.GetField("res_id").ToInt();
        if (type == "res_new") map_task_new(task);
        if (type == "res_add") map_task_add(task, a.GetField("res_num").ToInt(), false);
        if (type == "res_del") map_task_delete(task);
        if (type == "reel") player_progress.reel_name = a.GetField("data").ToString();
    }
}

}  // namespace

reel_input_mode reel_input() {
    if (!reel_state.reel_active) return reel_input_full;
    if (reel_state.a3_forb == "all") return reel_input_none;
    return reel_state.a3_forb == "play" ? reel_input_play : reel_input_full;
}

void reel_start(const std::string& name) {
    standin_record("reel_start");
    screen_open(screen_reel);
    reel_state.reel_active = true;
    reel_state.a3_forb = "all";
    if (!screen_is_active(screen_map)) return;
    play_task_actions(name);
    reel_ending = true;
}

void reel_stop() {
    standin_record("reel_stop");
    screen_close(screen_reel);
    reel_state.reel_active = false;
    reel_state.a3_forb.clear();
    reel_ending = false;
}

// The intro waits for the new player's difficulty and then leads to the menu.
void reel_resume() {
    standin_record("reel_resume");
    if (screen_is_active(screen_comics)) start_transition(transition_comics_to_menu);
}

void A30_Input() {}
void A30_Frame() {
    if (reel_ending) reel_stop();
}
void A30_Render() {}

void A34_Open() {
    standin_record("A34_Open");
    standin_screen_show(screen_temple);
}

void A34_Close() {
    standin_record("A34_Close");
    standin_screen_hide(screen_temple);
}
