/*
 * Keeps one pause flag per source and adds the frame time to level_clock_ms while none is set; if
 * two sources hold the clock, releasing one leaves it standing.
 */
#include "standin_level.h"

#include "vorn_timer.h"

#include <algorithm>
#include <array>

int level_clock_ms = 0;

namespace {

std::array<bool, timer_pause_source_count> timer_pause_holds{};

}  // namespace

void timer_pause_hold(timer_pause_source source, bool held) { timer_pause_holds[source] = held; }

bool timer_paused() { return std::find(timer_pause_holds.begin(), timer_pause_holds.end(), true) != timer_pause_holds.end(); }

bool timer_paused_by(timer_pause_source source) { return timer_pause_holds[source]; }

void timer_pause_clear_all() { timer_pause_holds.fill(false); }

void level_clock_step() {
    if (!timer_paused()) level_clock_ms += vorn_engine::GetTimerDeltaMs();
}
