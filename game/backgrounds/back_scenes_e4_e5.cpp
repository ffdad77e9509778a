// The scenes of the fourth and fifth chapters' backgrounds: the crossing boats of e4_boat,
// the ghost sea's boat layers and the cyclops shown in the first scenario only.
#include "back_scenes.h"

#include "boat_crossing.h"

// g_back_e4_boat_launch picks its templates from the first list by position, counted from 0: slot
// 12 is the empty boat, 13 to 17 are the full ones. A picture added or removed ahead of them would
// make it clone the wrong node unless kEmptyBoatSlot moves too. kSceneHookName puts the crossing
// boat in front of gb31_wave_1 and behind gb31_wave_2.
back_scene g_back_e4_boat(back_scene_layout{
    {"gb31_back", "gb31_wave_1", "gb31_wave_2", "gb31_wave_3", "gb31_waveu_1", "gb31_waveu_2", "gb31_moun_1",
     "gb31_moun_2", "gb31_moun_3", "gb31_moun_4", "gb31_moun_5", "gb31_moun_6", "gb31_boat_empty", "gb31_boat_full_1",
     "gb31_boat_full_2", "gb31_boat_full_3", "gb31_boat_full_4", "gb31_boat_full_5"},
    {"effectc_cloud_1"},
    {},
    // The templates are only cloned, never drawn.
    {"gb31_back", "effectc_cloud_1", "gb31_moun_4", "gb31_moun_5", "gb31_moun_6", "gb31_waveu_2", "gb31_waveu_1",
     "gb31_moun_3", "gb31_wave_1", kSceneHookName, "gb31_wave_2", "gb31_wave_3", "gb31_moun_2", "gb31_moun_1"},
    {},
    nullptr,
    nullptr,
    0,
    0,
    boat_crossing_start,
    nullptr,
    boat_crossing_update,
    boat_crossing_render});

// "gb27_cerber" is created with the others and never drawn.
back_scene g_back_e4_cerber(back_scene_layout{
    {"gb27_back", "gb27_wave_1", "gb27_wave_2", "gb27_wave_3", "gb27_moun_1", "gb27_moun_2", "gb27_moun_3",
     "gb27_moun_4", "gb27_cerber"},
    {"effectc_cloud_1"},
    {},
    {"gb27_back", "gb27_moun_1", "gb27_moun_2", "effectc_cloud_1", "gb27_moun_4", "gb27_wave_1", "gb27_wave_2",
     "gb27_moun_3", "gb27_wave_3"}});

// The boat layers stand from back to front as 4, 3, 2, 1: the first two pass behind gb14_moun_2,
// layer 2 goes between gb14_wave_3 and gb14_moun_3, and layer 1 is in front of everything. A
// group's on_boat value in the script selects among them. The closing -440 and 1430 are the left
// and right edges of the crossings.
back_scene g_back_e4_ghost(back_scene_layout{
    {"gb14_sky_1", "gb14_sky_2", "gb14_sun", "gb14_sun_light", "gb14_moun_1", "gb14_moun_2", "gb14_moun_3",
     "gb14_wave_1", "gb14_wave_2", "gb14_wave_3"},
    {"effectc_cloud_1"},
    {},
    {"gb14_sky_1", "gb14_sun", "effectc_cloud_1", "gb14_sky_2", "gb14_moun_1", "gb14_sun_light", "gb14_wave_1",
     "@boats_4", "@boats_3", "gb14_moun_2", "gb14_wave_2", "gb14_wave_3", "@boats_2", "gb14_moun_3", "@boats_1"},
    {},
    nullptr,
    nullptr,
    -440,
    1430});

// Depth follows the last list, not the slot order: gb23_rock_4 comes before every wave,
// gb23_rock_1 only between the last two.
back_scene g_back_e4_horon(back_scene_layout{
    {"gb23_back", "gb23_wave_1", "gb23_wave_2", "gb23_wave_3", "gb23_earth", "gb23_rock_1", "gb23_rock_2",
     "gb23_rock_3", "gb23_rock_4", "gb23_horon"},
    {"effectc_cloud_1"},
    {},
    {"gb23_back", "effectc_cloud_1", "gb23_rock_4", "gb23_wave_1", "gb23_rock_2", "gb23_rock_3", "gb23_horon",
     "gb23_earth", "gb23_wave_2", "gb23_rock_1", "gb23_wave_3"}});

