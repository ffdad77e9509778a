// Stand-ins for the level's interface (subsystem 5 beyond the level screen): its core with the
// win and fail requests, the start banner, the intro and end sequences. Each reports its
// call. The core drives the real task panel, resources panel and statistics. In play W raises
// the win request of a battle level (its monster panel is not built yet); Escape opens the
// in-game menu. The end sequences run at once: a win writes the results and goes back where
// the level came from, a fail opens the failed window.
#pragma once

#include "cover_manager.h"
#include "effect_pool.h"

// _G_INTERFACE's requests and _G_INT_MENU's view mode (panels slid out to show the scene).
struct level_interface_record {
    bool win_request = false;
    bool fail_request = false;
    bool view_mode = false;
    // The end sequence of a request has run.
    bool ended = false;
};
extern level_interface_record level_interface;

// The interface's own effect nodes (notices over the panels), drawn with the panels.
extern fx_node_pool interface_effects;

// The cover managers of _G_INTERFACE and of its hero panel _G_INT_HERO.
extern cover_manager interface_covers;
extern cover_manager hero_panel_covers;

void interface_load();
void interface_frame();
void interface_update();
void interface_render();
void interface_level_exit();
void interface_level_end_update();
// A chapter level shows the start window; a castle level or gallery battle starts at once.
void level_start_banner_arm();
// The level intro: the board appears and play is enabled.
void level_start_banner();
// Nothing in the interface or on the board is moving: the board waits for the player, no task
// completion display runs, no chip flies to a hero and no hero power is armed or running.
bool interface_is_idle();
