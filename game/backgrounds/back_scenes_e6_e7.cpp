// The scenes of the sixth and seventh chapters' backgrounds: pictures and tables chosen by
// scenario, the tree's two timed crossings, the phoenix's flocks and Selena's stars.
#include "back_scenes.h"

#include "tree_scene.h"

namespace {

// The first scenario shows the named picture in one slot, every other its alternative.
std::string first_or_other(const back_scene_layout& layout, int slot, int scenario, int chosen, const char* other) {
    // Only the chosen slot in a scenario other than 1 changes. With chosen 5, slot 5 in scenario 2
    // gives other, while slot 4 in scenario 2 and slot 5 in scenario 1 keep the layout's name.
    return slot == chosen && scenario != 1 ? std::string(other) : layout.slots[slot];
}

// Slot 5 of g_back_e7_islands, counted from 0, is gb11_island_1; the number must follow that
// picture if the list changes.
std::string islands_rule(const back_scene_layout& layout, int slot, int scenario) {
    return first_or_other(layout, slot, scenario, 5, "gb11_island_1_2");
}

// Slot 6 of g_back_e7_kronos is gb9_rock, so the index is tied to the order of that scene's first
// list.
std::string kronos_rule(const back_scene_layout& layout, int slot, int scenario) {
    return first_or_other(layout, slot, scenario, 6, "gb9_rock_no_kronos");
}

// Swaps a table's name, not a picture's: in scenario 2 effectc_cloud_1 becomes effectc_cloud_2,
// while effectw_cloud_1 passes through unchanged.
std::string dragon_clouds(const std::string& table, int scenario) {
    return table == "effectc_cloud_1" && scenario != 1 ? std::string("effectc_cloud_2") : table;
}

// Slots 0 to 5 of g_back_e7_selena hold the scenery and two clouds; gb36_star_2 at slot 6 is the
// first star.
constexpr int kFirstStar = 6;

// Takes each slot from kFirstStar to the end as a star, which is 6 to 19 with the present list.
// Another kind of picture must go ahead of them, with kFirstStar raised to match, or it would get
// the star effect too.
void selena_stars(back_scene& scene) {
    for (size_t i = kFirstStar; i < scene.nodes.size(); ++i) scene.nodes[i]->StartFx("gb36_star1_app");
}

}  // namespace

// The dragon is drawn in scenario 1 only, and gb28_tree_small_2_1 to gb28_tree_small_2_3 in
// scenario 2 only. dragon_clouds changes which table fills the cloud layer, yet the draw order
// goes on naming it effectc_cloud_1.
back_scene g_back_e6_dragon(back_scene_layout{
    {"gb28_back", "gb28_moun_1", "gb28_moun_2", "gb28_moun_3", "gb28_moun_4", "gb28_dragon", "gb28_tree_small_1",
     "gb28_tree_small_2", "gb28_tree_small_3", "gb28_tree_small_4", "gb28_tree_big_1", "gb28_tree_big_2",
     "gb28_tree_big_3", "gb28_tree_big_4", "gb28_tree_small_2_1", "gb28_tree_small_2_2", "gb28_tree_small_2_3"},
    {"effectc_cloud_1"},
    {"effectw_cloud_1"},
    {"gb28_back", "effectw_cloud_1", "effectc_cloud_1", "gb28_tree_small_1", "gb28_tree_small_3", "gb28_moun_2",
     {"gb28_dragon", 1}, "gb28_tree_big_1", {"gb28_tree_small_2_1", 2}, {"gb28_tree_small_2_2", 2},
     {"gb28_tree_small_2_3", 2}, "gb28_moun_1", "gb28_tree_small_2", "gb28_tree_small_4", "gb28_moun_3",
     "gb28_tree_big_2", "gb28_moun_4", "gb28_tree_big_3", "gb28_tree_big_4"},
    {},
    nullptr,
    dragon_clouds});

// Two cloud layers enclose gb15_moun: the first passes behind the mountain, the second in front of
// it but behind the rock and trees.
back_scene g_back_e6_moun(back_scene_layout{
    {"gb15_sky", "gb15_moun", "gb15_ground", "gb15_rock", "gb15_bush_1", "gb15_bush_2", "gb15_bush_3",
     "gb15_tree_far_1", "gb15_tree_far_2", "gb15_tree_far_3", "gb15_tree_1", "gb15_tree_2"},
    {"effectc_cloud_1", "effectc_cloud_2"},
    {},
    {"gb15_sky", "effectc_cloud_1", "gb15_moun", "effectc_cloud_2", "gb15_rock", "gb15_tree_far_1", "gb15_tree_far_2",
     "gb15_tree_far_3", "gb15_bush_1", "gb15_bush_2", "gb15_tree_2", "gb15_bush_3", "gb15_ground", "gb15_tree_1"}});

