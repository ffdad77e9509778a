// Land f6, the forests and fields of chapter 5: two warriors that close and open again, a
// team of bulls that wakes to plough a stony field, two serene figures falling asleep while
// the monument's sign lights up, and places that change as the chapter's levels are won.
#pragma once

#include "land_scene.h"

// The land's features, indices into land_features.
enum land_f6_feature : int { f6_warrior_state, f6_field_ploughed, f6_serene_asleep, f6_feature_count };

// The warriors' states; any other value draws neither pair.
enum land_f6_warriors : int { f6_warriors_first, f6_warriors_closed, f6_warriors_open_again };

constexpr int f6_forest_phoenix_count = 8, f6_forest_serene_count = 6, f6_bush_count = 5, f6_hidden_count = 8;

// The land's nodes, created by name at every build.
enum land_f6_node : int {
    f6n_back, f6n_field_stones, f6n_sand, f6n_field_plowed, f6n_gold_4, f6n_gold_4_shine,
    f6n_p_bull_sleep, f6n_p_bull_work1, f6n_p_bull_work2, f6n_p_bull_work3, f6n_p_bull_work4, f6n_p_bull_work_final,
    f6n_p_warrior_1_open, f6n_p_warrior_1_close, f6n_p_warrior_2_open, f6n_p_warrior_2_close,
    f6n_p_serene_1_live, f6n_p_serene_1_sleep, f6n_p_serene_2_live, f6n_p_serene_2_sleep,
    f6n_mg_broken, f6n_mg_full, f6n_mg_full_sign,
    f6n_gold_1, f6n_gold_1_shine, f6n_gold_11, f6n_gold_11_shine, f6n_gold_2, f6n_gold_2_shine, f6n_gold_3,
    f6n_gold_3_shine,
    f6n_p_dragon, f6n_p_eet, f6n_p_phoenix_1, f6n_p_phoenix_2,
    f6n_helios_temple, f6n_moun, f6n_runo, f6n_stone_1, f6n_stone_2,
    f6n_place_1, f6n_place_2, f6n_place_3, f6n_place_3_1, f6n_place_3_2, f6n_place_4, f6n_place_4_1,
    f6n_place_5, f6n_place_6, f6n_place_7, f6n_place_8,
    // The numbered series, each in a row.
    f6n_bush_1, f6n_forest_phoenix_1 = f6n_bush_1 + f6_bush_count,
    f6n_forest_serene_1 = f6n_forest_phoenix_1 + f6_forest_phoenix_count,
    f6n_place_hidden_1 = f6n_forest_serene_1 + f6_forest_serene_count,
    f6n_count = f6n_place_hidden_1 + f6_hidden_count
};

struct land_f6_record {
    // Nodes by land_f6_node, flags by land_f6_feature; the warriors keep their state instead of
    // a done flag.
    land_scene scene;
    int warrior_state = f6_warriors_first;
};

extern land_f6_record land_f6;

void land_f6_build();
void land_f6_render();
void land_f6_update();
void land_f6_feature_event(int index, int value);
void land_f6_release();
