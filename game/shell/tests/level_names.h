// The content levels that tests name, in one place: a level renamed in content is renamed
// here. Chapter 1's are named after what they show, as the samples they grew from were.
#pragma once

#include <string>

namespace level_names {

// Chapter 1, in the order the map plays it.
inline const std::string weapon = "level_1_01_weapon";
inline const std::string full = "level_1_02_gold";
inline const std::string holes = "level_1_03_gold";
inline const std::string object = "level_1_04_object";
inline const std::string puzzle = "level_1_05_puzzle";
inline const std::string short_bonus = "level_1_06_bonus";
inline const std::string crash = "level_1_07_crash";
inline const std::string blockers = "level_1_08_gold";
inline const std::string rays = "level_1_09_gold";
inline const std::string nomoves = "level_1_10_gold";
inline const std::string bottom = "level_1_11_gold";
inline const std::string bonus = "level_1_12_bonus";
inline const std::string strikes = "level_1_13_gold";
inline const std::string signs = "level_1_14_gold";
inline const std::string ports = "level_1_15_gold";
inline const std::string triggers = "level_1_16_gold";
inline const std::string heroes = "level_1_17_gold";
inline const std::string mosaic_1 = "level_1_18_mosaic";
inline const std::string battle_1 = "level_1_19_battle";

// The later chapters' levels that tests start.
inline const std::string weapon_2 = "level_2_01_weapon";
inline const std::string mosaic_2 = "level_2_02_mosaic";
// One of every preset family, at the second chapter's end.
inline const std::string presets = "level_2_12_gold";
inline const std::string gold_2 = "level_2_11_gold";
inline const std::string gold_3 = "level_3_11_gold";
inline const std::string battle_4 = "level_4_20_battle";
inline const std::string weapon_5 = "level_5_01_weapon";
inline const std::string gold_6 = "level_6_11_gold";
inline const std::string battle_7 = "level_7_15_battle";

// The castle's levels and the gallery's battle.
inline const std::string castle_normal = "level_castle_normal_03";
inline const std::string castle_puzzle = "level_castle_puzzle_01";
inline const std::string gallery_battle = "level_3_battle";

}  // namespace level_names
