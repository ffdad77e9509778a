// Stand-ins for what the shell and the screens use of the level flow and its interface.
#pragma once

#include "cover_manager.h"

// The bytes the shell reads: _G_INTERFACE's level won and level failed, _G_INT_MENU's view
// mode (panels hidden to show the scene); and the level start's mark that it saved the
// profile's score and gold, with the values saved.
struct standin_level_record {
    bool level_won = false;
    bool level_failed = false;
    bool view_mode = false;
    bool score_gold_saved = false;
    int saved_score = 0;
    int saved_gold = 0;
};

extern standin_level_record standin_level;
// A window of the level (in-game menu, level failed, game help) is up.
extern bool level_window_open;
// The next level is the gallery's battle (the castle level's flag is the level flow's own);
// the main menu clears both.
extern bool gallery_battle_flag;

// Puts the profile's score and gold back to the values the level start saved, once.
void level_score_gold_restore();
void tasks_uncover_all();
// The cover managers of _G_INTERFACE and of its hero panel _G_INT_HERO.
extern cover_manager interface_covers;
extern cover_manager hero_panel_covers;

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
