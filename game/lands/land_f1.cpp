// Land f1: its nodes, its feature changes with their times and sounds, the completion of
// busy features (the monument in two steps) and its drawing order by feature state.
#include "land_f1.h"

#include "depth_draw_queue.h"
#include "land_layer.h"
#include "player_progress.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <string>

land_f1_record land_f1;

namespace {

using vorn_engine::NodePtr;

// Names of the nodes before the trees, in the order of land_f1_node.
const char* const fixed_names[f1n_tree_1] = {
    "f1_back", "f1_water", "f1_dark_clouds", "f1_flies_1", "f1_lava_1", "f1_lava_2", "f1_rays_1", "f1_wire",
    "f1_bridge_broken", "f1_bridge_full", "f1_bridge_torches", "f1_port_broken", "f1_port_full",
    "f1_boat_1_broken", "f1_boat_1_full", "f1_boat_2_broken", "f1_boat_2_full",
    "f1_boat_2_place1", "f1_boat_2_place2", "f1_boat_2_place3", "f1_boat_2_place4",
    "f1_gate_close", "f1_gate_open", "f1_mg_broken", "f1_mg_full", "f1_mg_full_sign",
    "f1_gold_1", "f1_gold_1_shine", "f1_gold_2", "f1_gold_2_shine", "f1_gold_3", "f1_gold_3_shine",
    "f1_hidden_1", "f1_hidden_2", "f1_hidden_labirint", "f1_hidden_sea_1", "f1_hidden_sea_2",
    "f1_island", "f1_island_tree", "f1_lighthouse", "f1_moun",
    "f1_p_ariadna", "f1_p_edip", "f1_p_fisher1", "f1_p_fisher2", "f1_p_minotaur", "f1_pillar",
    "f1_rope_1", "f1_rope_2", "f1_rope_3", "f1_ruin_1", "f1_ruin_2", "f1_ruin_3", "f1_ruin_4",
    "f1_torch_1", "f1_torch_2", "f1_torch_3", "f1_tree_05_shadow", "f1_tree_09_shadow",
};

const int tree_count = 11;
const land_f1_node tree_5 = static_cast<land_f1_node>(f1n_tree_1 + 4);
const land_f1_node tree_9 = static_cast<land_f1_node>(f1n_tree_1 + 8);
const int boat_places = 4;
const int gate_step_ms = 3700;
const int gate_sound_delay_ms = 1000;

std::string tree_name(int n) {
    return (boost::format(n < 10 ? "f1_tree_0%1%" : "f1_tree_%1%") % n).str();
}

struct fx_start {
    land_f1_node node;
    const char* fx;
};

struct effect_start {
    const char* node;
    const char* fx;
};

// What a feature event plays: its time, the fx on its nodes, the effect slot it fills, the
// effects on the land layer's list and its sound.
struct reaction {
    int ms;
    std::array<fx_start, 6> fx;
    int fx_count;
    land_f1_node slot;
    const char* slot_node;
    std::array<effect_start, 3> effects;
    int effect_count;
    const char* sound;
};

const reaction reactions[f1_feature_count] = {
    {1900, {{{tree_5, "f1_tree_chop1"}, {f1n_tree_05_shadow, "f1_tree_chop_shadow"}}}, 2,
     f1n_chop_5_slot, "f1_tree_05_chop_fx", {}, 0, "f1_tree_chop"},
    {1900, {{{tree_9, "f1_tree_chop2"}, {f1n_tree_09_shadow, "f1_tree_chop_shadow"}}}, 2,
     f1n_chop_9_slot, "f1_tree_09_chop_fx", {}, 0, "f1_tree_chop"},
    {7000, {{{f1n_bridge_full, "f1_build_app"}, {f1n_bridge_broken, "f1_build_dis"}}}, 2,
     f1n_count, nullptr, {{{"f1_build_bridge", "f1_build_fx"}}}, 1, "f1_build"},
    {7000, {{{f1n_port_full, "f1_build_app"}, {f1n_port_broken, "f1_build_dis"},
             {f1n_boat_1_full, "f1_build_app"}, {f1n_boat_1_broken, "f1_build_dis"},
             {f1n_boat_2_full, "f1_build_app"}, {f1n_boat_2_broken, "f1_build_dis"}}}, 6,
     f1n_count, nullptr,
     {{{"f1_build_port", "f1_build_fx"}, {"f1_build_boat1", "f1_build_fx"}, {"f1_build_boat2", "f1_build_fx"}}}, 3,
     "f1_build"},
    // The boat's fx follow its new place (boat_fx).
    {1000, {}, 0, f1n_count, nullptr, {}, 0, "f1_boat_move"},
    {2200, {{{f1n_gate_open, "noalpha"}, {f1n_mg_full_sign, "f1_mg_full_sign"}}}, 2,
     f1n_count, nullptr, {{{"f1_mg_full_fx", "f1_mg_full_fx"}}}, 1, "f1_obelisk_active"},
    {3700, {{{f1n_rope_1, "f1_rope_1_app"}, {f1n_rope_2, "f1_rope_2_app"}, {f1n_rope_3, "f1_rope_3_app"}}}, 3,
     f1n_rope_slot, "f1_rope_fx", {}, 0, "f1_rope_app"},
};

const NodePtr& node(int n) { return land_f1.nodes[static_cast<size_t>(n)]; }

// Boat 2's node at a place 0..4: the built boat at 0, else its place node.
land_f1_node boat_at(int place) {
    return place == 0 ? f1n_boat_2_full : static_cast<land_f1_node>(f1n_boat_2_place1 + place - 1);
}

void boat_fx(int place) {
    if (place < 1 || place > boat_places) return;
    node(boat_at(place - 1))->StartFx("f1_boat_move_dis");
    node(boat_at(place))->StartFx("f1_boat_move_app");
}

void by_y(int n) { depth_draw_queue_add_by_y(node(n)); }
void at_layer(int n, int layer) { depth_draw_queue_add_at_layer(node(n), layer); }

// The monument's second step: the gate opens, and its sound comes a second later.
void open_gate() {
    land_f1.scene.land_stage = 1;
    countdown_timer_start(land_f1.scene.land_lock_timer, gate_step_ms);
    node(f1n_gate_open)->StartFx("f1_gate_app");
    node(f1n_gate_close)->StartFx("f1_gate_dis");
    node_instance_create_at(land_effects, "f1_change", "f1_change");
    land_sound_later("f1_obelisk_change", gate_sound_delay_ms);
}

void update_monument() {
    land_scene& scene = land_f1.scene;
    bool& busy = land_f1.busy[f1_monument_lit];
    if (!busy) return;
    if (scene.land_stage == 0 && countdown_timer_update(scene.land_lock_timer)) open_gate();
    // The step just reached polls its fresh timer at once.
    if (scene.land_stage == 1 && countdown_timer_update(scene.land_lock_timer)) {
        busy = false;
        land_f1.done[f1_monument_lit] = true;
    }
}

// Drawn while the feature is not done; its new variant too while it is busy.
void by_state(int feature, land_f1_node old_node, land_f1_node new_node) {
    if (land_f1.done[static_cast<size_t>(feature)]) {
        by_y(new_node);
        return;
    }
    by_y(old_node);
    if (land_f1.busy[static_cast<size_t>(feature)]) by_y(new_node);
}

void render_port() {
    if (!land_f1.done[f1_port_built]) {
        for (land_f1_node n : {f1n_port_broken, f1n_boat_1_broken, f1n_boat_2_broken}) by_y(n);
        if (land_f1.busy[f1_port_built])
            for (land_f1_node n : {f1n_port_full, f1n_boat_1_full, f1n_boat_2_full}) by_y(n);
        return;
    }
    by_y(f1n_port_full);
    by_y(f1n_boat_1_full);
    const int place = land_f1.boat_position;
    if (place < 0 || place > boat_places) return;
    if (place > 0 && land_f1.busy[f1_boat_2_position]) by_y(boat_at(place - 1));
    by_y(boat_at(place));
}

void render_monument() {
    const bool done = land_f1.done[f1_monument_lit];
    by_y(done ? f1n_gate_open : f1n_gate_close);
    if (done || land_f1.busy[f1_monument_lit]) {
        if (!done) by_y(f1n_gate_open);
        at_layer(f1n_mg_full_sign, 582);
    }
}

// Fog and the monument follow the chapter's progress: each drawn while level_common is at most
// its value.
struct progress_node {
    land_f1_node node;
    int up_to;
};
const progress_node progress_nodes[] = {
    {f1n_hidden_2, 0}, {f1n_hidden_1, 1}, {f1n_hidden_sea_2, 6}, {f1n_hidden_sea_1, 7},
};
const int monument_full_above = 8;
const int labyrinth_fog_up_to = 10;

void render_progress() {
    const int level = player_progress.level_common;
    for (const progress_node& p : progress_nodes)
        if (level <= p.up_to) by_y(p.node);
    by_y(level <= monument_full_above ? f1n_mg_broken : f1n_mg_full);
    if (level <= labyrinth_fog_up_to) by_y(f1n_hidden_labirint);
}

const land_f1_node always_by_y[] = {
    f1n_bridge_torches, f1n_gold_1, f1n_gold_1_shine, f1n_gold_2, f1n_gold_2_shine, f1n_gold_3, f1n_gold_3_shine,
    f1n_island, f1n_island_tree, f1n_lighthouse, f1n_moun, f1n_p_ariadna, f1n_p_edip, f1n_p_fisher1,
    f1n_p_fisher2, f1n_p_minotaur, f1n_pillar, f1n_ruin_1, f1n_ruin_2, f1n_ruin_3, f1n_ruin_4,
    f1n_torch_1, f1n_torch_2, f1n_torch_3,
};

struct fixed_layer {
    land_f1_node node;
    int layer;
};
const fixed_layer back_and_overlays[] = {
    {f1n_water, 2}, {f1n_back, 3}, {f1n_dark_clouds, 761}, {f1n_flies_1, 760},
    {f1n_lava_1, 760}, {f1n_lava_2, 760}, {f1n_rays_1, 761},
};
const fixed_layer wire_and_chops[] = {{f1n_wire, 607}, {f1n_chop_5_slot, 485}, {f1n_chop_9_slot, 366}};
const fixed_layer ropes[] = {{f1n_rope_1, 102}, {f1n_rope_2, 101}, {f1n_rope_3, 100}, {f1n_rope_slot, 280}};

}  // namespace

