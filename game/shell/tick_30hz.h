// A flag raised on at most one frame per 33 ms, for work that must not run every frame.
#pragma once

#include "vorn_timer.h"

struct tick_30hz_state {
    int accumulator_ms = 0;
    // True on a frame on which a tick happened; read directly by its users.
    bool ticked = false;
};

extern tick_30hz_state tick_30hz;

void tick_30hz_reset();
// Once per frame, from the game's frame callback.
void tick_30hz_update(int delta_ms = vorn_engine::GetTimerDeltaMs());
