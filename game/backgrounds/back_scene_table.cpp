#include "back_scene_table.h"

#include "chariot_scene.h"
#include "standin_back_scenes.h"

#include <boost/format.hpp>

back_scene g_back_boat(back_scene_layout{
    {"gb5_back", "gb5_ship", "gb5_sun", "gb5_wave_1", "gb5_wave_2", "gb5_wave_3"},
    {"effectc_cloud_1"},
    {},
    {"gb5_back", "gb5_sun", "effectc_cloud_1", "gb5_wave_3", "gb5_ship", "gb5_wave_2", "gb5_wave_1"}});

back_scene g_back_bull(back_scene_layout{
    {"gb1_sky", "gb1_girl", "gb1_sun", "gb1_wave_1", "gb1_wave_2", "gb1_wave_3"},
    {"effectc_cloud_1"},
    {},
    {"gb1_sky", "gb1_sun", "effectc_cloud_1", "gb1_wave_1", "gb1_wave_2", "gb1_girl", "gb1_wave_3"}});

namespace {

// Scenarios 2 to 7 have their own back picture; every other number shows the first.
std::string helios_back(int slot, int scenario) {
    if (slot != 0) return std::string();
    return (boost::format("gb38_back_%1%") % (scenario >= 2 && scenario <= 7 ? scenario : 1)).str();
}

}  // namespace

back_scene g_back_e0_helios(back_scene_layout{
    {"gb38_back_1", "gb38_temple", "gb38_cup", "gb38_fire", "gb38_smoke", "gb38_ruin", "gb38_light_spot"},
    {"effectc_cloud_back", "effectc_cloud_fore"},
    {},
    {"gb38_back_1", "gb38_smoke", "gb38_ruin", "effectc_cloud_back", "gb38_temple", "gb38_fire", "gb38_cup",
     "gb38_light_spot", "effectc_cloud_fore"},
    helios_back});

namespace {

template <back_scene& scene>
bool family_load(const char*, int scenario) {
    return back_scene_load(scene, scenario);
}

template <back_scene& scene>
void family_render(const char*) {
    back_scene_render(scene);
}

bool chariot_load(const char*, int scenario) { return chariot_scene_load(scenario); }
void chariot_render(const char*) { chariot_scene_render(); }
void chariot_update(const char*) { chariot_scene_update(); }

#define STANDIN(name) \
    { name, standin_back_scene_load, standin_back_scene_render, nullptr }
#define STANDIN_UPDATED(name) \
    { name, standin_back_scene_load, standin_back_scene_render, standin_back_scene_update }
#define FAMILY(scene) \
    { #scene, family_load<scene>, family_render<scene>, nullptr }

const std::array<back_scene_entry, kBackSceneCount> table = {{
    FAMILY(g_back_bull),
    STANDIN("g_back_vodoley"),
    STANDIN("g_back_orange"),
    STANDIN("g_back_olive"),
    FAMILY(g_back_boat),
    {"g_back_chariot", chariot_load, chariot_render, chariot_update},
    STANDIN_UPDATED("g_back_e3_siren"),
    STANDIN("g_back_e3_vulcan"),
    STANDIN("g_back_e7_kronos"),
    STANDIN("g_back_e5_horses"),
    STANDIN("g_back_e7_islands"),
    STANDIN_UPDATED("g_back_e6_tree"),
    STANDIN("g_back_e3_lava"),
    STANDIN_UPDATED("g_back_e4_ghost"),
    STANDIN("g_back_e6_moun"),
    STANDIN("g_back_e7_stone"),
    STANDIN("g_back_e0_titan"),
    STANDIN("g_back_e5_helios"),
    STANDIN("g_back_e5_ship"),
    STANDIN("g_back_e2_water"),
    STANDIN("g_back_e2_forest"),
    STANDIN("g_back_e5_hydra"),
    STANDIN("g_back_e4_horon"),
    STANDIN("g_back_e5_cyclop"),
    STANDIN("g_back_e2_meduza"),
    STANDIN("g_back_e4_cerber"),
    STANDIN("g_back_e6_dragon"),
    STANDIN_UPDATED("g_back_e6_phoenix"),
    STANDIN("g_back_e4_monster"),
    STANDIN_UPDATED("g_back_e4_boat"),
    STANDIN("g_back_e1_labirint"),
    STANDIN("g_back_e1_forest"),
    STANDIN("g_back_e1_view"),
    STANDIN("g_back_e7_helios"),
    STANDIN("g_back_e7_selena"),
    STANDIN("g_back_e7_prometheus"),
    FAMILY(g_back_e0_helios),
}};

}  // namespace

const std::array<back_scene_entry, kBackSceneCount>& back_scene_table() { return table; }

const back_scene_entry* back_scene_find(const std::string& name) {
    for (const back_scene_entry& entry : table)
        if (name == entry.name) return &entry;
    return nullptr;
}
