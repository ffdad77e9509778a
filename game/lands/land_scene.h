// What every land keeps and does alike: its nodes made anew at each build, its features' done
// and busy flags, one timer for the running feature animation and the step of a feature of
// several timed steps; a land is its tables (nodes, reactions, sequences, drawing) plus its
// own oddities.
#pragma once

#include "countdown_timer.h"

#include "vorn_node.h"

#include <string>
#include <vector>

struct land_scene {
    countdown_timer land_lock_timer;
    // Outlives builds; only the next feature event sets it back to 0.
    int land_stage = 0;
    // By the land's node numbers, created by name at every build.
    std::vector<vorn_engine::NodePtr> nodes;
    // By feature index; a position feature keeps its place elsewhere and never becomes done.
    std::vector<bool> done;
    std::vector<bool> busy;
};

// An fx started on one of the land's nodes.
struct land_fx {
    int node;
    const char* fx;
};

// An effect node made on the land layer's effect list.
struct land_effect {
    const char* node;
    const char* fx;
};

// A placeholder of the land replaced by a new effect node, which then starts fx (if any).
struct land_slot {
    int slot;
    const char* node;
    const char* fx;
};

// Where a sound goes: played at once, later on the game's delayed calls (it outlives the map),
// or later on the land layer's (dropped by the next build).
enum class land_sound_on { now, game_later, layer_later };

// What one timed step plays, in this order: fx, placeholders, effect nodes, sound.
struct land_play {
    std::vector<land_fx> fx;
    std::vector<land_slot> slots;
    std::vector<land_effect> effects;
    const char* sound = nullptr;
    land_sound_on sound_on = land_sound_on::now;
    int sound_delay_ms = 0;
};

// One later step of a sequence: its time and what it plays when the step before it has run.
struct land_step {
    int ms;
    land_play play;
};

// A feature's reaction to its event (time 0: no reaction), the later steps of its sequence (none
// for a feature of one timed step), and whether it is a position the land keeps itself.
struct land_feature {
    int ms = 0;
    land_play play;
    std::vector<land_step> steps;
    bool position = false;
};

// Every busy flag false, done where land_features holds exactly 1 (features below the count),
// every node created by name ("empty" for placeholders); starts no fx and keeps the timer and
// the stage.
void land_scene_build(land_scene& scene, const std::vector<std::string>& node_names, int feature_count);

// The names "<prefix>01" .. "<prefix>nn", appended for a numbered series of nodes.
void land_names_series(std::vector<std::string>& names, const std::string& prefix, int count);
// The names "<prefix>1<suffix>" .. "<prefix>n<suffix>", unpadded.
void land_names_numbered(std::vector<std::string>& names, const std::string& prefix, int count,
                         const std::string& suffix = "");

// The head of every feature event (step 0, the timer started with 1 ms), then the feature's
// reaction if it has one: busy, the timer started with its time, its play. True when it reacted.
bool land_scene_event(land_scene& scene, const std::vector<land_feature>& features, int index);

// Plays one step's fx, placeholders, effect nodes and sound.
void land_scene_play(land_scene& scene, const land_play& play);

// Once per frame, features in index order: a feature of one step completes when the land is in
// step 0 and the shared timer has run; a sequence tests its steps in turn within the frame. Every
// poll advances the one timer, so features busy together complete together. A completed position
// feature calls `moved` (if given) instead of becoming done.
void land_scene_update(land_scene& scene, const std::vector<land_feature>& features,
                       void (*moved)(int feature) = nullptr);

// One busy feature's completion poll, for a land that completes a feature its own way.
bool land_feature_poll(land_scene& scene, int feature);

// When a drawing rule holds.
enum class land_when {
    always,
    not_done,      // arg: the feature
    done,          // arg: the feature
    done_or_busy,  // arg: the feature
    busy_not_done, // arg: the feature
    up_to,         // arg: the highest level_common it shows at
    above,         // arg: the highest level_common it does not show at
};

// Drawn by its y (layer 0) or at a fixed layer, while its rule holds.
struct land_draw {
    int node;
    int layer;
    land_when when = land_when::always;
    int arg = 0;
};
const int land_by_y = 0;

// Adds the nodes whose rules hold to the depth draw queue, in the table's order.
void land_scene_draw(const land_scene& scene, const std::vector<land_draw>& table);
// One node by its y or at a layer (0: by y).
void land_scene_add(const land_scene& scene, int node, int layer = land_by_y);

// A land's sound, with the default fade.
void land_sound(const std::string& name);
// The same, later, through the game's delayed calls.
void land_sound_later(const std::string& name, int delay_ms);

// Drops a land's nodes.
void land_scene_release(land_scene& scene);
