// Screen 30, the story reel player: runs a reel's actions one at a time over the main menu or
// the map, times them, waits for clicks and for signals from other screens, closes its
// windows with their animations, jumps on yes and no, and at the end leaves the next reel's
// name in the profile for the map or the main menu to start.
#pragma once

#include "reel_data.h"

#include <string>

// The answer of a yes/no window.
enum reel_answer { reel_no_answer = -1, reel_answer_given_yes = 0, reel_answer_given_no = 1 };

struct reel_state_record {
    bool running = false;
    std::string reel_name;
    std::string area;
    reel_action_table actions;
    int count = 0;
    int index = 0;
    // Counted for the current action while it does not wait.
    int elapsed = 0;
    int answer = reel_no_answer;
    // The current window's or click prompt's closing animation has started.
    bool closing = false;
    // Counted by the input while the current action waits for a click.
    int click_wait_ms = 0;
    // The restriction of the map's and the main menu's own controls: "all" blocks them,
    // "play" leaves their play controls, any other text lifts it.
    std::string a3_forb;
    // A reel holds screen 30.
    bool reel_active = false;
};

extern reel_state_record reel_state;

// What the running reel leaves of the main menu's and the map's own controls.
enum reel_input_mode { reel_input_none, reel_input_play, reel_input_full };
reel_input_mode reel_input();

// Opens screen 30 and plays the reel of `a30_reel`; an unknown name is logged and starts
// nothing. A start while a reel runs replaces it.
void reel_start(const std::string& name);
// Starts the profile's pending reel when its area is `area`; an unknown one is logged.
void reel_start_pending(const char* area);
// Fills the action table and runs the first action.
void reel_load(const std::string& name);
// Runs the current action.
void reel_step();
// The per-frame step: times the current action, closes its window, moves on.
void reel_close();
// Stops the reel from outside (a level launch, the menu's play, the map's menu): the next
// reel's name is still taken and the land saved, but no pending reel starts.
void reel_stop();
// A signal: the current action's wait for it ends.
void reel_resume();
// The yes and no buttons: the answer steers the jump, then as reel_resume.
void reel_answer_yes();
void reel_answer_no();
