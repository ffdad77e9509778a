// Stand-ins for what the shell and the screens use of the menu screens and windows
// not built yet. Each reports its call; the windows show their name until a
// click or Escape closes them (standin_named_screens).
#pragma once

#include <string>

// The main menu's state value.
extern int main_menu_state;
// The hero presentation (6): it opens and, at its next frame step, closes and lets a waiting
// reel go on.
void A6_Open(const std::string& hero, const std::string& text_key, int origin);
// The chapter name card (49): no card is shown; a frame later its end starts the menu's
// pending reel. Over the map, 1 only starts the map's pending reel; any other value puts the
// map's panels away and blocks it until the card's end a frame later shows them again.
void A49_Open(int from);
