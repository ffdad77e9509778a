// What a land plays when a feature changes, as data: fx on the land's own nodes, effect nodes
// on the land layer's list and a sound; and the timed steps of a feature that changes in more
// than one step.
#pragma once

#include "land_scene.h"

#include "vorn_node.h"

#include <string>
#include <vector>

// An fx on one of the land's nodes (an index into its node array).
struct land_fx {
    int node;
    const char* fx;
};

// An effect node of that name on the land layer's effect list, with its fx.
struct land_effect {
    std::string node;
    const char* fx;
};

struct land_play {
    std::vector<land_fx> fx;
    std::vector<land_effect> effects;
    // None when null.
    const char* sound = nullptr;
};

// Starts the fx in order, then the effects, then the sound.
void land_play_run(const vorn_engine::NodePtr* nodes, const land_play& play);

// Step s of a sequence runs when the land is in step s and the shared timer has run: the land
// moves to step s + 1, the timer starts with the step's time, then the step plays. The poll
// in the step after the last ends the feature.
struct land_step {
    int ms;
    land_play play;
};

// Tests the steps one after the other in this frame, so a step just reached polls its fresh
// timer at once. Sequences of one land share land_stage: each reads it as those updated
// before it in the frame left it.
void land_sequence_update(land_scene& scene, const vorn_engine::NodePtr* nodes, bool& busy, bool& done,
                          const std::vector<land_step>& steps);

// Fills the land's node array by name, in the order of its names.
void land_nodes_build(vorn_engine::NodePtr* nodes, const char* const* names, int count);

// A node pinned at a layer that does not follow its y.
struct land_pinned {
    int node;
    int layer;
};
void land_add_pinned(const vorn_engine::NodePtr* nodes, const std::vector<land_pinned>& pinned);
void land_add_by_y(const vorn_engine::NodePtr* nodes, const std::vector<int>& by_y);

// A node drawn while the chapter's level_common is at most its bound.
struct land_progress_node {
    int node;
    int up_to;
};
void land_add_by_progress(const vorn_engine::NodePtr* nodes, const std::vector<land_progress_node>& list);
