// The level timer inside the resources panel: the level time counting down in speed bands
// with its warning, the time-out's fail (or a bonus level's win), the puzzle turns, the
// played time, the liquid drawn in the vessel and its bubbles.
#pragma once

// Who holds the timer still. Each owner sets and clears only its own hold; the clock stands
// while any is held, and a level load frees it of all.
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
void timer_pause_clear_all();

// At the panel's load: the level time, its warning and rise; for a puzzle the turns display.
void level_timer_setup();
void level_timer_puzzle_setup();
// The turns left in the puzzle display.
void level_timer_turns_text();
// A puzzle level's end after its last turn; true on the frame it raises the fail request.
bool level_timer_puzzle_end();
// Countdown, warning, time-out, the warning's repetition and the bubbles; once a frame
// while no slide sequence runs.
void level_timer_step();
// One frame of the liquid's rise as the panel slides in; true once it is full.
bool level_timer_rise_step();
// Places and cuts the liquid, its surface and the warning tint.
void level_timer_liquid();
// The warning glow and tint off.
void level_timer_warning_off();
