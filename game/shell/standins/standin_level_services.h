// Until the heroes panel is built, its hooks that the board calls report their calls
// ("heroes_charge_chip(...)") and its queries answer what a test sets; so does the trophy
// check ("trophy_check(3)").
#pragma once

#include <string>

// A slot of the heroes panel: present, its hero's id and rank.
struct hero_slot_view {
    bool present = false;
    std::string id;
    int rank = 0;
};

struct standin_level_answers {
    bool any_charged = false;
    bool hero_takes_chip = false;
    bool chip_in_flight = false;
    bool hero_power_busy = false;
    // The heroes panel's first hero.
    std::string first_hero;
    std::array<hero_slot_view, 3> hero_slots;
};

extern standin_level_answers standin_answers;
// The trophy registry tests the trophy of that kind (0..11).
void trophy_check(int kind);

// Back to the values before any level: answers, flags, lists and the level state.
void standin_level_services_reset();
