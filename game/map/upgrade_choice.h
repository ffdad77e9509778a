// Screen 27, the upgrade choice: a scroll with the two variants of a castle upgrade on two
// buttons, a mark on the chosen one and ok, which hands the chosen part key back to the
// castle level map. The level map's hero drawing draws its shadow and scroll.
#pragma once

#include "vorn_node.h"

#include <string>

struct upgrade_choice_record {
    int slot = 0;
    bool is_new = false;
    int choice = 0;
    std::string variants[2];
    bool opening = false;
    bool closing = false;
    bool saved_modal = false;
    // The choice holds modal_window_open until it gives it back.
    bool modal_held = false;
};
extern upgrade_choice_record upgrade_choice;

// A missing upgrade or variant entry is logged and hands back no part at once.
void upgrade_select_open(bool is_new, int slot);
// The choice is open and takes clicks.
bool upgrade_choice_waiting();
// The shadow and the scroll with its children (the level map's hero draws them).
void upgrade_choice_render();

void upgrade_choice_release();
