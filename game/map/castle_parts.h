// The castle's upgrade slots: each slot's part nodes with their depth kinds, the parts it
// replaces, its hover priority and hit zone, rebuilt from the profile's part keys and the
// script table a26_castle; and how a part node enters the depth draw queue.
#pragma once

#include "player_progress.h"

#include "vorn_lua.h"
#include "vorn_node.h"

#include <array>
#include <string>

// Room per slot: part nodes and replaced keys past these are dropped (logged).
constexpr int castle_slot_nodes = 20;
constexpr int castle_slot_deletes = 10;
// Hover priorities at and above this are never hovered.
constexpr int castle_fx_z_limit = 10000;

struct castle_slot {
    std::array<vorn_engine::NodePtr, castle_slot_nodes> nodes;
    std::array<int, castle_slot_nodes> kinds{};
    int count = 0;
    std::array<std::string, castle_slot_deletes> deletes;
    int delete_count = 0;
    int fx_z = 0;
    std::string zone;
};
extern std::array<castle_slot, castle_part_count> castle_slots;

// The table a26_castle; nil (logged once per build of the screen) when it is no table.
vorn_engine::StackValue castle_data();
// a26_castle[key] as a table; nil when a26_castle or the entry is no table (a Warning).
vorn_engine::StackValue castle_part_entry(const std::string& key);
// The slots the castle has: max_upgrades within 0..50.
int castle_slot_total();
// Forgets what was logged, so that a new build of the screen tells it again.
void castle_parts_reset_log();

// Fills the slot from its part key; an empty key or a part a26_castle lacks leaves it empty.
// animate: the nodes rise with "a26_new_part_appear".
void castle_part_build(int slot, bool animate);
// Empties every slot that holds one of the slot's replaced keys.
void castle_part_replace(int slot);
// The node enters the queue as its depth kind says; other kinds are not drawn.
void castle_queue_add(const vorn_engine::NodePtr& node, int kind);
// Starts the fx on every part node of the slot (within the castle's slots).
void castle_part_fx(int slot, const char* fx);

void castle_parts_release();
