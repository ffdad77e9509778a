// The family of background scenes: a scenario, node slots filled by literal names, cloud
// layers and strips loaded from the background state's tables, and a back-to-front draw list.
#pragma once

#include "background_mover.h"
#include "cloud_layer.h"

#include "vorn_node.h"

#include <string>
#include <vector>

struct back_scene_layout {
    std::vector<std::string> slots;       // node names, in load order; a name may fill two slots
    std::vector<std::string> cloud_sets;  // cloud set tables, in load order
    std::vector<std::string> movers;      // strip tables, in load order
    // Back to front, by name: the n-th mention of a slot name is its n-th slot.
    std::vector<std::string> draw_list;
    // The node name of a slot for a scenario; null keeps the literal names.
    std::string (*slot_rule)(int slot, int scenario) = nullptr;
};

struct back_draw_step {
    enum kind_t { slot, clouds, mover } kind;
    int index;
};

struct back_scene {
    explicit back_scene(back_scene_layout scene_layout);

    back_scene_layout layout;
    std::vector<back_draw_step> draw_steps;
    int scenario = 0;
    std::string scenario_name;
    std::vector<vorn_engine::NodePtr> nodes;
    std::vector<cloud_layer> clouds;
    std::vector<background_mover> movers;
};

// Stores the scenario, fills every slot anew and loads the effect objects.
bool back_scene_load(back_scene& scene, int scenario);
void back_scene_render(back_scene& scene);