// Flocks of layer 3 pass behind the gb29_tree2 and gb29_tree3 pictures; layers 2 and 1 come after
// gb29_earth_3 and are covered only by the gb29_tree4 ones. They cross between x -400 and 1424.
back_scene g_back_e6_phoenix(back_scene_layout{
    {"gb29_back", "gb29_earth_1", "gb29_earth_2", "gb29_earth_3", "gb29_tree1_1", "gb29_tree1_2", "gb29_tree1_3",
     "gb29_tree2_1", "gb29_tree2_2", "gb29_tree2_3", "gb29_tree2_4", "gb29_tree3_1", "gb29_tree3_2", "gb29_tree3_3",
     "gb29_tree3_4", "gb29_tree4_1", "gb29_tree4_2", "gb29_tree4_3", "gb29_tree4_4", "gb29_tree4_5"},
    {"effectc_cloud_1"},
    {},
    {"gb29_back", "effectc_cloud_1", "gb29_earth_1", "gb29_tree1_1", "gb29_tree1_2", "gb29_tree1_3", "gb29_earth_2",
     "@boats_3", "gb29_tree2_1", "gb29_tree2_2", "gb29_tree2_3", "gb29_tree2_4", "gb29_tree3_4", "gb29_tree3_2",
     "gb29_tree3_3", "gb29_tree3_1", "gb29_earth_3", "@boats_2", "@boats_1", "gb29_tree4_1", "gb29_tree4_2",
     "gb29_tree4_3", "gb29_tree4_4", "gb29_tree4_5"},
    {},
    nullptr,
    nullptr,
    -400,
    1424});

// Every draw entry carries a scenario, so the list is two orders in one: the first fifteen entries
// for scenario 1, the rest for scenario 2. The sky and sun serve both and therefore appear twice.
// The members are filled by position: the nullptr before tree_scene_start keeps it out of the
// place that boat_crossing_start and selena_stars take in their scenes.
back_scene g_back_e6_tree(back_scene_layout{
    {"gb12_sky", "gb12_sun", "gb12_far_1", "gb12_far_2", "gb12_ground_1", "gb12_ground_2", "gb12_ground_3",
     "gb12_ground_4", "gb12_s1_hill_1", "gb12_s1_hill_2", "gb12_s1_branch_1", "gb12_s1_branch_2", "gb12_s1_branch_3",
     "gb12_s1_branch_4", "gb12_s1_tree", "gb12_s2_wag", "gb12_s2_move_1", "gb12_s2_move_2"},
    {},
    {"effectw_s2_far_1", "effectw_s2_far_2", "effectw_s2_ground_1", "effectw_s2_ground_2", "effectw_s2_ground_3",
     "effectw_s2_ground_4"},
    {{"gb12_sky", 1}, {"gb12_sun", 1}, {"gb12_far_1", 1}, {"gb12_far_2", 1}, {"gb12_ground_4", 1},
     {"gb12_ground_3", 1}, {"gb12_s1_branch_4", 1}, {"gb12_ground_2", 1}, {"gb12_ground_1", 1}, {"gb12_s1_tree", 1},
     {"gb12_s1_hill_1", 1}, {"gb12_s1_branch_1", 1}, {"gb12_s1_branch_2", 1}, {"gb12_s1_branch_3", 1},
     {"gb12_s1_hill_2", 1}, {"gb12_sky", 2, true}, {"gb12_sun", 2, true}, {"effectw_s2_far_1", 2},
     {"effectw_s2_far_2", 2}, {"effectw_s2_ground_4", 2}, {"effectw_s2_ground_3", 2}, {"gb12_s2_move_2", 2},
     {"effectw_s2_ground_2", 2}, {"effectw_s2_ground_1", 2}, {"gb12_s2_wag", 2}, {"gb12_s2_move_1", 2}},
    {},
    tree_slot_rule,
    tree_table_rule,
    0,
    0,
    nullptr,
    tree_scene_start,
    tree_scene_update});

