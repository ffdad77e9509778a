// Stand-ins for what the level uses of the menu windows and of the map and progression: the
// tip queue and tip window, the help pages, the trophy popup, the level start window (35),
// the level failed window (36) and the in-game menu (4). Each reports its call.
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

// The level start window: it names the level; a click closes it and starts the intro.
void A35_Open();
// The level failed window: it sets the profile's supertime (not after a puzzle level), writes
// the FAILED line and halts the level; R restarts the level, Escape leaves it.
void A36_Open();
// The in-game menu: here it leaves the level at once, its score and gold undone.
void A4_Open(int context);
