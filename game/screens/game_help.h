// Screen 44, the game help: a scroll with three tabs (modes, elements, heroes) of illustrated
// pages. A page is listed once its topic is open in the profile; level starts open the pages
// the data ties to them. Opened from the level it halts the level; over the in-game menu it
// holds the menu still.
#pragma once

#include <string>
#include <vector>

void A44_Open();
void A44_StartClose();
// The close actions once the disappear animation has run.
void A44_Close();
void help_tab_click(int tab);
void help_next_click();
void help_prev_click();
// Opens every page whose `open_level` is this name; pages are never closed here.
void A44_OpenLevelPages(const std::string& level);
// Drops the nodes (before the engine frees the resources they use).
void game_help_release();

// The help's shown state, for tests and the debug state.
struct game_help_view {
    int tab = 0;
    int page = 0;
    int page_count = 0;
    // The listed pages' topic names, in order.
    std::vector<std::string> pages;
    std::string counter;
    bool arrows_dimmed = false;
    bool appearing = false;
    bool closing = false;
};
game_help_view game_help_shown();
