// Until the level's panels are built, their hooks that the board calls report their calls
// ("collect_effects(...)") and their queries answer what a test sets; so does the trophy
// check ("trophy_check(3)").
#pragma once

#include <array>
#include <string>

struct standin_level_answers {
    // A gold fly-out of the resources panel is on its way.
    bool gold_flying = false;
};

extern standin_level_answers standin_answers;
// The trophy registry tests the trophy of that kind (0..11).
void trophy_check(int kind);

// The resources panel's weapon cells (column, row), as res_panel_queue_push fills them.
constexpr int weapon_cell_capacity = 100;
struct weapon_cell_list {
    int count = 0;
    std::array<std::array<int, 2>, weapon_cell_capacity> cells{};
};
extern weapon_cell_list weapon_cells;

// Back to the values before any level: answers, flags, lists and the level state.
void standin_level_services_reset();
