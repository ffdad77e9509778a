// Land f1, the coast of chapter 0: trees to chop, a bridge, a port with two boats, boat 2's
// four places, the monument with its gate, three ropes, and fog that clears as the chapter's
// levels are won.
#pragma once

#include "land_scene.h"

// The land's features, indices into land_features.
enum land_f1_feature : int {
    f1_tree_5_chopped,
    f1_tree_9_chopped,
    f1_bridge_built,
    f1_port_built,
    f1_boat_2_position,
    f1_monument_lit,
    f1_ropes_raised,
    f1_feature_count
};

// The land's nodes, created by name at every build.
enum land_f1_node : int {
    f1n_back, f1n_water, f1n_dark_clouds, f1n_flies_1, f1n_lava_1, f1n_lava_2, f1n_rays_1, f1n_wire,
    f1n_bridge_broken, f1n_bridge_full, f1n_bridge_torches, f1n_port_broken, f1n_port_full,
    f1n_boat_1_broken, f1n_boat_1_full, f1n_boat_2_broken, f1n_boat_2_full,
    f1n_boat_2_place1, f1n_boat_2_place2, f1n_boat_2_place3, f1n_boat_2_place4,
    f1n_gate_close, f1n_gate_open, f1n_mg_broken, f1n_mg_full, f1n_mg_full_sign,
    f1n_gold_1, f1n_gold_1_shine, f1n_gold_2, f1n_gold_2_shine, f1n_gold_3, f1n_gold_3_shine,
    f1n_hidden_1, f1n_hidden_2, f1n_hidden_labirint, f1n_hidden_sea_1, f1n_hidden_sea_2,
    f1n_island, f1n_island_tree, f1n_lighthouse, f1n_moun,
    f1n_p_ariadna, f1n_p_edip, f1n_p_fisher1, f1n_p_fisher2, f1n_p_minotaur, f1n_pillar,
    f1n_rope_1, f1n_rope_2, f1n_rope_3, f1n_ruin_1, f1n_ruin_2, f1n_ruin_3, f1n_ruin_4,
    f1n_torch_1, f1n_torch_2, f1n_torch_3, f1n_tree_05_shadow, f1n_tree_09_shadow,
    // Trees 1 to 11 in a row.
    f1n_tree_1, f1n_tree_11 = f1n_tree_1 + 10,
    // Effect slots, "empty" until their feature plays.
    f1n_chop_5_slot, f1n_chop_9_slot, f1n_rope_slot,
    f1n_count
};

struct land_f1_record {
    // Nodes by land_f1_node, flags by land_f1_feature; the boat keeps its position instead of a
    // done flag, and busy means moving.
    land_scene scene;
    int boat_position = 0;
};

extern land_f1_record land_f1;

void land_f1_build();
void land_f1_render();
void land_f1_update();
void land_f1_feature_event(int index, int value);
void land_f1_release();
