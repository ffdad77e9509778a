// The crash game: the parts of a broken picture lie scattered; one click picks a part up, the
// next puts it down, and near enough to its place it snaps in. The last placement wins.
#pragma once

#include "countdown_timer.h"

#include "vorn_lua.h"
#include "vorn_node.h"

#include <array>
#include <string>

constexpr int crash_part_limit = 20;

struct crash_part {
    // Its position is the part's on the screen; the parent of the part and shadow nodes.
    vorn_engine::NodePtr container;
    vorn_engine::NodePtr part;
    vorn_engine::NodePtr shadow;
    // The part as it looks in its place.
    vorn_engine::NodePtr place;
    bool placed = false;
    vorn_engine::LuaVector start_pos;
    vorn_engine::LuaVector place_pos;
    // Lifted under the mouse.
    bool covered = false;
};

struct crash_game_state {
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
    vorn_engine::LuaVector part_spos, part_epos, shadow_spos, shadow_epos;
    int min_len = 0;
    bool dragging = false;
    int held = 0;
    // The release of the click that took the part is not its drop.
    bool swallow_release = false;
    bool win_shown = false;
    int win_step = 0;
    countdown_timer win_timer;
};

extern crash_game_state crash_game;

// The node name of part N (1-based) of a kind ("part", "shadow", "place", "put"): two digits at least.
std::string crash_node_name(const std::string& prist, const char* kind, int n);

void crash_build(const std::string& id);
void crash_update();
void crash_render();
void crash_after_win_step();
void crash_win_show();
void crash_solve();
void crash_reset();