// effectc_cloud_1 passes behind the sun and effectc_cloud_2 in front of it, with the island over
// both.
back_scene g_back_e7_helios(back_scene_layout{
    {"gb35_back", "gb35_sun", "gb35_island", "gb35_temple_rays", "gb35_cloud_3_1", "gb35_cloud_3_2"},
    {"effectc_cloud_1", "effectc_cloud_2"},
    {},
    {"gb35_back", "effectc_cloud_1", "gb35_sun", "effectc_cloud_2", "gb35_temple_rays", "gb35_island",
     "gb35_cloud_3_1", "gb35_cloud_3_2"}});

// The branches are created with the rest and never drawn.
back_scene g_back_e7_islands(back_scene_layout{
    {"gb11_back", "gb11_branch_1", "gb11_branch_2", "gb11_branch_3", "gb11_branch_4", "gb11_island_1", "gb11_island_2",
     "gb11_island_3", "gb11_sun", "gb11_cloud_up_1", "gb11_cloud_up_2", "gb11_cloud_up_3", "gb11_cloud_up_4",
     "gb11_cloud_up_5"},
    {"effectc_cloud_back"},
    {},
    {"gb11_back", "gb11_sun", "gb11_island_3", "gb11_island_2", "gb11_island_1", "effectc_cloud_back",
     "gb11_cloud_up_3", "gb11_cloud_up_1", "gb11_cloud_up_5", "gb11_cloud_up_4", "gb11_cloud_up_2"},
    {},
    islands_rule});

// The fog strip lies over the back clouds and under the rest, and effectc_cloud_up closes the list
// so that it passes over the rock.
back_scene g_back_e7_kronos(back_scene_layout{
    {"gb9_back", "gb9_light", "gb9_mask", "gb9_sun", "gb9_moun", "gb9_moun_far", "gb9_rock", "gb9_cloud_far_1",
     "gb9_cloud_far_2"},
    {"effectc_cloud_back", "effectc_cloud_up"},
    {"effectw_fog"},
    {"gb9_back", "effectc_cloud_back", "effectw_fog", "gb9_mask", "gb9_sun", "gb9_light", "gb9_moun_far",
     "gb9_cloud_far_1", "gb9_cloud_far_2", "gb9_moun", "gb9_rock", "effectc_cloud_up"},
    {},
    kronos_rule});

// The table numbers say nothing about depth: effectc_cloud_2 is behind the island and
// effectc_cloud_1 in front.
back_scene g_back_e7_prometheus(back_scene_layout{
    {"gb37_back", "gb37_island", "gb37_cloud_back"},
    {"effectc_cloud_1", "effectc_cloud_2"},
    {},
    {"gb37_back", "gb37_cloud_back", "effectc_cloud_2", "gb37_island", "effectc_cloud_1"}});

// The stars hold the last slots because selena_stars runs to the end of the nodes, yet they are
// drawn before the moon and the clouds, which can cover them.
back_scene g_back_e7_selena(back_scene_layout{
    {"gb36_back", "gb36_island", "gb36_moon", "gb36_nebula", "gb36_cloud_3_1", "gb36_cloud_3_2", "gb36_star_2",
     "gb36_star_22", "gb36_star_3", "gb36_star_33", "gb36_star_4", "gb36_star_5", "gb36_star_6", "gb36_star_66",
     "gb36_star_7", "gb36_star_77", "gb36_star_8", "gb36_star_9", "gb36_star_10", "gb36_star_11"},
    {"effectc_cloud_1", "effectc_cloud_2"},
    {},
    {"gb36_back", "gb36_nebula", "gb36_star_2", "gb36_star_22", "gb36_star_3", "gb36_star_33", "gb36_star_4",
     "gb36_star_5", "gb36_star_6", "gb36_star_66", "gb36_star_7", "gb36_star_77", "gb36_star_8", "gb36_star_9",
     "gb36_star_10", "gb36_star_11", "gb36_moon", "effectc_cloud_2", "gb36_island", "effectc_cloud_1",
     "gb36_cloud_3_1", "gb36_cloud_3_2"},
    {},
    nullptr,
    nullptr,
    0,
    0,
    selena_stars});

// gb16_island_near stands between the third wave and the other two, so gb16_wave_near_3 passes
// behind it.
back_scene g_back_e7_stone(back_scene_layout{
    {"gb16_back", "gb16_sun", "gb16_island_far", "gb16_island_near", "gb16_wave_near_1", "gb16_wave_near_2",
     "gb16_wave_near_3"},
    {"effectc_cloud_1", "effectc_cloud_2"},
    {},
    {"gb16_back", "gb16_sun", "gb16_island_far", "effectc_cloud_2", "gb16_wave_near_3", "gb16_island_near",
     "effectc_cloud_1", "gb16_wave_near_2", "gb16_wave_near_1"}});
