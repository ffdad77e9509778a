// The castle coins on the castle level map: the coin text, the counter that counts the shown
// coins up to those won, the build button's availability, its flash and the screen's covers.
#pragma once

#include "countdown_timer.h"

#include "vorn_node.h"

#include <string>

struct castle_coins_state {
    int change_time = 0;
    int change_num = 0;
    int acc = 0;
    std::string pattern;
    int needed = 0;
    bool build_available = false;
    bool flash_on = false;
    countdown_timer flash_timer;
};
extern castle_coins_state castle_coins;

// Reads the settings and the pattern and clears the counter and the build flag; builds the
// text nodes, the flash and the inactive overlay under the build panel.
void castle_coins_build(const vorn_engine::NodePtr& build_panel);
// Coins needed for the upgrade of that index (0 when the list has no such entry).
int castle_coins_need(int upgrade);
void A18_UpdateCoinsText();
void A18_UpdateBuildState(bool forced);
void A18_UpdateCovers();
void castle_flash_step();
void castle_coins_step();
void castle_coins_release();
