// Land f7: its nodes, the four gates' events and sequences sharing one step and one timer,
// and its drawing order by gate state and by the chapter's progress.
#include "land_f7.h"

#include "land_layer.h"
#include "player_progress.h"

#include <string>
#include <vector>

land_f7_record land_f7;

namespace {

// The gate islands in the order of the features, the update and the render.
const char* const gate_islands[f7_feature_count] = {"f7_isel", "f7_ihel", "f7_ioce", "f7_ipro"};
const int gate_nodes[f7_feature_count] = {f7n_isel, f7n_ihel, f7n_ioce, f7n_ipro};
const int sign_layers[f7_feature_count] = {231, 246, 499, 403};

const std::vector<std::string>& node_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"f7_back", "f7_cloud_coverup", "f7_cloud_down", "f7_cloud_middle"};
        for (const char* island : gate_islands)
            for (const char* part : {"", "_gate_close", "_gate_open", "_gate_sign_close", "_gate_sign_open"})
                n.push_back(std::string(island) + part);
        n.insert(n.end(), {"f7_ihel_rays_1", "f7_ihel_rays_2", "f7_ihel_temple", "f7_ioce_water", "f7_ikro",
                           "f7_mg_broken", "f7_mg_full", "f7_mg_full_sign", "f7_p_selena", "f7_p_helios",
                           "f7_p_ocean", "f7_p_prometheus", "f7_p_kronos"});
        land_names_numbered(n, "f7_ihel_gold_", f7_gold_count);
        land_names_numbered(n, "f7_ihel_gold_", f7_gold_count, "_shine");
        land_names_numbered(n, "f7_ipro_torch_", f7_torch_count);
        return n;
    }();
    return names;
}

// Each gate's open node and open sign are drawn from its event on, under "noalpha" until the
// gate change; the change fades the closed pair out and the open pair in.
std::vector<land_fx> open_hidden(int gate) {
    return {{gate + f7_gate_open, "noalpha"}, {gate + f7_gate_sign_open, "noalpha"}};
}
land_step gate_change(int gate, const char* effect) {
    return {3500, {{{gate + f7_gate_close, "f6_pers_dis"}, {gate + f7_gate_sign_close, "f6_pers_dis"},
                    {gate + f7_gate_open, "f6_pers_app"}, {gate + f7_gate_sign_open, "f6_pers_app"}},
                   {}, {{effect, "f7_gate_fx"}}}};
}
land_step gate_start(const char* effect) { return {3000, {{}, {}, {{effect, "f7_gate_fx_start"}}}}; }

// A gate opens 500 ms after its event with its start effect, changes 3000 ms later and is done
// 3500 ms after that; "f7_ioce" lights the monument first and sounds its opening in a step of
// its own.
land_feature gate(int node, const char* start_effect, const char* change_effect) {
    return {500, {open_hidden(node), {}, {}, "f7_gate_open"}, {gate_start(start_effect), gate_change(node, change_effect)}};
}

const std::vector<land_feature> features = {
    gate(f7n_isel, "f7_isel_gate_fx_start", "f7_isel_gate_fx"),
    gate(f7n_ihel, "f7_ihel_gate_fx_start", "f7_ihel_gate_fx"),
    {2500,
     {[] {
          std::vector<land_fx> fx = open_hidden(f7n_ioce);
          fx.push_back({f7n_mg_full_sign, "f1_mg_full_sign"});
          return fx;
      }(),
      {}, {{"f7_mg_full_fx", "f1_mg_full_fx"}}, "f1_obelisk_active"},
     {{500, {{}, {}, {}, "f7_gate_open"}}, gate_start("f7_ioce_gate_fx_start"), gate_change(f7n_ioce, "f7_ioce_gate_fx")}},
    gate(f7n_ipro, "f7_ipro_gate_fx_start", "f7_ipro_gate_fx"),
};

using w = land_when;

// Sky, clouds and the first islands; the temple with its gold, shines and rays; the lower
// islands, the torches and the characters.
const std::vector<land_draw> scenery = [] {
    std::vector<land_draw> t = {
        {f7n_back, 2}, {f7n_cloud_middle, 5}, {f7n_cloud_coverup, 295}, {f7n_cloud_down, 760},
        {f7n_isel, 50}, {f7n_ihel, 50}, {f7n_ihel_temple, land_by_y},
    };
    for (int i = 0; i < f7_gold_count; ++i) t.push_back({f7n_gold_1 + i, land_by_y});
    const int shine_layers[f7_gold_count] = {259, 59, 159, 259, 104, 146};
    for (int i = 0; i < f7_gold_count; ++i) t.push_back({f7n_gold_1_shine + i, shine_layers[i]});
    const std::vector<land_draw> middle = {
        {f7n_ihel_rays_1, 160}, {f7n_ihel_rays_2, 300}, {f7n_ioce, 350}, {f7n_ioce_water, 351}, {f7n_ipro, 350},
    };
    t.insert(t.end(), middle.begin(), middle.end());
    for (int i = 0; i < f7_torch_count; ++i) t.push_back({f7n_torch_1 + i, land_by_y});
    t.push_back({f7n_ikro, 300});
    for (int n : {f7n_p_selena, f7n_p_helios, f7n_p_ocean, f7n_p_prometheus, f7n_p_kronos}) t.push_back({n, land_by_y});
    // Each gate closed, or open (also while opening); "f7_ioce"'s open nodes come with the
    // monument's sign.
    for (int k = 0; k < f7_feature_count; ++k) {
        const int gate = gate_nodes[k], sign = sign_layers[k];
        t.push_back({gate + f7_gate_close, land_by_y, w::not_done, k});
        t.push_back({gate + f7_gate_sign_close, sign, w::not_done, k});
        if (gate == f7n_ioce) t.push_back({f7n_mg_full_sign, 519, w::done_or_busy, k});
        t.push_back({gate + f7_gate_open, land_by_y, w::done_or_busy, k});
        t.push_back({gate + f7_gate_sign_open, sign, w::done_or_busy, k});
    }
    t.push_back({f7n_mg_broken, land_by_y, w::up_to, 13});
    t.push_back({f7n_mg_full, land_by_y, w::above, 13});
    return t;
}();

}  // namespace

void land_f7_build() { land_scene_build(land_f7.scene, node_names(), f7_feature_count); }

// The four gates share the one step and timer: an event restarts whatever sequence runs.
void land_f7_feature_event(int index, int) { land_scene_event(land_f7.scene, features, index); }

void land_f7_update() { land_scene_update(land_f7.scene, features); }

void land_f7_render() { land_scene_draw(land_f7.scene, scenery); }

void land_f7_release() { land_scene_release(land_f7.scene); }
