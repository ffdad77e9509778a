// Hover windows: when the cursor rests on a hit zone for the configured time, a window comes
// up beside it with an appear fx and a sound, follows the cursor while it stays in the zone
// and leaves with a disappear fx and a sound. The cursor's screen quarter picks the frame.
#pragma once

#include "vorn_lua.h"
#include "vorn_node.h"

#include <array>
#include <string>

// Frame and hotspot order of a window: the quarter of the screen the cursor is in.
enum cover_placement {
    placement_left_up = 0,
    placement_right_up = 1,
    placement_right_down = 2,
    placement_left_down = 3,
    placement_count = 4,
};

struct cover_node {
    std::string group;
    std::string entry;
    // Created once at load; callers may attach nodes of their own to it.
    vorn_engine::NodePtr content_node;
    vorn_engine::NodePtr holder_node;
    // Up: appeared and not yet told to disappear.
    bool shown = false;
    // Takes part in hover tests and is drawn.
    bool enabled = false;
    // The cursor is in the zone and the appear delay runs.
    bool hovered = false;
    // Drawn: from appearing until the disappear fx has finished.
    bool visible = false;
    std::string intersect_group;
    std::string intersect;
    int ttime = 0;  // appear delay, ms
    std::string win;
    std::string node;
    std::string fx_app;
    std::string fx_dis;
    std::array<std::string, placement_count> frames;
    std::array<vorn_engine::LuaVector, placement_count> hotspots;
    // Drawn at the cursor; the window node carries the fx, the placement node is the frame.
    vorn_engine::NodePtr root_node;
    vorn_engine::NodePtr window_node;
    vorn_engine::NodePtr placement_node;
    int hover_ms = 0;
    std::string sound_app_name;
    std::string sound_dis_name;
};

// Reads covernodes[group][entry] and its window, and builds root -> window -> placement ->
// (content, holder). When a table it needs is missing the node is logged, left disabled with
// plain nodes in the tree, and false is returned.
bool cover_nodes_load(cover_node& cover, const std::string& group, const std::string& entry);
void cover_node_set_intersect(cover_node& cover, const std::string& zone);
// The per-frame hover step; true when the cursor is in the zone, up or not.
bool cover_node_update(cover_node& cover);
// true: comes up, placed by the cursor's quarter; false: starts to disappear.
void cover_node_show(cover_node& cover, bool on);
// Gone at once, without fx or sound; always false.
bool cover_node_hide(cover_node& cover);
// Moves the window to the cursor while it is up, then advances its fx and draws it.
void cover_node_render(cover_node& cover);
