// Short-lived node instances in the engine's scene on one layer: cloned from a prototype or
// made by name, optionally started on an animation, freed when that animation has finished
// or when an instance without one is no longer alive.
#pragma once

#include "vorn_node.h"

#include <array>
#include <string>

constexpr int node_instance_slots = 1000;

struct node_instance_list {
    std::array<bool, node_instance_slots> used{};
    std::array<int, node_instance_slots> ids{};
    int id_counter = 0;
    int layer = 10;
    // Started with an animation name.
    std::array<bool, node_instance_slots> animated{};
    // A freed slot keeps its node until the slot is reused.
    std::array<vorn_engine::NodePtr, node_instance_slots> nodes;
};

// Releases the nodes; every slot free, counter 0, layer 10.
void node_instance_list_destroy(node_instance_list& list);
// Every slot free, counter 0, the layer set; the nodes stay in the scene.
void node_instance_list_reset(node_instance_list& list, int layer);

// A deep copy of the prototype into the scene: its id, or -1 when every slot is used.
// With an animation the node starts it, from (x, y) to (x1, y1) when has_position (to (0, 0)
// without has_end); without one it is only placed at (x, y) when has_position.
int node_instance_clone(node_instance_list& list, const vorn_engine::NodePtr& prototype, const std::string& animation,
                        bool has_position, bool has_end, float x, float y, float x1, float y1);
// The same with the node of that NODES name.
int node_instance_create(node_instance_list& list, const std::string& name, const std::string& animation,
                         bool has_position, bool has_end, float x, float y, float x1, float y1);
int node_instance_clone_at_ex(node_instance_list& list, const vorn_engine::NodePtr& prototype,
                              const std::string& animation, float x, float y, float x1, float y1);
int node_instance_clone_at(node_instance_list& list, const vorn_engine::NodePtr& prototype,
                           const std::string& animation);
int node_instance_create_at_ex2(node_instance_list& list, const std::string& name, const std::string& animation,
                                float x, float y, float x1, float y1);
int node_instance_create_at_ex(node_instance_list& list, const std::string& name, const std::string& animation,
                               float x, float y);
int node_instance_create_at(node_instance_list& list, const std::string& name, const std::string& animation);

// No used slot holds the id.
bool node_instance_gone(const node_instance_list& list, int id);
// The used slot holding the id, or -1.
int node_instance_find(const node_instance_list& list, int id);
// Takes the instance out of the scene at once; an unknown id does nothing.
void node_instance_remove(node_instance_list& list, int id);
// Every instance out of the scene, every slot free, counter 0.
void node_instance_remove_all(node_instance_list& list);
// Per frame from the owner's render step: frees finished instances (an animated one dies),
// then draws the list's scene layer. The scene's own frame step updates the instances.
void node_instance_list_update(node_instance_list& list);

// The node's fx has finished, or it has none (nothing left to wait for); false without a node.
bool node_animation_done(vorn_engine::NodePtr node);

// Updates and draws the node's tree; nothing without a node.
void node_render(const vorn_engine::NodePtr& node);
