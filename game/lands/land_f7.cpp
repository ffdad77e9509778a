// Land f7: its nodes, the four gates' events and sequences sharing one step and one timer,
// and its drawing order by gate state and by the chapter's progress.
#include "land_f7.h"

#include "land_layer.h"
#include "land_play.h"
#include "player_progress.h"

#include "depth_draw_queue.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

#include <string>

land_f7_record land_f7;

namespace {

using vorn_engine::NodePtr;

// The gates in the order the update and the render take them.
struct gate {
    const char* island;
    int node;
    int sign_layer;
    int event_ms;
};
const gate gates[f7_feature_count] = {
    {"f7_isel", f7n_isel, 231, 500},
    {"f7_ihel", f7n_ihel, 246, 500},
    {"f7_ioce", f7n_ioce, 499, 2500},
    {"f7_ipro", f7n_ipro, 403, 500},
};
const char* const gate_parts[] = {"", "_gate_close", "_gate_open", "_gate_sign_close", "_gate_sign_open"};

// Names of the nodes after the gate islands, in the order of land_f7_node.
const char* const other_names[] = {
    "f7_ihel_rays_1", "f7_ihel_rays_2", "f7_ihel_temple", "f7_ioce_water", "f7_ikro",
    "f7_mg_broken", "f7_mg_full", "f7_mg_full_sign",
    "f7_p_selena", "f7_p_helios", "f7_p_ocean", "f7_p_prometheus", "f7_p_kronos",
};
const char* const back_names[] = {"f7_back", "f7_cloud_coverup", "f7_cloud_down", "f7_cloud_middle"};

struct series {
    int first;
    int count;
    const char* pattern;
};
const series numbered[] = {
    {f7n_gold_1, f7_gold_count, "f7_ihel_gold_%1%"},
    {f7n_gold_1_shine, f7_gold_count, "f7_ihel_gold_%1%_shine"},
    {f7n_torch_1, f7_torch_count, "f7_ipro_torch_%1%"},
};

NodePtr& node(int n) { return land_f7.nodes[static_cast<size_t>(n)]; }
const NodePtr* nodes() { return land_f7.nodes.data(); }
void by_y(int n) { depth_draw_queue_add_by_y(node(n)); }
void at_layer(int n, int layer) { depth_draw_queue_add_at_layer(node(n), layer); }

std::string name_of(const char* island, const char* part) { return std::string(island) + part; }

// The gate change: the closed gate and its sign fade out, the open ones in.
land_play gate_change(const gate& g) {
    return {{{g.node + f7_gate_close, "f6_pers_dis"}, {g.node + f7_gate_sign_close, "f6_pers_dis"},
             {g.node + f7_gate_open, "f6_pers_app"}, {g.node + f7_gate_sign_open, "f6_pers_app"}},
            {{name_of(g.island, "_gate_fx"), "f7_gate_fx"}}};
}

// The steps of a gate after its event's time: the start effect, then the change; "f7_ioce"
// first sounds its opening.
std::vector<land_step> steps_of(const gate& g) {
    std::vector<land_step> steps;
    if (g.node == f7n_ioce) steps.push_back({500, {{}, {}, "f7_gate_open"}});
    steps.push_back({3000, {{}, {{name_of(g.island, "_gate_fx_start"), "f7_gate_fx_start"}}}});
    steps.push_back({3500, gate_change(g)});
    return steps;
}

const std::vector<land_step> sequences[f7_feature_count] = {
    steps_of(gates[0]), steps_of(gates[1]), steps_of(gates[2]), steps_of(gates[3]),
};

const int ioce_monument_sign_layer = 519;

void render_gate(int k) {
    const gate& g = gates[k];
    const bool done = land_f7.done[static_cast<size_t>(k)];
    if (!done) {
        by_y(g.node + f7_gate_close);
        at_layer(g.node + f7_gate_sign_close, g.sign_layer);
        if (!land_f7.busy[static_cast<size_t>(k)]) return;
    }
    // The third gate's open nodes come with the monument's sign.
    if (g.node == f7n_ioce) at_layer(f7n_mg_full_sign, ioce_monument_sign_layer);
    by_y(g.node + f7_gate_open);
    at_layer(g.node + f7_gate_sign_open, g.sign_layer);
}

const std::vector<land_pinned> backs = {
    {f7n_back, 2}, {f7n_cloud_middle, 5}, {f7n_cloud_coverup, 295}, {f7n_cloud_down, 760}, {f7n_isel, 50}, {f7n_ihel, 50},
};
const std::vector<land_pinned> temple_lights = {
    {f7n_gold_1_shine, 259}, {f7n_gold_1_shine + 1, 59}, {f7n_gold_1_shine + 2, 159}, {f7n_gold_1_shine + 3, 259},
    {f7n_gold_1_shine + 4, 104}, {f7n_gold_1_shine + 5, 146}, {f7n_ihel_rays_1, 160}, {f7n_ihel_rays_2, 300},
    {f7n_ioce, 350}, {f7n_ioce_water, 351}, {f7n_ipro, 350},
};
const std::vector<int> characters = {f7n_p_selena, f7n_p_helios, f7n_p_ocean, f7n_p_prometheus, f7n_p_kronos};
const int kronos_island_layer = 300;
const int monument_full_from = 14;

}  // namespace

