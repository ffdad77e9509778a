// Stand-ins for what the shell uses of the level flow and its interface.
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

// Puts the profile's score and gold back to the values the level start saved, once.
void level_score_gold_restore();
void tasks_uncover_all();
// The cover managers of _G_INTERFACE and of its hero panel _G_INT_HERO.
extern cover_manager interface_covers;
extern cover_manager hero_panel_covers;
