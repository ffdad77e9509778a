// Land f7, the islands in the clouds of chapter 6: four gates that open one by one (the third
// also lights the monument), a temple with its gold, torches and five characters.
#pragma once

#include "land_scene.h"

// The land's features, indices into land_features: each gate open.
enum land_f7_feature : int { f7_isel_open, f7_ihel_open, f7_ioce_open, f7_ipro_open, f7_feature_count };

constexpr int f7_gold_count = 6, f7_torch_count = 8;

// The land's nodes, created by name at every build. Each gate island has its island node and
// four gate nodes in the order of land_f7_gate_part.
enum land_f7_node : int {
    f7n_back, f7n_cloud_coverup, f7n_cloud_down, f7n_cloud_middle,
    f7n_isel, f7n_ihel = f7n_isel + 5, f7n_ioce = f7n_ihel + 5, f7n_ipro = f7n_ioce + 5,
    f7n_ihel_rays_1 = f7n_ipro + 5, f7n_ihel_rays_2, f7n_ihel_temple, f7n_ioce_water, f7n_ikro,
    f7n_mg_broken, f7n_mg_full, f7n_mg_full_sign,
    f7n_p_selena, f7n_p_helios, f7n_p_ocean, f7n_p_prometheus, f7n_p_kronos,
    // Gold piles, then their shines, then torches, each in a row.
    f7n_gold_1, f7n_gold_1_shine = f7n_gold_1 + f7_gold_count, f7n_torch_1 = f7n_gold_1_shine + f7_gold_count,
    f7n_count = f7n_torch_1 + f7_torch_count
};

// Offsets from a gate island's node.
enum land_f7_gate_part : int { f7_gate_close = 1, f7_gate_open, f7_gate_sign_close, f7_gate_sign_open };

struct land_f7_record {
    // Nodes by land_f7_node, flags by land_f7_feature.
    land_scene scene;
};

extern land_f7_record land_f7;

void land_f7_build();
void land_f7_render();
void land_f7_update();
void land_f7_feature_event(int index, int value);
void land_f7_release();
