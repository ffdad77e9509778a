// Stand-ins for what the level uses of the menu windows and of the map and progression: the
// tip queue and tip window, the help pages and the game help window (44), and the trophy
// popup. Each reports its call.
#pragma once

#include <string>

// What the tip stand-ins answer; tests set it.
struct standin_windows_record {
    bool tip_window_open = false;
    // A tip is queued for the level.
    bool tip_waiting = false;
};
extern standin_windows_record standin_windows;

void tip_queue_reset();
void tip_queue_update(int context);
void tip_check(int tip, int context, float x, float y);
bool tip_queue_has_context(int context);
// The tips waiting in the queue.
int tip_queue_count();
bool A8_IsOpen();
void A44_OpenLevelPages(const std::string& level);
void trophy_popup_build();
void trophy_popup_render();
// The game help shows its name until Escape or a click; opened over the in-game menu it
// holds the menu's blocked flag, else it halts the level itself.
void A44_Open();
void standin_help_closed();
