// The e6_tree background's second scenario: two pieces of scenery that cross the picture again
// and again, each on its own timer.
#pragma once

#include "back_scene.h"
#include "countdown_timer.h"

#include <array>

extern std::array<countdown_timer, 2> g_back_e6_tree_timers;

// The slots each scenario creates, the strips only in the second.
std::string tree_slot_rule(const back_scene_layout& layout, int slot, int scenario);
std::string tree_table_rule(const std::string& table, int scenario);
void tree_scene_start(back_scene& scene);
void tree_scene_update(back_scene& scene);
