// Land f2, the green island of chapter 1: a forest whose pieces move apart, an illusion that
// gives way to good earth, three stone mermaids that wake one after the other (one of them
// leaves later), fog that clears and a monument rebuilt as the chapter's levels are won.
#pragma once

#include "land_scene.h"

// The land's features, indices into land_features.
enum land_f2_feature : int { f2_forest_open, f2_illusion_lifted, f2_mermaids_alive, f2_mermaid_gone, f2_feature_count };

// The land's nodes, created by name at every build.
enum land_f2_node : int {
    f2n_water, f2n_back, f2n_waves, f2n_snow, f2n_flower, f2n_flowersmall, f2n_flowersmall_fly, f2n_forest_flies,
    f2n_temple, f2n_island, f2n_moun_1, f2n_moun_2, f2n_moun_3, f2n_moun_storm,
    f2n_village_1, f2n_village_4 = f2n_village_1 + 3,
    f2n_place_1, f2n_place_3 = f2n_place_1 + 2,
    // Gold piles 1 to 4, each followed by its shine.
    f2n_gold_1, f2n_gold_last = f2n_gold_1 + 7,
    f2n_p_apata, f2n_p_satyr, f2n_p_elder, f2n_p_medusa,
    f2n_illusion, f2n_illusion_shadow, f2n_earth_good, f2n_illusion_slot,
    f2n_mermaid_1, f2n_mermaid_2, f2n_mermaid_3, f2n_stone_1, f2n_stone_2, f2n_stone_3,
    f2n_mg_broken, f2n_mg_full, f2n_mg_sign,
    f2n_hidden_1, f2n_hidden_2, f2n_hidden_3,
    f2n_forest_close_1, f2n_forest_close_14 = f2n_forest_close_1 + 13,
    f2n_forest_open_1, f2n_forest_open_12 = f2n_forest_open_1 + 11,
    f2n_tree_1, f2n_tree_14 = f2n_tree_1 + 13,
    f2n_count
};

struct land_f2_record {
    land_scene scene;
    // The forest was played since the last build: its closed pieces stay where their move left
    // them, and the open forest shows only from the next build.
    bool forest_moved = false;
};

extern land_f2_record land_f2;

void land_f2_build();
void land_f2_render();
void land_f2_update();
void land_f2_feature_event(int index, int value);
void land_f2_release();
