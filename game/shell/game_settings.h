// The tuning values game_init reads once from the game script (and `texts_format` from the
// engine's script), each for the screens that use it.
#pragma once

#include "vorn_lua.h"

#include <array>

// The story reels' timings, table `a30_reel`.
struct reel_timings {
    int res_new_ttime = 0;
    int res_add_ttime = 0;
    int res_del_ttime = 0;
    int lp_add_ttime = 0;
    int lp_del_ttime = 0;
    int fm_add_ttime = 0;
    int fm_del_ttime = 0;
};

struct game_settings_record {
    int castle_max_upgrades = 0;
    // The main menu draws the game's version.
    bool is_draw_ver = false;
    // The name card screen (49): its mode 3 shows no card, and its four phase times.
    bool a49_is_mode3_empty = false;
    std::array<int, 4> a49_time{};
    // Number formatting of the task slots.
    std::array<int, 2> nums_rule_1{};
    int nums_rule_2 = 0;
    reel_timings reel;
};

extern game_settings_record game_settings;

// Reads the settings, switches the gameplay log and the debug state channel, and sets
// `show_fps` and `show_timer_text`.
// A table the scripts lack reads as all keys missing: 0 and false.
void game_settings_read(vorn_engine::LuaState& game_script, vorn_engine::LuaState& engine_script);

// Key `key` of a table; 0 or false when the table, or the list under the key, is no table.
int script_int(const vorn_engine::StackValue& table, const char* key);
bool script_bool(const vorn_engine::StackValue& table, const char* key);
// Element i (from 1) of the list under `key`.
int script_int_at(const vorn_engine::StackValue& table, const char* key, int i);
