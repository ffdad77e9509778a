// The scenes of the second and third chapters' backgrounds: Medusa shown in the first
// scenario only, the water's first wave drawn twice a frame, and the siren's boat layers.
#include "back_scenes.h"

// gb21_cloud_1 is an ordinary node slot and effectc_cloud_1 a cloud set; the list a name stands in
// decides this, not its wording. The four snow pictures are spread through the depth: after the
// first mountain, after trees 1 to 3, after the second mountain, and last over everything.
back_scene g_back_e2_forest(back_scene_layout{
    {"gb21_back", "gb21_sun", "gb21_snow_1", "gb21_snow_2", "gb21_snow_3", "gb21_snow_4", "gb21_moun_1", "gb21_moun_2",
     "gb21_cloud_1", "gb21_tree_1", "gb21_tree_2", "gb21_tree_3", "gb21_tree_4", "gb21_tree_5", "gb21_tree_6"},
    {"effectc_cloud_1"},
    {},
    {"gb21_back", "gb21_sun", "gb21_cloud_1", "effectc_cloud_1", "gb21_moun_1", "gb21_snow_1", "gb21_tree_1",
     "gb21_tree_2", "gb21_tree_3", "gb21_snow_2", "gb21_tree_4", "gb21_tree_5", "gb21_moun_2", "gb21_snow_3",
     "gb21_tree_6", "gb21_snow_4"}});

// The 1 in an entry limits drawing, not loading: with no slot rule, all 28 nodes are created in
// every scenario. Outside scenario 1 the 19 marked entries are skipped, gb26_moun_2 among them,
// which leaves the back, the clouds, the first mountain, the waves and the snow. A new piece of
// the figure needs the mark too, or it would show alone in the other scenarios.
back_scene g_back_e2_meduza(back_scene_layout{
    {"gb26_back", "gb26_wave_1", "gb26_wave_2", "gb26_wave_3", "gb26_moun_1", "gb26_moun_2", "gb26_snow_1",
     "gb26_snow_2", "gb26_snow_3", "gb26_snow_4", "gb26_meduza_main", "gb26_meduza_hand_1", "gb26_meduza_hand_2",
     "gb26_meduza_hand_3", "gb26_meduza_hand_5", "gb26_meduza_hand_6", "gb26_meduza_hand_8", "gb26_meduza_hand_9",
     "gb26_meduza_hand_10", "gb26_meduza_hand_11", "gb26_meduza_hand_12", "gb26_meduza_hand_13",
     "gb26_meduza_hand_14", "gb26_meduza_nhand_1", "gb26_meduza_nhand_2", "gb26_meduza_nhand_3",
     "gb26_meduza_nhand_4", "gb26_meduza_nhand_5"},
    {"effectc_cloud_1"},
    {},
    {"gb26_back", "effectc_cloud_1", {"gb26_meduza_hand_12", 1}, "gb26_snow_1", "gb26_moun_1", "gb26_snow_2",
     {"gb26_meduza_hand_14", 1}, {"gb26_meduza_hand_5", 1}, "gb26_wave_1", {"gb26_meduza_nhand_2", 1},
     {"gb26_meduza_main", 1}, {"gb26_meduza_hand_6", 1}, {"gb26_moun_2", 1}, {"gb26_meduza_nhand_4", 1},
     {"gb26_meduza_nhand_5", 1}, {"gb26_meduza_hand_3", 1}, {"gb26_meduza_nhand_3", 1}, {"gb26_meduza_hand_1", 1},
     {"gb26_meduza_hand_2", 1}, {"gb26_meduza_hand_11", 1}, {"gb26_meduza_hand_10", 1}, "gb26_wave_2",
     {"gb26_meduza_hand_13", 1}, "gb26_wave_3", {"gb26_meduza_hand_8", 1}, {"gb26_meduza_hand_9", 1},
     {"gb26_meduza_nhand_1", 1}, "gb26_snow_3", "gb26_snow_4"}});

// The entry {"gb20_wave_1", 0, true} is drawn in every scenario and reuses the slot of the mention
// before it, slot 2. Without the true it would ask for a second slot of that name, find none, and
// the constructor would throw. The same node therefore goes through UpdateAndRenderNode twice a
// frame.
back_scene g_back_e2_water(back_scene_layout{
    {"gb20_back", "gb20_sun", "gb20_wave_1", "gb20_wave_2", "gb20_moun_far", "gb20_moun_1", "gb20_moun_2",
     "gb20_moun_3", "gb20_cloud_1", "gb20_cloud_2", "gb20_cloud_3", "gb20_cloud_4", "gb20_snow_1", "gb20_snow_2",
     "gb20_snow_3", "gb20_snow_4", "gb20_sun_light", "gb20_temple_light", "gb20_temple_fire", "gb20_temple_rays"},
    {"effectc_cloud_1"},
    {},
    {"gb20_back", "gb20_sun", "gb20_cloud_2", "gb20_cloud_1", "gb20_cloud_3", "gb20_cloud_4", "effectc_cloud_1",
     "gb20_moun_far", "gb20_temple_rays", "gb20_sun_light", "gb20_temple_light", "gb20_temple_fire", "gb20_snow_1",
     "gb20_moun_1", "gb20_snow_2", "gb20_moun_2", "gb20_snow_3", "gb20_wave_1", {"gb20_wave_1", 0, true},
     "gb20_wave_2", "gb20_moun_3", "gb20_snow_4"}});

