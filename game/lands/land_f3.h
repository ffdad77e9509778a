// Land f3, the fire coast of chapter 2: two harpies that fly off, a dragon that arrives as the
// monument's sign lights and then moves through three places, a darkness that lifts, fog that
// clears and a monument rebuilt as the chapter's levels are won.
#pragma once

#include "land_scene.h"

// The land's features, indices into land_features; the dragon's place is a position.
enum land_f3_feature : int {
    f3_harpy_1_gone, f3_dragon_shown, f3_dragon_place, f3_harpy_2_gone, f3_darkness_lifted, f3_feature_count
};

// The land's nodes, created by name at every build.
enum land_f3_node : int {
    f3n_water, f3n_back, f3n_water_lava_2, f3n_water_lava_3, f3n_fire_1, f3n_fire_2, f3n_fire_3, f3n_lava,
    f3n_coast, f3n_forest_light, f3n_gate, f3n_house_1, f3n_house_2, f3n_island_1, f3n_island_2, f3n_temple,
    f3n_moun_1, f3n_moun_7 = f3n_moun_1 + 6,
    // Gold piles 1 to 4, each followed by its shine.
    f3n_gold_1, f3n_gold_last = f3n_gold_1 + 7,
    f3n_p_gekata, f3n_p_elder, f3n_p_himera,
    f3n_harpy_1, f3n_harpy_1_fly_1, f3n_harpy_1_fly_2, f3n_harpy_2, f3n_harpy_2_fly_1, f3n_harpy_2_fly_2,
    f3n_dragon_s1, f3n_dragon_s2, f3n_dragon_s3, f3n_dragon_slot,
    f3n_dark, f3n_dark_slot,
    f3n_mg_broken, f3n_mg_full, f3n_mg_sign,
    f3n_forest_1, f3n_forest_6 = f3n_forest_1 + 5,
    f3n_place_1, f3n_place_6 = f3n_place_1 + 5,
    f3n_hidden_1, f3n_hidden_6 = f3n_hidden_1 + 5,
    f3n_stake_1, f3n_stake_6 = f3n_stake_1 + 5,
    f3n_count
};

struct land_f3_record {
    land_scene scene;
    // 0 to 2 in use; advanced by one per completed move, not taken from the event's value.
    int dragon_place = 0;
};

extern land_f3_record land_f3;

void land_f3_build();
void land_f3_render();
void land_f3_update();
void land_f3_feature_event(int index, int value);
void land_f3_release();
