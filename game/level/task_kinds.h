// The task kinds 1 to 18: what a slot of each kind shows (hover cover word, icon node,
// description key) and the target an `all` task takes from the board.
#pragma once

#include <string>

constexpr int task_kind_first = 1;
constexpr int task_kind_last = 18;
constexpr int task_chip_colours = 16;
// Hero sub-ids run 0 to 8.
constexpr int task_heroes = 9;

enum task_kind_code {
    task_tile = 1,
    task_goal = 2,
    task_monolith = 3,
    task_monolith_extra = 4,
    task_chest = 5,
    task_phoenix = 6,
    task_coin = 7,
    task_chip = 8,
    task_stone = 9,
    task_hero = 10,
    task_bomb = 11,
    task_combo = 12,
    task_score = 13,
    task_gold = 14,
    task_meduza = 15,
    task_cloud = 16,
    task_weapon = 17,
    task_lightning = 18,
};

// Empty strings: the slot shows no icon, text or cover.
struct task_look {
    std::string cover;
    std::string icon;
    std::string description_key;
};

// By the running level's mode, castle flag and the profile's place in the game.
task_look task_look_for(int kind, int param, int target, bool all);
// The target of an `all` task of the kind: the board's count of the items, or a fixed number.
int task_all_target(int kind);
bool task_kind_valid(int kind);
// The sub-ids a kind counts apart (colours of kind 8, heroes of kind 10); 0 for the others.
int task_sub_id_count(int kind);
