/*
 * Turns a declarative layout into a loadable, drawable scene. The constructor resolves the draw
 * list's names into indexed steps once, so rendering walks plain indices and compares no strings.
 * Loading fills the node slots, then the clouds, movers and boat groups, with the layout's
 * optional callbacks run in between. The node, cloud and mover vectors run parallel to the
 * layout's lists, so an index in a step is valid for both.
 */
#include "back_scene.h"

#include "back_lua.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

// The skip count drops only on a matching name, since && stops before it otherwise. For {a, b, a},
// looking up a gives 0 with skip 0 and 2 with skip 1. A negative skip finds nothing.
int index_of(const std::vector<std::string>& names, const std::string& name, int skip = 0) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name && skip-- == 0) return static_cast<int>(i);
    return -1;
}

// Layers count from 1, which leaves 0 free to mean that the name is no boat layer: "@boats_3"
// gives 3.
int boat_layer_of(const std::string& name) {
    for (int layer = 1; layer <= 4; ++layer)
        if (name == kBoatLayerNames[layer - 1]) return layer;
    return 0;
}

// Names are tried as boat layer, hook, cloud set, mover and then slot, so a slot sharing its name
// with a cloud set could not be reached. An unknown name throws from the constructor; the family
// scenes are global objects, so that ends the program during static initialisation.
std::vector<back_draw_step> resolve_draw_list(const back_scene_layout& layout) {
    std::vector<back_draw_step> steps;
    for (size_t n = 0; n < layout.draw_list.size(); ++n) {
        const back_draw_entry& entry = layout.draw_list[n];
        const int earlier = static_cast<int>(std::count_if(layout.draw_list.begin(), layout.draw_list.begin() + n,
                                                           [&](const back_draw_entry& e) { return e.name == entry.name && !e.again; }));
        // Plain mentions before this one select the slot. A first mention has 0 earlier and takes
        // the first slot of that name; an entry marked again after it counts 1 and steps back to
        // 0, the same slot. Marked again with no earlier mention, it gets -1, matches nothing and
        // throws.
        const int slot_mention = entry.again ? earlier - 1 : earlier;
        if (int layer = boat_layer_of(entry.name); layer > 0)
            steps.push_back({back_draw_step::boats, layer, entry.scenario});
        else if (entry.name == kSceneHookName)
            steps.push_back({back_draw_step::hook, 0, entry.scenario});
        else if (int i = index_of(layout.cloud_sets, entry.name); i >= 0)
            steps.push_back({back_draw_step::clouds, i, entry.scenario});
        else if (int m = index_of(layout.movers, entry.name); m >= 0)
            steps.push_back({back_draw_step::mover, m, entry.scenario});
        else if (int s = index_of(layout.slots, entry.name, slot_mention); s >= 0)
            steps.push_back({back_draw_step::slot, s, entry.scenario});
        else
            throw std::logic_error("background draw list names an unknown entry: " + entry.name);
    }
    return steps;
}

// A non-empty list is used as it stands: a slot missing from it gets no node and is skipped when
// drawing, and an index beyond the slots would run off the vectors.
std::vector<int> creation_order(const back_scene_layout& layout) {
    if (!layout.creation_order.empty()) return layout.creation_order;
    std::vector<int> order(layout.slots.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    return order;
}

std::string table_for(const back_scene& scene, const std::string& table) {
    return scene.layout.table_rule ? scene.layout.table_rule(table, scene.scenario) : table;
}

}  // namespace

// Relies on the members' declaration order: layout is initialised first, and the other
// initialisers read the member, not the moved-from parameter.
back_scene::back_scene(back_scene_layout scene_layout)
    : layout(std::move(scene_layout)),
      draw_steps(resolve_draw_list(layout)),
      nodes(layout.slots.size()),
      clouds(layout.cloud_sets.size()),
      movers(layout.movers.size()) {}

bool back_scene_has_groups(const back_scene& scene) { return scene.layout.group_left != scene.layout.group_right; }

bool back_scene_load(back_scene& scene, int scenario) {
    scene.scenario = scenario;
    scene.scenario_name = (boost::format("scenario_%1%") % scenario).str();
    for (int i : creation_order(scene.layout)) {
        const std::string name = scene.layout.slot_rule ? scene.layout.slot_rule(scene.layout, i, scenario)
                                                        : scene.layout.slots[i];
        // An empty name from the slot rule leaves the pointer alone, so the slot keeps the node of
        // an earlier load, or stays null if there was none.
        if (!name.empty()) scene.nodes[i] = vorn_engine::GetNodeByName(name);
    }
    if (scene.layout.after_slots) scene.layout.after_slots(scene);
    // Fetched at load time, as the state is replaced for every background. The script must already
    // have run into it, or the tables looked up below are absent.
    vorn_engine::LuaState& state = back_lua_state();
    for (size_t i = 0; i < scene.clouds.size(); ++i) {
        const std::string table = table_for(scene, scene.layout.cloud_sets[i]);
        if (!table.empty()) cloud_set_load(scene.clouds[i], state.GetGlobal(table), table);
    }
    for (size_t i = 0; i < scene.movers.size(); ++i) {
        const std::string table = table_for(scene, scene.layout.movers[i]);
        if (!table.empty()) background_mover_load(scene.movers[i], state.GetGlobal(table), table);
    }
    if (back_scene_has_groups(scene)) boat_group_set_load(scene.groups, scene.scenario_name);
    if (scene.layout.after_effects) scene.layout.after_effects(scene);
    return true;
}

void back_scene_update(back_scene& scene) {
    if (back_scene_has_groups(scene)) boat_group_set_update(scene.groups, scene.layout.group_left, scene.layout.group_right);
    if (scene.layout.update) scene.layout.update(scene);
}

void back_scene_render(back_scene& scene) {
    // Comes before the steps, since the boat layers may be spread over the draw list with other
    // pictures between them.
    if (back_scene_has_groups(scene)) boat_group_clear_drawn(scene.groups);
    for (const back_draw_step& step : scene.draw_steps) {
        // An entry marked 1 is skipped in scenario 2; an entry marked 0 is drawn in both.
        if (step.scenario != 0 && step.scenario != scene.scenario) continue;
        switch (step.kind) {
            case back_draw_step::slot:
                if (scene.nodes[step.index]) vorn_engine::UpdateAndRenderNode(scene.nodes[step.index]);
                break;
            case back_draw_step::clouds:
                cloud_layer_render(scene.clouds[step.index]);
                break;
            case back_draw_step::mover:
                background_mover_render(scene.movers[step.index]);
                break;
            case back_draw_step::boats:
                // Here index is the layer number, 1 to 4, and not a position in a vector as it is
                // for slots, clouds and movers.
                boat_group_render_layer(scene.groups, step.index);
                break;
            case back_draw_step::hook:
                if (scene.layout.draw_hook) scene.layout.draw_hook(scene);
                break;
        }
    }
}
