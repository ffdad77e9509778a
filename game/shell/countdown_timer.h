// A millisecond countdown that screens, effects and scenes keep as a plain record.
#pragma once

#include "vorn_timer.h"

struct countdown_timer {
    bool running = false;
    int elapsed_ms = 0;
    int duration_ms = 0;
    // Set when the timer ran out or was finished by force.
    bool fired = false;
};

void countdown_timer_clear(countdown_timer& timer);
void countdown_timer_start(countdown_timer& timer, int duration_ms);
// Duration drawn by random_range(a, b).
void countdown_timer_start_random(countdown_timer& timer, int a, int b);
// Starts again with the duration kept.
void countdown_timer_restart(countdown_timer& timer);
// Runs out at once, without waiting for an update.
void countdown_timer_finish(countdown_timer& timer);
// Adds the frame time; true on the frame the elapsed time first exceeds the duration
// and on every call while the timer is not running.
bool countdown_timer_update(countdown_timer& timer, int delta_ms = vorn_engine::GetTimerDeltaMs());
bool countdown_timer_running(const countdown_timer& timer);
