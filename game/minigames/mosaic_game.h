// The mosaic game: in its part stage four loose parts go into the four slots of a picture; in
// its tile stage a shuffled grid of tiles is swapped until every tile is home. A mark in the
// profile, set when the tile stage starts, makes a mosaic played again start there.
#pragma once

#include "countdown_timer.h"
#include "node_instances.h"
#include "part_drag.h"

#include "vorn_lua.h"
#include "vorn_node.h"

#include <array>
#include <string>

constexpr int mosaic_part_limit = 20;
// The part stage's intro reveals this many parts, one by one.
constexpr int mosaic_intro_parts = 4;
// The grid arrays' bound; only 6 by 5 and 5 by 4 have their nodes.
constexpr int mosaic_grid_limit = 10;

enum mosaic_stage_kind { mosaic_part_stage = 0, mosaic_tile_stage = 1 };

struct mosaic_part : dragged_part {
    // The slot of this part's own place, at place_pos.
    vorn_engine::NodePtr slot;
    // The part as it looks in a slot.
    vorn_engine::NodePtr place;
    bool placed = false;
    // The slot it sits in, while placed.
    int slot_index = 0;
    vorn_engine::LuaVector start_pos;
    vorn_engine::LuaVector place_pos;
};

struct mosaic_tile {
    // The finished face, at the home cell; hidden until the tile is home.
    vorn_engine::NodePtr open_face;
    // The moving tile.
    vorn_engine::NodePtr face;
    // The hover highlight, moving with the tile.
    vorn_engine::NodePtr cover;
};

struct mosaic_cell {
    // The tile this cell holds.
    int home_col = 0, home_row = 0;
    float x = 0, y = 0;
    // Holds its own tile: no more hover or clicks.
    bool locked = false;
    // The shuffle gave it its tile.
    bool filled = false;
    bool hover = false;
};

struct mosaic_cell_pos {
    int col = 0, row = 0;
};

// The held part and the part offsets are the carrying helper's.
struct mosaic_game_state : drag_hold, drag_offsets {
    bool active = false;
    std::string id;
    std::string prist1, prist2;
    bool win_shown = false;
    int win_step = 0;
    countdown_timer win_timer;
    // A stage's intro runs: no input is taken.
    bool intro = false;
    int intro_step = 0;
    countdown_timer intro_timer;
    vorn_engine::NodePtr back;
    // The profile mark's entry; -1 when the mosaic's number is out of range (no mark is kept).
    int mosaic_index = -1;
    int stage = mosaic_part_stage;
    vorn_engine::NodePtr dust;
    node_instance_list effects;

    // The part stage.
    vorn_engine::NodePtr back1;
    // Joins back1 once the part stage is won.
    vorn_engine::NodePtr complete2;
    vorn_engine::LuaVector back_pos;
    int num_parts = 0;
    std::array<mosaic_part, mosaic_part_limit> parts;
    std::array<bool, mosaic_part_limit> slot_used{};
    // Draw order: entry 0 topmost and tested first; placed parts stay in it.
    int order_count = 0;
    std::array<int, mosaic_part_limit> order{};
    int min_len = 0;

    // The tile stage.
    std::string tip_node_name;
    std::string zone_name;
    int grid_left = 0, grid_top = 0;
    bool selected = false;
    int sel_col = 0, sel_row = 0;
    // A swap flight runs: no input is taken.
    bool flying = false;
    mosaic_cell_pos tile_a, tile_b;
    vorn_engine::LuaVector centre_a, centre_b;
    // A the selected cell, B the one clicked second.
    mosaic_cell_pos cell_a, cell_b;
    // Below pause_len[0] pixels a flight's time runs pause_k[0] times as fast, above pause_len[1]
    // pause_k[1] times, in between by the distance.
    float pause_len[2] = {0, 0};
    float pause_k[2] = {0, 0};
    vorn_engine::LuaVector small_pos;
    vorn_engine::LuaVector big_centre;
    vorn_engine::NodePtr big, small, select_frame, stone_fx;
    int field_w = 0, field_h = 0;
    int tile_w = 0, tile_h = 0;
    // Indexed by home (column, row).
    std::array<std::array<mosaic_tile, mosaic_grid_limit>, mosaic_grid_limit> tiles;
    // Indexed by (column, row).
    std::array<std::array<mosaic_cell, mosaic_grid_limit>, mosaic_grid_limit> cells;
};

extern mosaic_game_state mosaic_game;

// The screen's operations while the level mode is "p_mosaic".
void mosaic_build(const std::string& id);
void mosaic_frame();
void mosaic_timer_step();
void mosaic_render();
void mosaic_win_show();
void mosaic_start_stage2();
void mosaic_solve();
void mosaic_reset();
int mosaic_stage();

// The part stage (mosaic_parts.cpp).
void mosaic_parts_build(const vorn_engine::StackValue& own, const vorn_engine::StackValue& common);
void mosaic_start_stage1();
void mosaic_parts_update();
void mosaic_parts_timer_step();
void mosaic_parts_render();
void mosaic_parts_win_show();

// The tile stage (mosaic_tiles.cpp).
void mosaic_tiles_build(const vorn_engine::StackValue& own, const vorn_engine::StackValue& common);
void mosaic_tiles_update();
void mosaic_tiles_timer_step();
void mosaic_tiles_render();
void mosaic_tiles_win_show();
void mosaic_check_win();
// Deals tile (col, row) to the n-th free cell in row-major order; true, changing nothing, when
// that cell is the tile's own.
bool mosaic_shuffle_place(int n, int col, int row);
// The speed factor of a flight over d pixels.
float mosaic_fly_speed(float d);

// A node name of the tile stage by grid size: "<base>_6x5" or "<base>_5x4".
std::string mosaic_size_name(const char* base);
