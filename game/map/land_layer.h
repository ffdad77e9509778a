// Screen 33, the land layer under the map: the current chapter's land, its level points, the
// player figure on its point and one speech bubble. The map builds, feeds and closes it; the
// story reels change it and save it into the profile.
#pragma once

#include "countdown_timer.h"
#include "node_instances.h"
#include "player_progress.h"

#include "vorn_delayed_call.h"
#include "vorn_node.h"

#include <boost/function.hpp>

#include <array>
#include <string>

// Level points and bubbles a land may list.
constexpr int land_list_max = land_level_point_count - 1;

struct land_level_point {
    vorn_engine::NodePtr node;
    float x = 0, y = 0;
    // 1 shown, 0 hidden.
    int shown = 0;
};

struct land_bubble_entry {
    std::string name;
    float x = 0, y = 0;
};

struct land_layer_record {
    int point_count = 0;
    std::array<land_level_point, land_level_point_count> points;
    // A point being hidden is still drawn while its timer runs.
    bool going = false;
    int going_index = 0;
    countdown_timer going_timer;
    vorn_engine::NodePtr figure;
    int player_spot = 0;
    int player_layer = 0;
    float player_distance = 0;
    int bubble_count = 0;
    std::array<land_bubble_entry, land_level_point_count> bubbles;
    vorn_engine::NodePtr bubble;
};

// The land shown, 0..6 (lands f1 to f7), and its feature states.
extern int current_land;
extern std::array<int, land_feature_count> land_features;
extern land_layer_record land_layer;
// The layer's own effect nodes (scene layer 33) and the calls the lands schedule on it.
extern node_instance_list land_effects;
extern vorn_engine::DelayedCalls land_delayed_calls;
// Tests watch the operations the map and the story reels call, by name.
extern boost::function<void(const char*)> land_op_watch;

// Opens screen 33 and builds the profile's chapter land with its points, figure and bubbles.
void land_layer_build();
void land_layer_close();
void A33_Frame();
void A33_Render();
// Over the figure the cursor is a hand; a click there starts the chapter's next level.
void level_spot_input();

// Stores the value (index 0..19) and lets the current land play the change.
void land_feature_event(int index, int value);
// Level point numbers are 0-based; numbers outside the land's list are ignored.
void land_lp_add(int level_point);
void land_lp_del(int level_point);
// The figure arrives on the point, or leaves from where it stands.
void land_fm_add(int level_point);
void land_fm_del();
// The bubble replaces the one shown; mode 0 hides it fast, 1 slowly.
void land_bubble_add(int bubble);
void land_bubble_del(int mode);
// Copies the features, the level points' states and the figure's point into the profile.
void land_state_save();

// Drops the nodes (before the engine frees the resources they use).
void land_layer_release();