// gb30_sun_light is drawn after the clouds and so lies over them, while gb30_sun stays behind.
// gb30_cerber comes before the waves, which can cover it.
back_scene g_back_e4_monster(back_scene_layout{
    {"gb30_back", "gb30_sky", "gb30_sun", "gb30_sun_light", "gb30_wave_1", "gb30_wave_2", "gb30_wave_3", "gb30_moun_1",
     "gb30_moun_2", "gb30_moun_3", "gb30_moun_far", "gb30_cerber"},
    {"effectc_cloud_1"},
    {},
    {"gb30_back", "gb30_sky", "gb30_sun", "effectc_cloud_1", "gb30_moun_far", "gb30_sun_light", "gb30_moun_1",
     "gb30_cerber", "gb30_wave_1", "gb30_wave_2", "gb30_moun_2", "gb30_wave_3", "gb30_moun_3"}});

// The 1 beside gb25_cyclop limits its drawing to the first scenario. Entries without a number are
// not tied to a scenario.
back_scene g_back_e5_cyclop(back_scene_layout{
    {"gb25_back", "gb25_wave_1", "gb25_wave_2", "gb25_wave_3", "gb25_sun", "gb25_rock_1", "gb25_rock_2", "gb25_rock_3",
     "gb25_cyclop", "gb25_wing_1", "gb25_wing_2", "gb25_wing_3", "gb25_wing_4"},
    {"effectc_cloud_1"},
    {},
    {"gb25_back", "gb25_sun", "effectc_cloud_1", "gb25_wave_1", "gb25_rock_2", "gb25_rock_1", "gb25_wing_1",
     "gb25_rock_3", {"gb25_cyclop", 1}, "gb25_wave_2", "gb25_wave_3", "gb25_wing_2", "gb25_wing_3", "gb25_wing_4"}});

// gb18_fire precedes gb18_temple, so the temple covers it where they overlap.
back_scene g_back_e5_helios(back_scene_layout{
    {"gb18_back", "gb18_sun", "gb18_wave_1", "gb18_wave_2", "gb18_wave_3", "gb18_earth", "gb18_twig_1", "gb18_twig_2",
     "gb18_twig_3", "gb18_twig_4", "gb18_temple", "gb18_fire", "gb18_rays"},
    {"effectc_cloud_1"},
    {},
    {"gb18_back", "gb18_sun", "effectc_cloud_1", "gb18_wave_1", "gb18_wave_2", "gb18_wave_3", "gb18_twig_3",
     "gb18_twig_4", "gb18_fire", "gb18_temple", "gb18_earth", "gb18_rays", "gb18_twig_2", "gb18_twig_1"}});

// The waves run from 4 down to 1, which leaves gb10_wave_1 on top.
back_scene g_back_e5_horses(back_scene_layout{
    {"gb10_back", "gb10_sun", "gb10_wave_1", "gb10_wave_2", "gb10_wave_3", "gb10_wave_4"},
    {"effectc_cloud_1"},
    {},
    {"gb10_back", "gb10_sun", "effectc_cloud_1", "gb10_wave_4", "gb10_wave_3", "gb10_wave_2", "gb10_wave_1"}});

// gb22_hydra_2 is covered by the last two waves, gb22_hydra_1 only by gb22_wave_3; the rings go
// beneath both.
back_scene g_back_e5_hydra(back_scene_layout{
    {"gb22_back", "gb22_sun", "gb22_hydra_1", "gb22_hydra_2", "gb22_wave_1", "gb22_wave_2", "gb22_wave_3",
     "gb22_ring_1", "gb22_ring_2", "gb22_ring_3"},
    {"effectc_cloud_1"},
    {},
    {"gb22_back", "gb22_sun", "effectc_cloud_1", "gb22_wave_1", "gb22_ring_3", "gb22_ring_1", "gb22_ring_2",
     "gb22_hydra_2", "gb22_wave_2", "gb22_hydra_1", "gb22_wave_3"}});

// effectw_far is a scrolling strip: the third list names it for loading, the draw order sets its
// depth, over the clouds and under the waves.
back_scene g_back_e5_ship(back_scene_layout{
    {"gb19_back", "gb19_sun", "gb19_wave_1", "gb19_wave_2", "gb19_wave_3", "gb19_boat"},
    {"effectc_cloud_1"},
    {"effectw_far"},
    {"gb19_back", "gb19_sun", "effectc_cloud_1", "effectw_far", "gb19_wave_1", "gb19_boat", "gb19_wave_2",
     "gb19_wave_3"}});
