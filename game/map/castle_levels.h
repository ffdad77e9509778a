// The thirty level buttons of the castle level map: their build from a18_extra, pictures by
// mode and state, locks by need_num, hover and press, the lock opening and the launch.
#pragma once

#include "player_progress.h"

#include "vorn_node.h"
#include "vorn_text_node.h"

#include <array>
#include <string>

// A castle level's state in the profile.
enum castle_level_state {
    castle_level_closed = 0,
    castle_level_open = 1,
    castle_level_won = 2,
    castle_level_skipped = 3,
    castle_level_last_done = 10,
};

struct castle_level_entry {
    // 0 normal, 1 puzzle.
    int mode = 0;
    float x = 0, y = 0;
    std::string level;
    bool locked = false;
    bool covered = false;
    bool pressed = false;
    bool done = false;
    int need_num = 0;
    // No button without its table in the data.
    bool present = false;
    std::string number;
    vorn_engine::NodePtr root, shadow, holder, back, cover, lock, lock_dynamic, plate;
    vorn_engine::TextNodePtr number_text;
};
extern std::array<castle_level_entry, castle_level_count> a18_levels;
extern int a18_chosen_level;

// "level_0%1%" / "level_%1%" for the button of number 1 to 30 (data keys, zones and covers).
std::string castle_level_key(const char* prefix, int number);

// The buttons become children of the pack.
void A18_BuildLevels(const vorn_engine::NodePtr& pack_panel);
void castle_levels_input();
// When a slide-in ends: due locks burst, one sound for all.
void castle_levels_open_due();
// Drops the buttons' nodes.
void castle_levels_release();

// Hands the level to the level flow without a transition (the level flow's own tests too).
void castle_level_launch(const std::string& name, int index);
// Starts the chosen level: transition 39.
void castle_level_launch();
