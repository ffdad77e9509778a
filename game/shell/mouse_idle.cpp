/*
 * Adds up frame time while the mouse rests, comparing its place with that of the previous frame.
 */
#include "mouse_idle.h"

#include "vorn_input.h"
#include "vorn_timer.h"

#include <cmath>

void mouse_idle_reset(mouse_idle& idle) {
    idle.idle_ms = 0;
    vorn_engine::GetMousePos(&idle.last_x, &idle.last_y);
}

bool mouse_idle_step(mouse_idle& idle, int limit_ms) {
    idle.idle_ms += vorn_engine::GetTimerDeltaMs();
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    // The cast drops the fraction, so a move of 1.9 pixels still counts as rest and 2 restarts it.
    if (static_cast<int>(std::fabs(x - idle.last_x)) > 1 || static_cast<int>(std::fabs(y - idle.last_y)) > 1)
        idle.idle_ms = 0;
    idle.last_x = x;
    idle.last_y = y;
    if (idle.idle_ms <= limit_ms) return false;
    idle.idle_ms = 0;
    return true;
}
