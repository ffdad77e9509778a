// Land f5, the sea of islands of chapter 4: a boat sailing thirteen places, a lighthouse to
// rebuild, a hydra leaving head by head, an island rising in place of a whirlpool with the
// monument's sign, and fog over places that clears as the chapter's levels are won.
#pragma once

#include "land_scene.h"

// The land's features, indices into land_features.
enum land_f5_feature : int { f5_boat_place, f5_lighthouse_rebuilt, f5_hydra_gone, f5_island_risen, f5_feature_count };

// The boat's places, 0 to 12.
constexpr int f5_boat_places = 13;

// The land's nodes, created by name at every build.
enum land_f5_node : int {
    f5n_water,
    f5n_icyclop, f5n_idownleft, f5n_idownright, f5n_ifirst, f5n_ifisher, f5n_igold, f5n_imoun, f5n_iobelisk,
    f5n_iup, f5n_iupright,
    f5n_w_icyclop, f5n_w_idownleft, f5n_w_idownright, f5n_w_ifirst, f5n_w_ifisher, f5n_w_igold, f5n_w_imoun,
    f5n_w_iobelisk, f5n_w_iup, f5n_w_iupright,
    f5n_iweapon, f5n_iweapon_reflex, f5n_w_iweapon, f5n_whirlpool,
    f5n_lighthouse_broken, f5n_lighthouse_full, f5n_p_hydra1, f5n_p_hydra2, f5n_p_hydra3,
    f5n_mg_broken, f5n_mg_full, f5n_mg_full_sign,
    f5n_gold_1, f5n_gold_1_shine, f5n_gold_2, f5n_gold_2_shine, f5n_gold_3, f5n_gold_3_shine, f5n_gold_4,
    f5n_gold_4_shine,
    f5n_p_cyclop, f5n_p_fisher1, f5n_p_fisher2, f5n_p_nereid, f5n_p_triton,
    f5n_cave_light, f5n_chest_1, f5n_chest_2, f5n_helios_temple, f5n_net_1, f5n_net_2,
    f5n_rock_1, f5n_rock_2, f5n_rock_3, f5n_rock_4, f5n_torch_1, f5n_torch_2,
    f5n_place_1, f5n_place_4, f5n_place_hidden_1, f5n_place_hidden_2, f5n_place_hidden_3, f5n_place_hidden_4,
    // The boat at places 0 to 12 in a row.
    f5n_boat_0, f5n_boat_12 = f5n_boat_0 + f5_boat_places - 1,
    f5n_count
};

struct land_f5_record {
    // Nodes by land_f5_node, flags by land_f5_feature; the boat keeps its place instead of a
    // done flag, and busy means moving.
    land_scene scene;
    int boat_position = 0;
};

extern land_f5_record land_f5;

void land_f5_build();
void land_f5_render();
void land_f5_update();
void land_f5_feature_event(int index, int value);
void land_f5_release();
