/*
 * Maps a background's name to plain function pointers, so the manager can drive family scenes and
 * the chariot alike. Templates bind each family scene into functions of the common signature, and
 * lookup is a linear, case-sensitive search. The table is constant and lives as long as the
 * program, so the manager can keep a pointer to an entry.
 */
#include "back_scene_table.h"

#include "chariot_scene.h"

namespace {

// The scene is a template argument, so each one gets its own function and needs no lookup by the
// name passed in, which is ignored.
template <back_scene& scene>
bool family_load(const char*, int scenario) {
    return back_scene_load(scene, scenario);
}

template <back_scene& scene>
void family_render(const char*) {
    back_scene_render(scene);
}

template <back_scene& scene>
void family_update(const char*) {
    back_scene_update(scene);
}

bool chariot_load(const char*, int scenario) { return chariot_scene_load(scenario); }
void chariot_render(const char*) { chariot_scene_render(); }
void chariot_update(const char*) { chariot_scene_update(); }

// The object's identifier doubles as the lookup name: renaming a scene object also renames the
// background it answers to.
#define FAMILY(scene) \
    { #scene, family_load<scene>, family_render<scene>, nullptr }
// Needed for a scene with boat groups or an update callback: with the plain macro the manager
// finds a null update and back_scene_update is not called for it.
#define FAMILY_UPDATED(scene) \
    { #scene, family_load<scene>, family_render<scene>, family_update<scene> }

// The row count has to match kBackSceneCount. Extra rows do not compile, while a missing one
// leaves an entry with a null name for back_scene_find to compare.
const std::array<back_scene_entry, kBackSceneCount> table = {{
    FAMILY(g_back_bull),
    FAMILY(g_back_vodoley),
    FAMILY(g_back_orange),
    FAMILY(g_back_olive),
    FAMILY(g_back_boat),
    {"g_back_chariot", chariot_load, chariot_render, chariot_update},
    FAMILY_UPDATED(g_back_e3_siren),
    FAMILY(g_back_e3_vulcan),
    FAMILY(g_back_e7_kronos),
    FAMILY(g_back_e5_horses),
    FAMILY(g_back_e7_islands),
    FAMILY_UPDATED(g_back_e6_tree),
    FAMILY(g_back_e3_lava),
    FAMILY_UPDATED(g_back_e4_ghost),
    FAMILY(g_back_e6_moun),
    FAMILY(g_back_e7_stone),
    FAMILY(g_back_e0_titan),
    FAMILY(g_back_e5_helios),
    FAMILY(g_back_e5_ship),
    FAMILY(g_back_e2_water),
    FAMILY(g_back_e2_forest),
    FAMILY(g_back_e5_hydra),
    FAMILY(g_back_e4_horon),
    FAMILY(g_back_e5_cyclop),
    FAMILY(g_back_e2_meduza),
    FAMILY(g_back_e4_cerber),
    FAMILY(g_back_e6_dragon),
    FAMILY_UPDATED(g_back_e6_phoenix),
    FAMILY(g_back_e4_monster),
    FAMILY_UPDATED(g_back_e4_boat),
    FAMILY(g_back_e1_labirint),
    FAMILY(g_back_e1_forest),
    FAMILY(g_back_e1_view),
    FAMILY(g_back_e7_helios),
    FAMILY(g_back_e7_selena),
    FAMILY(g_back_e7_prometheus),
    FAMILY(g_back_e0_helios),
}};

}  // namespace

const std::array<back_scene_entry, kBackSceneCount>& back_scene_table() { return table; }

const back_scene_entry* back_scene_find(const std::string& name) {
    for (const back_scene_entry& entry : table)
        if (name == entry.name) return &entry;
    return nullptr;
}
