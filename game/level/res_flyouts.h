// The resources panel's fly-outs: what the board collects flies into the panel (gold into its
// counter, which counts up in steps; weapon, goal and castle parts into their slots; in a battle
// the strikes at the monster), floating texts tell the amounts, and a weapon level's hidden
// cells are queued for the feathers' eye hints.
#pragma once

#include "vorn_delayed_call.h"
#include "vorn_lua.h"
#include "vorn_node.h"

#include <array>

constexpr int gold_fly_slots = 50;
constexpr int part_fly_slots = 20;
// The queue holds 99 cells; further pushes overwrite a 100th entry nobody reads.
constexpr int hidden_queue_capacity = 100;
// The gold arrival sound plays at most once in this time.
constexpr int gold_sound_lock_ms = 1000;

// kind is the collect_effects kind (4, 5, 7 or 8); phase 0 is a gem's first effect, 1 the
// flying copy.
struct gold_fly_slot {
    bool in_use = false;
    int amount = 0, kind = 0, clone_id = -1, phase = 0;
    vorn_engine::NodePtr node;
};

struct part_fly_slot {
    bool in_use = false;
    int part = 0, phase = 0;
    vorn_engine::NodePtr main, shadow;
    vorn_engine::LuaVector target;
    int main_id = -1, shadow_id = -1;
};

// A weapon level's cell that hides a part: present until it is found.
struct hidden_cell {
    int column = 0, row = 0;
    bool present = false, hint_shown = false;
    int hint_id = -1;
};

struct res_flyouts_record {
    std::array<gold_fly_slot, gold_fly_slots> gold;
    std::array<part_fly_slot, part_fly_slots> parts;
    // Castle-level flights started: their parts fill in order.
    int part_fly_count = 0;
    int gold_step_acc = 0;
    bool gold_sound_lock = false;
    int gold_sound_acc = 0;
    std::array<hidden_cell, hidden_queue_capacity> hidden;
    int hidden_count = 0;
    // The hints' later sounds.
    vorn_engine::DelayedCalls delayed_calls;
};
extern res_flyouts_record res_flyouts;

// Level start: every slot free, the queue empty, the counters at 0.
void res_flyouts_load();
// The panel's update steps 2 and 4-6: the sound lock, the weapon hints, the flights, the counting.
void res_flyouts_update();
// The gems and parts still on their first effect.
void res_flyouts_render();
// Speed of a flight of that length: the tile_fly_pause_k range over tile_fly_pause_len.
float res_fly_speed(float distance);
// Starts a part flight from (x, y); nothing when every part slot is busy.
void res_panel_special_fly(int index, float x, float y);
// A part is in flight.
bool res_panel_fly_busy();
// A gold fly-out is in flight.
bool res_panel_gold_flying();
