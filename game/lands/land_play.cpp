// Playing a land's feature change, stepping a feature of several timed steps, and building
// and adding a land's nodes from its tables.
#include "land_play.h"

#include "depth_draw_queue.h"
#include "land_layer.h"
#include "player_progress.h"

#include "vorn_node_factory.h"

// The node numbers index the raw array unchecked, so each one in the table must be below the
// length of the land's node array.
void land_play_run(const vorn_engine::NodePtr* nodes, const land_play& play) {
    for (const land_fx& f : play.fx) nodes[f.node]->StartFx(f.fx);
    for (const land_effect& e : play.effects) node_instance_create_at(land_effects, e.node, e.fx);
    if (play.sound) land_sound(play.sound);
}

void land_sequence_update(land_scene& scene, const vorn_engine::NodePtr* nodes, bool& busy, bool& done,
                          const std::vector<land_step>& steps) {
    if (!busy) return;
    const int last = static_cast<int>(steps.size());
    for (int s = 0; s < last; ++s) {
        // The stage is tested before the timer, so a step that is not due leaves the shared timer
        // unpolled.
        if (scene.land_stage != s || !countdown_timer_update(scene.land_lock_timer)) continue;
        const land_step& step = steps[static_cast<size_t>(s)];
        scene.land_stage = s + 1;
        // The step's time is the wait after it, not before it: with steps of 3000 and 3500 ms, the
        // second plays 3000 ms after the first and the feature ends 3500 ms after the second.
        countdown_timer_start(scene.land_lock_timer, step.ms);
        land_play_run(nodes, step.play);
    }
    // With an empty step list the last stage is 0, so the first elapsed timer ends the feature.
    if (scene.land_stage == last && countdown_timer_update(scene.land_lock_timer)) {
        busy = false;
        done = true;
    }
}

void land_nodes_build(vorn_engine::NodePtr* nodes, const char* const* names, int count) {
    for (int n = 0; n < count; ++n) nodes[n] = vorn_engine::GetNodeByName(names[n]);
}

void land_add_pinned(const vorn_engine::NodePtr* nodes, const std::vector<land_pinned>& pinned) {
    for (const land_pinned& p : pinned) depth_draw_queue_add_at_layer(nodes[p.node], p.layer);
}

void land_add_by_y(const vorn_engine::NodePtr* nodes, const std::vector<int>& by_y) {
    for (int n : by_y) depth_draw_queue_add_by_y(nodes[n]);
}

void land_add_by_progress(const vorn_engine::NodePtr* nodes, const std::vector<land_progress_node>& list) {
    // Entries are tested independently: with bounds 5 and 6, level 5 adds both nodes and level 6
    // only the second.
    for (const land_progress_node& p : list)
        if (player_progress.level_common <= p.up_to) depth_draw_queue_add_by_y(nodes[p.node]);
}
