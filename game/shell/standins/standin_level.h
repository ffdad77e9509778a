// Stand-ins for the level's timer (the resources panel's clock) that the screens use.
#pragma once

// The resources panel's `timer_paused`: the level clock stands while any source holds it,
// and each owner sets and clears only its own hold.
enum timer_pause_source {
    pause_by_overlay,
    pause_by_tip_window,
    pause_by_hero_power,
    pause_by_hero_presentation,
    timer_pause_source_count
};
void timer_pause_hold(timer_pause_source source, bool held);
bool timer_paused();
bool timer_paused_by(timer_pause_source source);
// A level load starts with the clock free.
void timer_pause_clear_all();
// The stand-in level clock: milliseconds played since the level was loaded.
extern int level_clock_ms;
// Advances the clock by the frame time unless it is held.
void level_clock_step();
