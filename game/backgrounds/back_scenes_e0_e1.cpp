// The scenes of the first chapter's backgrounds: bull, boat, the two e0 and three e1 scenes,
// and olive, orange and vodoley, whose vines are created before their waves.
#include "back_scenes.h"

#include <boost/format.hpp>

// Slots are listed by name and drawn in another order. The draw list resolves to slots 0 and 2,
// cloud set 0, then slots 5, 1, 4 and 3: the ship goes over wave 3 and under waves 2 and 1.
back_scene g_back_boat(back_scene_layout{
    {"gb5_back", "gb5_ship", "gb5_sun", "gb5_wave_1", "gb5_wave_2", "gb5_wave_3"},
    {"effectc_cloud_1"},
    {},
    {"gb5_back", "gb5_sun", "effectc_cloud_1", "gb5_wave_3", "gb5_ship", "gb5_wave_2", "gb5_wave_1"}});

// The wave numbers run the other way from g_back_boat: wave 1 is drawn first, and wave 3 last,
// over the girl. The empty third list stands for the movers and keeps the draw list in its place.
back_scene g_back_bull(back_scene_layout{
    {"gb1_sky", "gb1_girl", "gb1_sun", "gb1_wave_1", "gb1_wave_2", "gb1_wave_3"},
    {"effectc_cloud_1"},
    {},
    {"gb1_sky", "gb1_sun", "effectc_cloud_1", "gb1_wave_1", "gb1_wave_2", "gb1_girl", "gb1_wave_3"}});

namespace {

// Scenarios 2 to 7 have their own back picture; every other number shows the first.
std::string helios_back(const back_scene_layout& layout, int slot, int scenario) {
    // Only the node behind slot 0 varies. The draw list was resolved to slot indices at
    // construction, so it goes on drawing slot 0 whichever picture was put there.
    if (slot != 0) return layout.slots[slot];
    // Scenario 5 gives "gb38_back_5"; scenarios 0, 1 and 8 give "gb38_back_1".
    return (boost::format("gb38_back_%1%") % (scenario >= 2 && scenario <= 7 ? scenario : 1)).str();
}

}  // namespace

// The draw list says gb38_back_1 for every scenario, since it has to match the slot's listed name
// and not the picture chosen by helios_back. The empty list before the rule means creation in slot
// order.
back_scene g_back_e0_helios(back_scene_layout{
    {"gb38_back_1", "gb38_temple", "gb38_cup", "gb38_fire", "gb38_smoke", "gb38_ruin", "gb38_light_spot"},
    {"effectc_cloud_back", "effectc_cloud_fore"},
    {},
    {"gb38_back_1", "gb38_smoke", "gb38_ruin", "effectc_cloud_back", "gb38_temple", "gb38_fire", "gb38_cup",
     "gb38_light_spot", "effectc_cloud_fore"},
    {},
    helios_back});

// Clouds load in the order of their own list but draw where the draw list puts them: set 2 lies
// behind the sky and earth pictures, set 1 in front of the titan.
back_scene g_back_e0_titan(back_scene_layout{
    {"gb17_back", "gb17_sun", "gb17_rock", "gb17_earth", "gb17_sky", "gb17_titan"},
    {"effectc_cloud_1", "effectc_cloud_2"},
    {},
    {"gb17_back", "gb17_sun", "gb17_rock", "effectc_cloud_2", "gb17_sky", "gb17_earth", "gb17_titan",
     "effectc_cloud_1"}});

// The second mountain closes the list and so covers everything else, while the first is drawn
// before waves 2 and 3.
back_scene g_back_e1_forest(back_scene_layout{
    {"gb34_back", "gb34_ground", "gb34_house_1", "gb34_house_2", "gb34_moun_1", "gb34_moun_2", "gb34_tree_1",
     "gb34_tree_2", "gb34_tree_3", "gb34_tree_4", "gb34_wave_1", "gb34_wave_2", "gb34_wave_3"},
    {"effectc_cloud_1"},
    {},
    {"gb34_back", "gb34_wave_1", "effectc_cloud_1", "gb34_tree_3", "gb34_tree_4", "gb34_tree_1", "gb34_tree_2",
     "gb34_house_1", "gb34_house_2", "gb34_ground", "gb34_moun_1", "gb34_wave_2", "gb34_wave_3", "gb34_moun_2"}});

