// Fire-and-forget effect nodes: made by name, animated by their own descriptor, drawn by the
// pool outside the scene, and their slot given back once they are no longer alive.
#pragma once

#include "vorn_node.h"

#include <array>
#include <string>

constexpr int fx_node_pool_slots = 100;

struct fx_node_pool {
    std::array<bool, fx_node_pool_slots> used{};
    std::array<int, fx_node_pool_slots> ids{};
    int id_counter = 0;
    // A freed slot keeps its node until the slot is reused.
    std::array<vorn_engine::NodePtr, fx_node_pool_slots> nodes;
};

// Releases the nodes; every slot free, counter 0.
void fx_node_pool_destroy(fx_node_pool& pool);
// Every slot free, counter 0; the nodes stay referenced until their slots are reused.
void fx_node_pool_clear(fx_node_pool& pool);
// The node of that NODES name in the first free slot: its id, or -1 when the pool is full.
int fx_node_pool_spawn(fx_node_pool& pool, const std::string& name);
// Per frame from the owner's render step: updates and draws each node, then frees the slots
// of those no longer alive.
void fx_node_pool_render(fx_node_pool& pool);