void land_f1_build() {
    land_f1.busy.fill(false);
    for (int k = 0; k < f1_feature_count; ++k) land_f1.done[static_cast<size_t>(k)] = land_features[static_cast<size_t>(k)] == 1;
    land_f1.done[f1_boat_2_position] = false;
    const int place = land_features[f1_boat_2_position];
    land_f1.boat_position = place > 0 ? place : 0;
    for (int n = 0; n < f1n_tree_1; ++n) land_f1.nodes[static_cast<size_t>(n)] = vorn_engine::GetNodeByName(fixed_names[n]);
    for (int t = 1; t <= tree_count; ++t)
        land_f1.nodes[static_cast<size_t>(f1n_tree_1 + t - 1)] = vorn_engine::GetNodeByName(tree_name(t));
    for (int slot : {f1n_chop_5_slot, f1n_chop_9_slot, f1n_rope_slot})
        land_f1.nodes[static_cast<size_t>(slot)] = vorn_engine::GetNodeByName("empty");
}

void land_f1_feature_event(int index, int value) {
    land_event_head(land_f1.scene);
    if (index < 0 || index >= f1_feature_count) return;
    const reaction& r = reactions[index];
    if (index == f1_boat_2_position) land_f1.boat_position = value;
    land_f1.busy[static_cast<size_t>(index)] = true;
    countdown_timer_start(land_f1.scene.land_lock_timer, r.ms);
    for (int i = 0; i < r.fx_count; ++i) node(r.fx[static_cast<size_t>(i)].node)->StartFx(r.fx[static_cast<size_t>(i)].fx);
    if (index == f1_boat_2_position) boat_fx(value);
    if (r.slot_node) land_f1.nodes[static_cast<size_t>(r.slot)] = vorn_engine::GetNodeByName(r.slot_node);
    for (int i = 0; i < r.effect_count; ++i)
        node_instance_create_at(land_effects, r.effects[static_cast<size_t>(i)].node, r.effects[static_cast<size_t>(i)].fx);
    land_sound(r.sound);
}

