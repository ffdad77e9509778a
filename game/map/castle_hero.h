// The hero panels of the castle level map: a hero comes out of a cloud to open the branch
// ("first"), to greet once it is open ("start") or to bring the upgrade choice ("upgrade"),
// and the end of an upgrade: the part stored, the upgrade counted, the castle builds it.
#pragma once

#include "countdown_timer.h"

#include <string>

enum castle_hero_phase { hero_delay = 0, hero_coming = 1, hero_waiting = 2, hero_leave = 3, hero_leaving = 4 };

struct castle_hero_state {
    bool shown = false;
    std::string kind;
    int phase = hero_delay;
    countdown_timer timer;
    bool from_map = false;
    int upgrade = 0;
    std::string part;
    bool choice_up = false;
};
extern castle_hero_state castle_hero;

void A18_HeroModeOpen(const std::string& kind, bool from_map, int upgrade);
void A18_HeroModeFrame();
void A18_HeroModeInput();
void A18_HeroModeRender();
// The upgrade choice's answer.
void A18_HeroModePartChosen(const std::string& part);
void A18_BuildClick();
// Clears the choice flag (each build of the screen).
void castle_hero_reset();
void castle_hero_release();
