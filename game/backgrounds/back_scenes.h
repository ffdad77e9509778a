// The background scene objects of the family, one per background name (the chariot keeps
// its own record, chariot_scene.h).
#pragma once

#include "back_scene.h"

extern back_scene g_back_bull, g_back_vodoley, g_back_orange, g_back_olive, g_back_boat, g_back_e0_helios,
    g_back_e0_titan, g_back_e1_forest, g_back_e1_labirint, g_back_e1_view;
extern back_scene g_back_e2_forest, g_back_e2_meduza, g_back_e2_water, g_back_e3_lava, g_back_e3_siren,
    g_back_e3_vulcan;
extern back_scene g_back_e4_boat, g_back_e4_cerber, g_back_e4_ghost, g_back_e4_horon, g_back_e4_monster,
    g_back_e5_cyclop, g_back_e5_helios, g_back_e5_horses, g_back_e5_hydra, g_back_e5_ship;
extern back_scene g_back_e6_dragon, g_back_e6_moun, g_back_e6_phoenix, g_back_e6_tree, g_back_e7_helios,
    g_back_e7_islands, g_back_e7_kronos, g_back_e7_prometheus, g_back_e7_selena, g_back_e7_stone;