// Six cloud sets are threaded between the solid layers. Each mountain is split into back, lava and
// fore pictures, drawn in that order so the lava sits inside it; the first mountain also has cloud
// set 3 between its back and its lava.
back_scene g_back_e3_lava(back_scene_layout{
    {"gb13_back", "gb13_far", "gb13_sun", "gb13_bubble_1", "gb13_bubble_2", "gb13_lava_1", "gb13_lava_2",
     "gb13_lava_3", "gb13_lava_4", "gb13_moun_1_back", "gb13_moun_1_fore", "gb13_moun_1_lava", "gb13_moun_2_back",
     "gb13_moun_2_fore", "gb13_moun_2_lava"},
    {"effectc_cloud_1", "effectc_cloud_2", "effectc_cloud_3", "effectc_cloud_4", "effectc_cloud_5", "effectc_cloud_6"},
    {},
    {"gb13_back", "gb13_sun", "gb13_far", "effectc_cloud_1", "gb13_moun_2_back", "gb13_moun_2_lava",
     "gb13_moun_2_fore", "effectc_cloud_2", "gb13_moun_1_back", "effectc_cloud_3", "gb13_moun_1_lava",
     "gb13_moun_1_fore", "effectc_cloud_4", "gb13_lava_1", "gb13_bubble_2", "effectc_cloud_5", "gb13_lava_2",
     "gb13_lava_3", "gb13_lava_4", "gb13_bubble_1", "effectc_cloud_6"}});

// The differing edges, -400 and 1424, are what turns boat groups on in load, update and render,
// and the boats need the table row with an update to move. The empty list and the two nulls hold
// the places of creation order, slot rule and table rule. Boat layers draw from 4 at the back to 1
// in front, with cloud sets 3, 2 and 1 between them, so a boat in layer 4 passes behind all three
// sets.
back_scene g_back_e3_siren(back_scene_layout{
    {"gb7_moun", "gb7_sky", "gb7_sun_1", "gb7_scloud_1", "gb7_scloud_2", "gb7_scloud_3", "gb7_olive_1", "gb7_olive_2",
     "gb7_olive_3", "gb7_olive_4", "gb7_olive_5"},
    {"effectc_cloud_1", "effectc_cloud_2", "effectc_cloud_3"},
    {"effectw_skymove_1", "effectw_skymove_2"},
    {"gb7_sky", "gb7_sun_1", "effectw_skymove_1", "effectw_skymove_2", "gb7_moun", "@boats_4", "gb7_scloud_1",
     "effectc_cloud_3", "@boats_3", "effectc_cloud_2", "@boats_2", "effectc_cloud_1", "@boats_1", "gb7_scloud_3",
     "gb7_scloud_2", "gb7_olive_1", "gb7_olive_2", "gb7_olive_3", "gb7_olive_4", "gb7_olive_5"},
    {},
    nullptr,
    nullptr,
    -400,
    1424});

// No edges are given, so both stay 0 and the boat calls are skipped. The lava is layered with its
// effects: cloud set 1 under lava 1, set 2 between lava 1 and 2, and the bubble between lava 2 and
// 3. The two static clouds come last and cover the rocks.
back_scene g_back_e3_vulcan(back_scene_layout{
    {"gb8_back", "gb8_backcloud", "gb8_moun", "gb8_lava_1", "gb8_lava_2", "gb8_lava_3", "gb8_rock_1", "gb8_rock_2",
     "gb8_rock_3", "gb8_vulcancloud_1", "gb8_vulcancloud_2", "gb8_bubble_1", "gb8_cloud_static_left",
     "gb8_cloud_static_right"},
    {"effectc_cloudlava_1", "effectc_cloudlava_2"},
    {},
    {"gb8_back", "gb8_backcloud", "gb8_vulcancloud_1", "gb8_moun", "gb8_vulcancloud_2", "effectc_cloudlava_1",
     "gb8_lava_1", "effectc_cloudlava_2", "gb8_lava_2", "gb8_bubble_1", "gb8_lava_3", "gb8_rock_1", "gb8_rock_2",
     "gb8_rock_3", "gb8_cloud_static_left", "gb8_cloud_static_right"}});
