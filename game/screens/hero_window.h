// The hero presentation (screen 6): a hero that has just joined appears over the screen
// below with its light rays, a panel with its words and a back button; Escape or the button
// sends it off, and the screen below gets its music and its follow-up back.
#pragma once

#include <string>

// Who opened the presentation: it chooses the music at open and the follow-up at the end.
enum hero_window_origin : int {
    hwo_menu_reel = 0,
    hwo_map_reel = 1,
    hwo_final_battle = 2,
    hwo_menu_final = 3,
    hwo_castle_reel = 4,
};

// Origins 2 and 3 also record the won game, queue the ending's reel and save.
void A6_Open(const std::string& hero, const std::string& text_key, int origin);
// The leave sequence; the back button's click and Escape.
void A6_StartClose();

// What tests read: the sequences' steps (-1 while not running) and the hero shown.
struct hero_window_view {
    int appear_step = -1;
    int leave_step = -1;
    std::string hero;
    std::string text;
};
hero_window_view hero_window_state();
