// Screen 35, the level start window: a scroll with the level's number, name and tasks that
// drops in before play; after a wait a prompt shows, and then any click or Escape closes it
// and the level's start banner runs. A battle level shows the battle intro on this screen
// instead (battle_intro.h). The level goes on being updated and drawn beneath.
#pragma once

#include <array>
#include <string>

// The player has dismissed the window or the intro; both clear it when they open. While
// screen 35 is open and this is clear, losing the focus does not pause.
extern bool level_start_dismissed;
// The wait has run out and the prompt shows: only now does input close the window.
extern bool continue_armed;

void A35_Open();
void A35_StartClose();
// What the window variant shows: its texts, which task slots hold an icon (its node's id),
// and the ids of its window and logo nodes.
struct level_start_view {
    std::string level, name;
    std::array<std::string, 4> tasks;
    std::array<std::string, 4> icons;
    std::string window, logo;
};
level_start_view level_start_shown();
// Drops the nodes (before the engine frees the resources they use).
void level_start_window_release();
