#include "standin_trophy_room.h"

#include "key_sets.h"
#include "screen_steps.h"
#include "screen_table.h"
#include "standin_record.h"
#include "transitions.h"

#include "vorn_input.h"
#include "vorn_node_factory.h"
#include "vorn_ps_node.h"
#include "vorn_sprite.h"

#include <algorithm>
#include <vector>

namespace {

const int trophy_room = 25;
const int back_to_menu_and_temple = 22;

const char* const demo_names[] = {
    "standin_trophy_room_title", "standin_trophy_room_hint", "ps_demo_rotation_1", "ps_demo_rotation_2",
    "ps_demo_rotation_3",        "ps_demo_rotation_text",    "ps_demo_fountain",   "ps_demo_trail",
    "ps_demo_cloud",             "ps_gallery_row",
};

vorn_engine::SpritePtr backdrop;
std::vector<vorn_engine::NodePtr> demos;
// One per click; each goes once its last particle has.
std::vector<vorn_engine::NodePtr> bursts;

void fire_burst_at_mouse() {
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    const vorn_engine::NodePtr burst = vorn_engine::GetParticleSystemNode("ps_node_burst");
    burst->SetPosition(x, y);
    bursts.push_back(burst);
}

void update_all(std::vector<vorn_engine::NodePtr>& nodes) {
    for (const vorn_engine::NodePtr& node : nodes) node->Update();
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

void A25_Open() {
    standin_record("A25_Open");
    screen_open(trophy_room);
    backdrop = vorn_engine::GetSpriteByName("img_backdrop", true);
    demos.clear();
    for (const char* name : demo_names) demos.push_back(vorn_engine::GetNodeByName(name));
    bursts.clear();
}

void A25_Close() {
    standin_record("A25_Close");
    screen_close(trophy_room);
    standin_trophy_room_release();
}

void standin_trophy_room_release() {
    backdrop.reset();
    demos.clear();
    bursts.clear();
}

void A25_Input() {
    standin_record("A25_Input");
    // Screens leave their input alone while a transition runs.
    if (transition_busy()) return;
    if (keys_cancel.AnyReleased()) {
        start_transition(back_to_menu_and_temple);
        return;
    }
    if (keys_click.AnyPressed()) fire_burst_at_mouse();
}

void A25_Frame() {
    standin_record("A25_Frame");
    update_all(demos);
    update_all(bursts);
}

void A25_Render() {
    standin_record("A25_Render");
    if (backdrop) backdrop->Render(0, 0);
    render_all(demos);
    render_all(bursts);
}
