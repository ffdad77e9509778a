/*
 * Keeps a millisecond countdown in a plain record: a start zeroes it and sets it running, updates
 * add frame time until the duration is exceeded, and both that and a forced finish leave it
 * stopped with fired set.
 */
#include "countdown_timer.h"

#include "random_range.h"

void countdown_timer_clear(countdown_timer& timer) { timer = countdown_timer(); }

void countdown_timer_start(countdown_timer& timer, int duration_ms) {
    timer.fired = false;
    timer.elapsed_ms = 0;
    timer.running = true;
    timer.duration_ms = duration_ms;
}

void countdown_timer_start_random(countdown_timer& timer, int a, int b) {
    countdown_timer_start(timer, random_range(a, b));
}

void countdown_timer_restart(countdown_timer& timer) { countdown_timer_start(timer, timer.duration_ms); }

void countdown_timer_finish(countdown_timer& timer) {
    timer.running = false;
    timer.fired = true;
    timer.elapsed_ms = timer.duration_ms;
}

bool countdown_timer_update(countdown_timer& timer, int delta_ms) {
    // A cleared or never started timer ends here too, so only fired tells it from one that ran
    // out.
    if (!timer.running) return true;
    timer.elapsed_ms += delta_ms;
    // Strictly more: a 100 ms timer has not run out after exactly 100 ms.
    if (timer.elapsed_ms > timer.duration_ms) {
        timer.running = false;
        timer.fired = true;
        return true;
    }
    return false;
}

bool countdown_timer_running(const countdown_timer& timer) { return timer.running; }
