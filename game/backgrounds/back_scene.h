// The family of background scenes: a scenario, node slots filled by literal names, cloud
// layers and strips loaded from the background state's tables, boat groups, and a
// back-to-front draw list whose entries may belong to one scenario.
#pragma once

#include "background_mover.h"
#include "boat_groups.h"
#include "cloud_layer.h"

#include "vorn_node.h"

#include <string>
#include <vector>

struct back_scene;

// Draw-list names that are no slot: a boat layer and the scene's own extra drawing.
constexpr const char* kBoatLayerNames[] = {"@boats_1", "@boats_2", "@boats_3", "@boats_4"};
constexpr const char* kSceneHookName = "@hook";

struct back_draw_entry {
    back_draw_entry(const char* entry_name) : name(entry_name) {}
    back_draw_entry(std::string entry_name, int only_scenario, bool same_slot = false)
        : name(std::move(entry_name)), scenario(only_scenario), again(same_slot) {}
    std::string name;
    int scenario = 0;    // drawn only in this scenario; 0 in every one
    bool again = false;  // the slot of the name's previous mention once more, not a further slot
};

struct back_scene_layout {
    std::vector<std::string> slots;       // node names; a name may fill two slots
    std::vector<std::string> cloud_sets{};  // cloud set tables, in load order
    std::vector<std::string> movers{};      // strip tables, in load order
    // Back to front: the n-th mention of a slot name (not marked again) is its n-th slot.
    std::vector<back_draw_entry> draw_list{};
    // Slot indices in creation order; empty creates them in slot order.
    std::vector<int> creation_order{};
    // The node name of a slot for a scenario: empty keeps the slot's node as it is.
    std::string (*slot_rule)(const back_scene_layout& layout, int slot, int scenario) = nullptr;
    // The table an effect object loads from for a scenario: empty leaves it as it is.
    std::string (*table_rule)(const std::string& table, int scenario) = nullptr;
    // Boat groups cross between these edges; a scene without groups leaves both 0.
    int group_left = 0, group_right = 0;
    void (*after_slots)(back_scene& scene) = nullptr;
    void (*after_effects)(back_scene& scene) = nullptr;
    void (*update)(back_scene& scene) = nullptr;
    void (*draw_hook)(back_scene& scene) = nullptr;  // drawn at the "@hook" entry
};

struct back_draw_step {
    enum kind_t { slot, clouds, mover, boats, hook } kind;
    int index;
    int scenario;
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
    boat_group_set groups;
};

bool back_scene_has_groups(const back_scene& scene);
// Stores the scenario, fills the slots anew, loads the effect objects and the boat groups.
bool back_scene_load(back_scene& scene, int scenario);
void back_scene_update(back_scene& scene);
void back_scene_render(back_scene& scene);