// The second torch is split into two nodes so that the ground can be drawn between them: its fire
// goes under the ground picture, the torch itself over it.
back_scene g_back_e1_labirint(back_scene_layout{
    {"gb32_back", "gb32_ground", "gb32_labirint", "gb32_torch_1", "gb32_torch_2", "gb32_torch_2_fire", "gb32_torch_3"},
    {"effectc_cloud_1", "effectc_cloud_2"},
    {},
    {"gb32_back", "effectc_cloud_1", "gb32_labirint", "gb32_torch_3", "gb32_torch_2_fire", "gb32_ground",
     "gb32_torch_2", "effectc_cloud_2", "gb32_torch_1"}});

// Waves and mountains alternate from back to front: wave 3, mountain 2, wave 2, mountain 1, wave
// 1, mountain 3. Moving one entry changes what it hides.
back_scene g_back_e1_view(back_scene_layout{
    {"gb33_back", "gb33_ground", "gb33_labirint", "gb33_moun_1", "gb33_moun_2", "gb33_moun_3", "gb33_tree_1",
     "gb33_tree_2", "gb33_tree_3", "gb33_wave_1", "gb33_wave_2", "gb33_wave_3"},
    {"effectc_cloud_1", "effectc_cloud_2"},
    {},
    {"gb33_back", "effectc_cloud_1", "gb33_labirint", "effectc_cloud_2", "gb33_tree_1", "gb33_tree_2", "gb33_tree_3",
     "gb33_ground", "gb33_wave_3", "gb33_moun_2", "gb33_wave_2", "gb33_moun_1", "gb33_wave_1", "gb33_moun_3"}});

// The last list creates slots 5 to 7, the vines, before slots 3 and 4, the waves; drawing still
// follows the draw list, with the vines on top. The two effect_wave_water names are movers, loaded
// from Lua tables of those names, and not node slots.
back_scene g_back_olive(back_scene_layout{
    {"gb4_back", "gb4_earth", "gb4_sun", "gb4_wave_1", "gb4_wave_2", "gb4_vine_1", "gb4_vine_2", "gb4_vine_3"},
    {"effectc_cloud_1"},
    {"effect_wave_water_1", "effect_wave_water_2"},
    {"gb4_back", "gb4_sun", "effectc_cloud_1", "gb4_earth", "effect_wave_water_1", "effect_wave_water_2", "gb4_wave_2",
     "gb4_wave_1", "gb4_vine_1", "gb4_vine_2", "gb4_vine_3"},
    {0, 1, 2, 5, 6, 7, 3, 4}});

// Vines, slots 9 to 13, are created before the waves, slots 6 to 8. The list must name all 14
// slots, because one left out would have no node and would not be drawn.
back_scene g_back_orange(back_scene_layout{
    {"gb3_sky", "gb3_back", "gb3_cover", "gb3_earth", "gb3_sun", "gb3_tree", "gb3_wave_1", "gb3_wave_2", "gb3_wave_3",
     "gb3_vine_1", "gb3_vine_2", "gb3_vine_3", "gb3_vine_4", "gb3_vine_5"},
    {"effectc_cloud_1"},
    {},
    {"gb3_sky", "gb3_sun", "effectc_cloud_1", "gb3_back", "gb3_tree", "gb3_cover", "gb3_wave_1", "gb3_wave_2",
     "gb3_wave_3", "gb3_earth", "gb3_vine_3", "gb3_vine_4", "gb3_vine_5", "gb3_vine_2", "gb3_vine_1"},
    {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 6, 7, 8}});

// Slots 8 to 11, the vines, are created ahead of waves 4 to 6 and the water in slot 7. A slot
// inserted in the middle shifts these numbers, so the creation list has to change with it.
back_scene g_back_vodoley(back_scene_layout{
    {"gb2_back", "gb2_earth", "gb2_girl", "gb2_sun", "gb2_wave_1", "gb2_wave_2", "gb2_wave_3", "gb2_water",
     "gb2_vine_1", "gb2_vine_2", "gb2_vine_3", "gb2_vine_4"},
    {"effectc_cloud_1"},
    {},
    {"gb2_back", "gb2_sun", "effectc_cloud_1", "gb2_wave_1", "gb2_wave_2", "gb2_wave_3", "gb2_earth", "gb2_water",
     "gb2_girl", "gb2_vine_2", "gb2_vine_3", "gb2_vine_4", "gb2_vine_1"},
    {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7}});
