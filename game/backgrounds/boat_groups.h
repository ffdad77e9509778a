// Groups of travellers (boats, birds) that cross a scene at random heights and scales, each
// group drawn at one of the scene's depth layers; configured per scenario by the script.
#pragma once

#include "vorn_node.h"

#include <array>
#include <string>

constexpr int kBoatGroups = 10;
constexpr int kBoatSlots = 10;

struct boat_traveller {
    bool active = false;
    vorn_engine::NodePtr body, bob, track;  // track holds bob holds body
};

struct boat_group {
    int chance = 0, limit = 0;
    int scale_low = 0, scale_high = 0;  // hundredths
    std::string fx_v, fx_h;
    int y_low = 0, y_high = 0;
    vorn_engine::NodePtr left_template, right_template;
    int layer = 0;
    std::array<boat_traveller, kBoatSlots> slots;
};

struct boat_group_set {
    int count = 0;
    std::array<bool, kBoatGroups> drawn{};
    std::array<boat_group, kBoatGroups> groups;
};

// Reads scenario_name.serene from the background state. A missing or malformed table is
// logged and leaves that group (or the whole set) empty; the scene loads on.
void boat_group_set_load(boat_group_set& set, const std::string& scenario_name);
// Starts travellers on 30 Hz ticks by chance and retires those whose crossing ended.
void boat_group_set_update(boat_group_set& set, int left_edge, int right_edge);
void boat_group_clear_drawn(boat_group_set& set);
// Draws each not yet drawn group of this layer; travellers move only here.
void boat_group_render_layer(boat_group_set& set, int layer);
