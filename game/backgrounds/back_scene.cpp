#include "back_scene.h"

#include "back_lua.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

int index_of(const std::vector<std::string>& names, const std::string& name, int skip = 0) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name && skip-- == 0) return static_cast<int>(i);
    return -1;
}

std::vector<back_draw_step> resolve_draw_list(const back_scene_layout& layout) {
    std::vector<back_draw_step> steps;
    for (size_t n = 0; n < layout.draw_list.size(); ++n) {
        const std::string& name = layout.draw_list[n];
        const int earlier = static_cast<int>(std::count(layout.draw_list.begin(), layout.draw_list.begin() + n, name));
        if (int i = index_of(layout.cloud_sets, name); i >= 0)
            steps.push_back({back_draw_step::clouds, i});
        else if (int m = index_of(layout.movers, name); m >= 0)
            steps.push_back({back_draw_step::mover, m});
        else if (int s = index_of(layout.slots, name, earlier); s >= 0)
            steps.push_back({back_draw_step::slot, s});
        else
            throw std::logic_error("background draw list names an unknown entry: " + name);
    }
    return steps;
}

}  // namespace

back_scene::back_scene(back_scene_layout scene_layout)
    : layout(std::move(scene_layout)),
      draw_steps(resolve_draw_list(layout)),
      nodes(layout.slots.size()),
      clouds(layout.cloud_sets.size()),
      movers(layout.movers.size()) {}

bool back_scene_load(back_scene& scene, int scenario) {
    scene.scenario = scenario;
    scene.scenario_name = (boost::format("scenario_%1%") % scenario).str();
    for (size_t i = 0; i < scene.nodes.size(); ++i) {
        const std::string name =
            scene.layout.slot_rule ? scene.layout.slot_rule(static_cast<int>(i), scenario) : std::string();
        scene.nodes[i] = vorn_engine::GetNodeByName(name.empty() ? scene.layout.slots[i] : name);
    }
    vorn_engine::LuaState& state = back_lua_state();
    for (size_t i = 0; i < scene.clouds.size(); ++i)
        cloud_set_load(scene.clouds[i], state.GetGlobal(scene.layout.cloud_sets[i]), scene.layout.cloud_sets[i]);
    for (size_t i = 0; i < scene.movers.size(); ++i)
        background_mover_load(scene.movers[i], state.GetGlobal(scene.layout.movers[i]), scene.layout.movers[i]);
    return true;
}

void back_scene_render(back_scene& scene) {
    for (const back_draw_step& step : scene.draw_steps) {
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
        }
    }
}
