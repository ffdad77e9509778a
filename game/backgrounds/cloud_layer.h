// Up to 30 clouds drifting along effect paths across an area; each cloud starts its own
// replacement when it crosses the layer's border line or ends, so the layer renews itself.
#pragma once

#include "vorn_image_node.h"
#include "vorn_lua.h"

#include <array>
#include <string>

struct cloud_slot {
    bool in_use = false;
    std::string node_name, fx_name;
    vorn_engine::ImageNodePtr node;
    float u = 0, v = 0, src_w = 0, src_h = 0;  // the sprite's rectangle as loaded
    float hot_x = 0, hot_y = 0;
    float width = 0, height = 0;  // unclipped size
    int move_type = 0;            // 0 anywhere, 1 horizontal, 2 vertical
    vorn_engine::LuaRect start_area, end_area;
    bool replaced = false;
    int lineage = 0;  // draw rank, shared by a cloud and its replacements
};

constexpr int kCloudSlots = 30;

struct cloud_layer {
    bool active = false;
    int border_direction = 0;  // 1 left, 2 right, 3 up, 4 down
    int lower_border = 0, upper_border = 0;
    int lineage_count = 0;
    std::array<cloud_slot, kCloudSlots> slots;
};

void cloud_layer_construct(cloud_layer& layer);
void cloud_layer_destroy(cloud_layer& layer);
// Forgets every cloud, reads the settings and starts the configured clouds. Without its table
// the layer stays inactive; an entry without its areas or start point is logged and skipped.
void cloud_set_load(cloud_layer& layer, const vorn_engine::StackValue& set, const std::string& what);
// Starts one configured cloud in the first free slot; false when none is free.
bool cloud_layer_spawn(cloud_layer& layer, const vorn_engine::StackValue& entry);
void cloud_layer_update(cloud_layer& layer);
// Update, then draw by lineage, the first entry's line at the back.
void cloud_layer_render(cloud_layer& layer);
