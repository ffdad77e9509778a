// The crash game: the parts of a broken picture lie scattered; one click picks a part up, the
// next puts it down, and near enough to its place it snaps in. The last placement wins.
#pragma once

#include "countdown_timer.h"
#include "part_drag.h"

#include "vorn_lua.h"
#include "vorn_node.h"

#include <array>
#include <string>

constexpr int crash_part_limit = 20;

struct crash_part : dragged_part {
    // The part as it looks in its place.
    vorn_engine::NodePtr place;
    bool placed = false;
    vorn_engine::LuaVector start_pos;
    vorn_engine::LuaVector place_pos;
};

// The held part and the part offsets are the carrying helper's.
struct crash_game_state : drag_hold, drag_offsets {
    bool active = false;
    std::string id;
    vorn_engine::NodePtr back;
    vorn_engine::NodePtr full;
    vorn_engine::LuaVector back_pos;
    int num_parts = 0;
    std::string prist;
    std::array<crash_part, crash_part_limit> parts;
    // The free parts in draw order: entry 0 is drawn topmost and tested first.
    int order_count = 0;
    std::array<int, crash_part_limit> order{};
    int min_len = 0;
    bool win_shown = false;
    int win_step = 0;
    countdown_timer win_timer;
};

extern crash_game_state crash_game;

void crash_build(const std::string& id);
void crash_update();
void crash_render();
void crash_after_win_step();
void crash_win_show();
void crash_solve();
void crash_reset();
