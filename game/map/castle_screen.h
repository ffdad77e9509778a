// Screen 26, the castle under the castle level map: the sky, the backdrop and the built
// parts in depth, the back panel that slides in on a move, hovering and clicking a built
// part to change it, the build of a new or changed part in three timed stages, and the help
// window after the second upgrade.
#pragma once

#include "countdown_timer.h"

#include <utility>

// The castle lies passive under the level map while this is set.
extern bool castle_input_locked;

struct castle_screen_record {
    bool building = false;
    int build_stage = 0;
    int build_slot = 0;
    countdown_timer build_timer;
    int hovered = -1;
    bool help_shown = false;
    int help_stage = 0;
    countdown_timer help_timer;
    bool view_hidden = false;
    countdown_timer hide_timer;
    bool back_shown = false;
    int idle_ms = 0;
    float last_x = 0, last_y = 0, mouse_x = 0, mouse_y = 0;
    std::pair<float, float> back_hide_pos, back_show_pos;
};
extern castle_screen_record castle_screen;

void castle_screen_open();
void A26_Close();
// The castle fades out under the level map's panels (fast: at once), or comes back.
void castle_hide(bool fast);
void castle_show();
// The castle's last mouse position becomes the cursor's.
void castle_mouse_remember();
// Leaves the castle's view: the level map's panels slide in and its input returns.
void castle_back_click();
// The back panel slides out.
void castle_back_hide();
// The castle builds (is_new) or replaces the part of the upgrade slot.
void castle_build_step(bool is_new, int slot);

// Drops the nodes (before the engine frees the resources they use).
void castle_screen_release();