void land_f7_build() {
    land_f7.busy.fill(false);
    for (int k = 0; k < f7_feature_count; ++k)
        land_f7.done[static_cast<size_t>(k)] = land_features[static_cast<size_t>(k)] == 1;
    land_nodes_build(land_f7.nodes.data(), back_names, f7n_isel);
    for (const gate& g : gates)
        for (int part = 0; part <= f7_gate_sign_open; ++part) node(g.node + part) = vorn_engine::GetNodeByName(name_of(g.island, gate_parts[part]));
    land_nodes_build(land_f7.nodes.data() + f7n_ihel_rays_1, other_names, f7n_gold_1 - f7n_ihel_rays_1);
    for (const series& s : numbered)
        for (int i = 0; i < s.count; ++i) node(s.first + i) = vorn_engine::GetNodeByName((boost::format(s.pattern) % (i + 1)).str());
}

void land_f7_feature_event(int index, int value) {
    (void)value;
    land_event_head(land_f7.scene);
    if (index < 0 || index >= f7_feature_count) return;
    const gate& g = gates[index];
    land_f7.busy[static_cast<size_t>(index)] = true;
    countdown_timer_start(land_f7.scene.land_lock_timer, g.event_ms);
    // Drawn from now on, seen from the gate change.
    node(g.node + f7_gate_open)->StartFx("noalpha");
    node(g.node + f7_gate_sign_open)->StartFx("noalpha");
    if (g.node == f7n_ioce) {
        land_play_run(nodes(), {{{f7n_mg_full_sign, "f1_mg_full_sign"}}, {{"f7_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"});
        return;
    }
    land_sound("f7_gate_open");
}

void land_f7_update() {
    for (int k = 0; k < f7_feature_count; ++k)
        land_sequence_update(land_f7.scene, nodes(), land_f7.busy[static_cast<size_t>(k)],
                             land_f7.done[static_cast<size_t>(k)], sequences[k]);
}

void land_f7_render() {
    land_add_pinned(nodes(), backs);
    by_y(f7n_ihel_temple);
    for (int i = 0; i < f7_gold_count; ++i) by_y(f7n_gold_1 + i);
    land_add_pinned(nodes(), temple_lights);
    for (int i = 0; i < f7_torch_count; ++i) by_y(f7n_torch_1 + i);
    at_layer(f7n_ikro, kronos_island_layer);
    land_add_by_y(nodes(), characters);
    for (int k = 0; k < f7_feature_count; ++k) render_gate(k);
    by_y(player_progress.level_common < monument_full_from ? f7n_mg_broken : f7n_mg_full);
}

void land_f7_release() { land_f7.nodes.fill(nullptr); }
