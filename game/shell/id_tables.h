// Hero, monster and reward-kind ids of the data and their indices in the game's records.
#pragma once

#include <string>

// Any other text gives 0, the index of "h01_ger".
int hero_index(const std::string& id);
// Any other index gives "h01_ger".
const std::string& hero_name(int index);
// Any other index gives "m01_min".
const std::string& monster_name(int index);
// Any other text gives -1.
int reward_kind_index(const std::string& id);
