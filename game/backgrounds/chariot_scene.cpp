/*
 * Keeps vines and trees passing by letting two copies of each picture take turns on long leftward
 * runs. Loading the scene must come first, since it supplies the nodes that the relays start their
 * effects on. Update then watches one timer per relay and sends the other copy off when it ends,
 * while drawing is left to the common scene code.
 */
#include "chariot_scene.h"

namespace {

struct run {
    float x0, y0, x1, y1;
};

// The slots must match the pairs in the constructor's first list: 2 and 3 for the vine, 4 and 5
// for gb6_tree_f, 6 and 7 for gb6_tree_b. load_run starts at x 500, nearer than switch_run, and so
// has its own, shorter first wait.
struct relay_config {
    const char* fx;
    int first_slot;  // the pair fills this slot and the next
    int first_switch_ms;
    int later_switch_ms;
    run load_run, switch_run, parked_run;
};

// The parked node runs below the visible screen until its first switch.
const relay_config relay_configs[3] = {
    {"gb6_vine", 2, 28500, 36000, {500, 0, -3500, 0}, {900, 0, -3500, 0}, {900, 1000, -3500, 1000}},
    {"gb6_tree_f", 4, 40000, 48000, {500, 0, -3500, 0}, {1000, 0, -3500, 0}, {1000, 1000, -3500, 1000}},
    {"gb6_tree_b", 6, 86000, 102000, {500, 0, -3500, 0}, {1000, 0, -3500, 0}, {1000, 1000, -3500, 1000}},
};

void start_run(const vorn_engine::NodePtr& node, const char* fx, const run& r) {
    node->StartFx(fx);
    if (node->GetFx()) node->GetFx()->Start(r.x0, r.y0, r.x1, r.y1);
}

}  // namespace

// Each relay picture is named twice in both lists, because its two copies can be on their way at
// the same time.
chariot_scene::chariot_scene()
    : scene(back_scene_layout{
          {"gb6_back", "gb6_chariot", "gb6_vine", "gb6_vine", "gb6_tree_f", "gb6_tree_f", "gb6_tree_b", "gb6_tree_b"},
          {},
          {"effectw_earth_1", "effectw_earth_2", "effectw_earth_3", "effectw_earth_4", "effectw_fog"},
          {"gb6_back", "effectw_fog", "effectw_earth_4", "effectw_earth_3", "gb6_tree_b", "gb6_tree_b",
           "effectw_earth_2", "gb6_chariot", "effectw_earth_1", "gb6_tree_f", "gb6_tree_f", "gb6_vine", "gb6_vine"}}) {}

chariot_scene g_back_chariot;

bool chariot_scene_load(int scenario) {
    back_scene_load(g_back_chariot.scene, scenario);
    for (int r = 0; r < 3; ++r) {
        const relay_config& config = relay_configs[r];
        back_relay& relay = g_back_chariot.relays[r];
        countdown_timer_start(relay.timer, config.first_switch_ms);
        relay.current = 0;
        start_run(g_back_chariot.scene.nodes[config.first_slot], config.fx, config.load_run);
        start_run(g_back_chariot.scene.nodes[config.first_slot + 1], config.fx, config.parked_run);
    }
    return true;
}

void chariot_scene_render() { back_scene_render(g_back_chariot.scene); }

void chariot_scene_update() {
    for (int r = 0; r < 3; ++r) {
        const relay_config& config = relay_configs[r];
        back_relay& relay = g_back_chariot.relays[r];
        if (!countdown_timer_update(relay.timer)) continue;
        // The node that was current runs on along its path.
        relay.current = 1 - relay.current;
        // For the vine, slot 2 runs from the load, slot 3 sets off after 28500 ms, and slot 2
        // again 36000 ms later. Starting the run anew also ends the parked one.
        start_run(g_back_chariot.scene.nodes[config.first_slot + relay.current], config.fx, config.switch_run);
        countdown_timer_start(relay.timer, config.later_switch_ms);
    }
}