void land_f1_update() {
    for (int k = 0; k < f1_feature_count; ++k) {
        if (k == f1_monument_lit) {
            update_monument();
            continue;
        }
        if (!land_feature_poll(land_f1.scene, land_f1.busy[static_cast<size_t>(k)])) continue;
        // The boat only stops moving; its place stays.
        if (k != f1_boat_2_position) land_f1.done[static_cast<size_t>(k)] = true;
    }
}

void land_f1_render() {
    for (const fixed_layer& f : back_and_overlays) at_layer(f.node, f.layer);
    for (land_f1_node n : always_by_y) by_y(n);
    for (int t = 0; t < tree_count; ++t)
        if (f1n_tree_1 + t != tree_5 && f1n_tree_1 + t != tree_9) by_y(f1n_tree_1 + t);
    for (const fixed_layer& f : wire_and_chops) at_layer(f.node, f.layer);
    if (!land_f1.done[f1_tree_5_chopped]) {
        by_y(tree_5);
        by_y(f1n_tree_05_shadow);
    }
    if (!land_f1.done[f1_tree_9_chopped]) {
        by_y(tree_9);
        by_y(f1n_tree_09_shadow);
    }
    by_state(f1_bridge_built, f1n_bridge_broken, f1n_bridge_full);
    render_port();
    render_monument();
    if (land_f1.done[f1_ropes_raised] || land_f1.busy[f1_ropes_raised])
        for (const fixed_layer& f : ropes) at_layer(f.node, f.layer);
    render_progress();
}

void land_f1_release() { land_f1.nodes.fill(nullptr); }
