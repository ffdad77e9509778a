/*
 * Runs two lists of particle nodes: a fixed set built on opening, and bursts added at the mouse.
 * Each frame updates both lists and drops the nodes that are no longer alive. Rendering draws the
 * demos first, so the bursts lie over them. Opening again rebuilds the demos and discards old
 * bursts.
 */
#include "standin_particle_demos.h"

#include "vorn_input.h"
#include "vorn_node_factory.h"
#include "vorn_ps_node.h"

#include <algorithm>
#include <vector>

namespace {

const char* const demo_names[] = {
    "ps_demo_rotation_1", "ps_demo_rotation_2", "ps_demo_rotation_3", "ps_demo_rotation_text",
    "ps_demo_fountain",   "ps_demo_trail",      "ps_demo_cloud",      "ps_gallery_row",
};

std::vector<vorn_engine::NodePtr> demos;
// One per click; each goes once its last particle has.
std::vector<vorn_engine::NodePtr> bursts;

void update_all(std::vector<vorn_engine::NodePtr>& nodes) {
    for (const vorn_engine::NodePtr& node : nodes) node->Update();
    // remove_if moves the living nodes to the front in their order and erase cuts off the rest. It
    // runs after the updates, so a node that ends in this frame is not drawn again.
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [](const vorn_engine::NodePtr& node) { return !node->IsAlive(); }),
                nodes.end());
}

void render_all(const std::vector<vorn_engine::NodePtr>& nodes) {
    for (const vorn_engine::NodePtr& node : nodes) {
        node->UpdateTransform();
        vorn_engine::RenderTreeSorted(node);
    }
}

}  // namespace

void particle_demos_open() {
    demos.clear();
    for (const char* name : demo_names) demos.push_back(vorn_engine::GetNodeByName(name));
    bursts.clear();
}

void particle_demos_burst_at_mouse() {
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    const vorn_engine::NodePtr burst = vorn_engine::GetParticleSystemNode("ps_node_burst");
    burst->SetPosition(x, y);
    bursts.push_back(burst);
}

void particle_demos_frame() {
    update_all(demos);
    update_all(bursts);
}

void particle_demos_render() {
    render_all(demos);
    render_all(bursts);
}

void particle_demos_release() {
    demos.clear();
    bursts.clear();
}
