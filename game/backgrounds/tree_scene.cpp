/*
 * Chooses which slots and tables a scenario gets, and keeps two nodes crossing the picture in
 * scenario 2. The start launches both runs and arms a timer for each; the update relaunches a run
 * when its timer reports, which also arms that timer again. Index r ties a run to its timer.
 */
#include "tree_scene.h"

std::array<countdown_timer, 2> g_back_e6_tree_timers;

namespace {

struct mover_run {
    int slot;
    const char* fx;
    int every_ms;
    float x0, y0, x1, y1;
};

// gb12_s2_move_1 rides the chariot's front-tree motion, as the scene was made.
const mover_run tree_runs[2] = {
    {16, "gb6_tree_f", 29300, -3300, 203, 1100, 203},
    {17, "gb12_s2_move_2", 87900, -3270, 0, 950, 0},
};

// Slot ranges: sky and sun in every scenario, then the first scenario's, then the second's.
constexpr int kFirstScenarioSlot = 2, kSecondScenarioSlot = 15;

void start_mover_run(back_scene& scene, int r) {
    const mover_run& run = tree_runs[r];
    const vorn_engine::NodePtr& node = scene.nodes[run.slot];
    node->StartFx(run.fx);
    if (node->GetFx()) node->GetFx()->Start(run.x0, run.y0, run.x1, run.y1);
    countdown_timer_start(g_back_e6_tree_timers[r], run.every_ms);
}

}  // namespace

std::string tree_slot_rule(const back_scene_layout& layout, int slot, int scenario) {
    // Slots 0 and 1 have owner 0 and are kept in every scenario; slot 14 is still scenario 1's and
    // slot 15 is scenario 2's.
    const int owner = slot < kFirstScenarioSlot ? 0 : slot < kSecondScenarioSlot ? 1 : 2;
    return owner == 0 || owner == scenario ? layout.slots[slot] : std::string();
}

std::string tree_table_rule(const std::string& table, int scenario) { return scenario == 2 ? table : std::string(); }

void tree_scene_start(back_scene& scene) {
    if (scene.scenario != 2) return;
    for (int r = 0; r < 2; ++r) start_mover_run(scene, r);
}

void tree_scene_update(back_scene& scene) {
    if (scene.scenario != 2) return;
    for (int r = 0; r < 2; ++r)
        if (countdown_timer_update(g_back_e6_tree_timers[r])) start_mover_run(scene, r);
}
