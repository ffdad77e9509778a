// Land f1: its nodes, its feature changes with their times and sounds, the completion of
// busy features (the monument in two steps) and its drawing order by feature state.
#include "land_f1.h"

#include "land_layer.h"
#include "player_progress.h"

#include <string>
#include <vector>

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

const std::vector<std::string>& node_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(fixed_names, fixed_names + f1n_tree_1);
        land_names_series(n, "f1_tree_", tree_count);
        n.insert(n.end(), {"empty", "empty", "empty"});
        return n;
    }();
    return names;
}

// What each feature event plays: its time, the fx on its nodes, the effect slot it fills, the
// effects on the land layer's list and its sound; the monument opens its gate in a second step.
const std::vector<land_feature> features = {
    {1900, {{{tree_5, "f1_tree_chop1"}, {f1n_tree_05_shadow, "f1_tree_chop_shadow"}},
            {{f1n_chop_5_slot, "f1_tree_05_chop_fx", nullptr}}, {}, "f1_tree_chop"}},
    {1900, {{{tree_9, "f1_tree_chop2"}, {f1n_tree_09_shadow, "f1_tree_chop_shadow"}},
            {{f1n_chop_9_slot, "f1_tree_09_chop_fx", nullptr}}, {}, "f1_tree_chop"}},
    {7000, {{{f1n_bridge_full, "f1_build_app"}, {f1n_bridge_broken, "f1_build_dis"}}, {},
            {{"f1_build_bridge", "f1_build_fx"}}, "f1_build"}},
    {7000, {{{f1n_port_full, "f1_build_app"}, {f1n_port_broken, "f1_build_dis"},
             {f1n_boat_1_full, "f1_build_app"}, {f1n_boat_1_broken, "f1_build_dis"},
             {f1n_boat_2_full, "f1_build_app"}, {f1n_boat_2_broken, "f1_build_dis"}}, {},
            {{"f1_build_port", "f1_build_fx"}, {"f1_build_boat1", "f1_build_fx"}, {"f1_build_boat2", "f1_build_fx"}},
            "f1_build"}},
    // The boat's fx follow its new place (boat_fx).
    {1000, {{}, {}, {}, "f1_boat_move"}, {}, true},
    {2200, {{{f1n_gate_open, "noalpha"}, {f1n_mg_full_sign, "f1_mg_full_sign"}}, {},
            {{"f1_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"},
     {{gate_step_ms, {{{f1n_gate_open, "f1_gate_app"}, {f1n_gate_close, "f1_gate_dis"}}, {},
                      {{"f1_change", "f1_change"}}, "f1_obelisk_change", land_sound_on::game_later,
                      gate_sound_delay_ms}}}},
    {3700, {{{f1n_rope_1, "f1_rope_1_app"}, {f1n_rope_2, "f1_rope_2_app"}, {f1n_rope_3, "f1_rope_3_app"}},
            {{f1n_rope_slot, "f1_rope_fx", nullptr}}, {}, "f1_rope_app"}},
};

const NodePtr& node(int n) { return land_f1.scene.nodes[static_cast<size_t>(n)]; }

// Boat 2's node at a place 0..4: the built boat at 0, else its place node.
land_f1_node boat_at(int place) {
    return place == 0 ? f1n_boat_2_full : static_cast<land_f1_node>(f1n_boat_2_place1 + place - 1);
}

void boat_fx(int place) {
    if (place < 1 || place > boat_places) return;
    node(boat_at(place - 1))->StartFx("f1_boat_move_dis");
    node(boat_at(place))->StartFx("f1_boat_move_app");
}

void render_boat() {
    if (!land_f1.scene.done[f1_port_built]) return;
    const int place = land_f1.boat_position;
    if (place < 0 || place > boat_places) return;
    if (place > 0 && land_f1.scene.busy[f1_boat_2_position]) land_scene_add(land_f1.scene, boat_at(place - 1));
    land_scene_add(land_f1.scene, boat_at(place));
}

using w = land_when;

// Back planes and overlays, the scenery, the trees still up, the bridge and the port, all
// before the boat; the others after it.
const std::vector<land_draw> before_boat = [] {
    std::vector<land_draw> t = {
        {f1n_water, 2}, {f1n_back, 3}, {f1n_dark_clouds, 761}, {f1n_flies_1, 760},
        {f1n_lava_1, 760}, {f1n_lava_2, 760}, {f1n_rays_1, 761},
    };
    for (land_f1_node n : {f1n_bridge_torches, f1n_gold_1, f1n_gold_1_shine, f1n_gold_2, f1n_gold_2_shine, f1n_gold_3,
                           f1n_gold_3_shine, f1n_island, f1n_island_tree, f1n_lighthouse, f1n_moun, f1n_p_ariadna,
                           f1n_p_edip, f1n_p_fisher1, f1n_p_fisher2, f1n_p_minotaur, f1n_pillar, f1n_ruin_1,
                           f1n_ruin_2, f1n_ruin_3, f1n_ruin_4, f1n_torch_1, f1n_torch_2, f1n_torch_3})
        t.push_back({n, land_by_y});
    for (int n = f1n_tree_1; n <= f1n_tree_11; ++n)
        if (n != tree_5 && n != tree_9) t.push_back({n, land_by_y});
    const std::vector<land_draw> rest = {
        {f1n_wire, 607}, {f1n_chop_5_slot, 485}, {f1n_chop_9_slot, 366},
        {tree_5, land_by_y, w::not_done, f1_tree_5_chopped}, {f1n_tree_05_shadow, land_by_y, w::not_done, f1_tree_5_chopped},
        {tree_9, land_by_y, w::not_done, f1_tree_9_chopped}, {f1n_tree_09_shadow, land_by_y, w::not_done, f1_tree_9_chopped},
        {f1n_bridge_broken, land_by_y, w::not_done, f1_bridge_built},
        {f1n_bridge_full, land_by_y, w::done_or_busy, f1_bridge_built},
        {f1n_port_broken, land_by_y, w::not_done, f1_port_built},
        {f1n_boat_1_broken, land_by_y, w::not_done, f1_port_built},
        {f1n_boat_2_broken, land_by_y, w::not_done, f1_port_built},
        {f1n_port_full, land_by_y, w::busy_not_done, f1_port_built},
        {f1n_boat_1_full, land_by_y, w::busy_not_done, f1_port_built},
        {f1n_boat_2_full, land_by_y, w::busy_not_done, f1_port_built},
        {f1n_port_full, land_by_y, w::done, f1_port_built},
        {f1n_boat_1_full, land_by_y, w::done, f1_port_built},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}();

// The monument's gate and sign, the ropes, and the fog and monument that follow the chapter's
// progress (each drawn while level_common is at most its bound).
const std::vector<land_draw> after_boat = {
    {f1n_gate_close, land_by_y, w::not_done, f1_monument_lit},
    {f1n_gate_open, land_by_y, w::done_or_busy, f1_monument_lit},
    {f1n_mg_full_sign, 582, w::done_or_busy, f1_monument_lit},
    {f1n_rope_1, 102, w::done_or_busy, f1_ropes_raised},
    {f1n_rope_2, 101, w::done_or_busy, f1_ropes_raised},
    {f1n_rope_3, 100, w::done_or_busy, f1_ropes_raised},
    {f1n_rope_slot, 280, w::done_or_busy, f1_ropes_raised},
    {f1n_hidden_2, land_by_y, w::up_to, 0},
    {f1n_hidden_1, land_by_y, w::up_to, 1},
    {f1n_hidden_sea_2, land_by_y, w::up_to, 6},
    {f1n_hidden_sea_1, land_by_y, w::up_to, 7},
    {f1n_mg_broken, land_by_y, w::up_to, 8},
    {f1n_mg_full, land_by_y, w::above, 8},
    {f1n_hidden_labirint, land_by_y, w::up_to, 10},
};

}  // namespace

void land_f1_build() {
    land_scene_build(land_f1.scene, node_names(), f1_feature_count);
    land_f1.scene.done[f1_boat_2_position] = false;
    const int place = land_features[f1_boat_2_position];
    land_f1.boat_position = place > 0 ? place : 0;
}

void land_f1_feature_event(int index, int value) {
    if (index == f1_boat_2_position) land_f1.boat_position = value;
    if (!land_scene_event(land_f1.scene, features, index)) return;
    if (index == f1_boat_2_position) boat_fx(value);
}

// The boat, a position, only stops moving; its place stays.
void land_f1_update() { land_scene_update(land_f1.scene, features); }

void land_f1_render() {
    land_scene_draw(land_f1.scene, before_boat);
    render_boat();
    land_scene_draw(land_f1.scene, after_boat);
}

void land_f1_release() { land_scene_release(land_f1.scene); }
