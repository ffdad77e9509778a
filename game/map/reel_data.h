// A story reel's actions as loaded from the game script's table `a30_reel`: one slot per
// action, each type reading only its own keys, with the default times filled in.
#pragma once

#include <array>
#include <string>
#include <utility>

// Wait codes of an action's time: a click after a short or a long hold, or a signal.
constexpr int reel_wait_click = -1;
constexpr int reel_wait_click_long = -10;
constexpr int reel_wait_signal = -2;
constexpr int reel_action_capacity = 100;

struct reel_action {
    std::string type;
    // Milliseconds, or a wait code; 0 once a wait has ended.
    int ttime = 0;
    std::string data, text_node, win_node, face, arrow_name;
    std::string ok_name, yes_name, no_name;
    std::pair<float, float> pos{0, 0}, arrow_pos{0, 0};
    int yes_goto = 0, no_goto = 0;
    int num = 0;
    int res_id = 0, res_num = 0;
    int event_num = 0, event_data = 0;
};

using reel_action_table = std::array<reel_action, reel_action_capacity>;

// Whether `a30_reel` holds an entry of that name.
bool reel_exists(const std::string& name);
// The entry's `area` text; empty when the entry or the key is missing.
std::string reel_area(const std::string& name);
// Fills the slots from the entry's first 100 actions (the rest keep what they held); the
// number of actions loaded.
int reel_actions_read(const std::string& name, reel_action_table& table);
