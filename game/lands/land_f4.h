// Land f4, the underworld of chapter 3: a gate that opens as the monument's sign lights, a boat
// that crosses, three ghosts that rise one after the other, Fobos who rises away, fog that
// clears and a monument rebuilt as the chapter's levels are won.
#pragma once

#include "land_scene.h"

// The land's features, indices into land_features.
enum land_f4_feature : int { f4_gate_opened, f4_boat_moved, f4_ghosts_gone, f4_fobos_gone, f4_feature_count };

// The land's nodes, created by name at every build.
enum land_f4_node : int {
    f4n_water, f4n_back, f4n_fog, f4n_stal_fore_1, f4n_stal_fore_2,
    f4n_flowers, f4n_temple, f4n_lava_1, f4n_lava_1_fire, f4n_lava_2, f4n_p_cerber, f4n_p_charon,
    f4n_place_1, f4n_place_4 = f4n_place_1 + 3,
    f4n_stal_back_1, f4n_stal_back_4 = f4n_stal_back_1 + 3,
    f4n_torch_1, f4n_torch_6 = f4n_torch_1 + 5, f4n_torch_big_1, f4n_torch_big_2, f4n_gate_main,
    // Gold piles 1 to 6, each followed by its shine.
    f4n_gold_1, f4n_gold_last = f4n_gold_1 + 11,
    f4n_p_elder, f4n_gate_close, f4n_gate_open, f4n_mg_sign,
    // "f4_boat2" once the boat has moved at a build, else "f4_boat".
    f4n_boat,
    f4n_ghost_1, f4n_ghost_2, f4n_ghost_3, f4n_ghost_slot_1, f4n_ghost_slot_2, f4n_ghost_slot_3, f4n_fobos_slot,
    f4n_fobos, f4n_mg_broken, f4n_mg_full,
    f4n_hidden_1, f4n_hidden_4 = f4n_hidden_1 + 3,
    f4n_count
};

struct land_f4_record {
    land_scene scene;
};

extern land_f4_record land_f4;

void land_f4_build();
void land_f4_render();
void land_f4_update();
void land_f4_feature_event(int index, int value);
void land_f4_release();
