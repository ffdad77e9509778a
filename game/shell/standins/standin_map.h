// Stand-ins for what the shell and the screens use of the map and progression: the story
// reels, the temple under the main menu.
#pragma once

#include <string>

// The story reel player's state that other screens read.
struct reel_state_record {
    // A reel holds screen 30.
    bool reel_active = false;
    // The reel's input restriction: "all" blocks the menu's and the map's own controls,
    // "play" leaves their play controls, any other text lifts it.
    std::string a3_forb;
};

extern reel_state_record reel_state;

// What the running reel leaves of the main menu's and the map's own controls.
enum reel_input_mode { reel_input_none, reel_input_play, reel_input_full };
reel_input_mode reel_input();

// Opens screen 30 and starts the reel; input is restricted to nothing until the reel ends.
// Started over the map, the stand-in plays the reel's task actions (res_new, res_add,
// res_del) and its "reel" action at once, and a frame later the reel ends.
void reel_start(const std::string& name);
// Stops the reel and closes screen 30.
void reel_stop();
// The window the reel waits for has closed.
void reel_resume();

// The temple screen (34) under the main menu.
void A34_Open();
void A34_Close();
