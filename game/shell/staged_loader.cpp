/*
 * Spreads start-up work over frames in two independent ways. One is a progress counter: each call
 * of loading_step does the work listed for the current value, or a short wait, and moves the
 * counter on. The other is a queue of functions, held back during the first frame and emptied at
 * the start of later ones.
 */
#include "staged_loader.h"

#include "sound_registry.h"
#include "tip_manager.h"
#include "trophy_registry.h"

#include "platform.h"
#include "vorn_node_factory.h"
#include "vorn_ps_manager.h"
#include "vorn_resource_manager.h"

#include <array>
#include <deque>

int loading_progress = 0;
vorn_engine::NodePtr rays_node;
vorn_engine::NodePtr rays_light_node;

namespace {

const int progress_step = 5;
const int last_step = 100;
// The steps between the working ones only wait, so the bar moves evenly.
const int idle_step_ms = 10;

void create_rays_nodes() {
    rays_node = vorn_engine::GetNodeByName("rays_01");
    rays_light_node = vorn_engine::GetNodeByName("rays_01_light");
}

void load_tips_and_trophies() {
    tips_load();
    trophies_load();
}

// A working step either calls its function or loads its resource group.
struct loading_work {
    int progress;
    void (*work)();
    const char* group;
};

// Each progress value must be a multiple of 5 from 5 to 100 and appear once: a row at 12 would
// never be reached, and a second row at 30 would be hidden by the first.
const std::array<loading_work, 9> working_steps = {{
    {10, &vorn_engine::LoadParticleTemplates, nullptr},
    {20, &create_rays_nodes, nullptr},
    {30, &sounds_register, nullptr},
    {40, nullptr, "0"},
    {50, nullptr, "1000"},
    {60, nullptr, "1001"},
    {70, nullptr, "1002"},
    {80, nullptr, "1003"},
    {90, &load_tips_and_trophies, nullptr},
}};

std::deque<void (*)()> deferred_work;
bool first_frame_run = false;

void run_step(int progress) {
    for (const loading_work& step : working_steps) {
        if (step.progress != progress) continue;
        if (step.group)
            vorn_engine::LoadResourceGroup(step.group);
        else
            step.work();
        return;
    }
    platform::GetSystem().Sleep(idle_step_ms);
}

}  // namespace

bool loading_step() {
    const int progress = loading_progress;
    if (progress < 0 || progress > last_step || progress % progress_step != 0) return true;
    if (progress > 0) run_step(progress);
    // Goes 0, 5, 10 and so on to 100, then straight to 110, so loading takes 21 calls; the call at
    // 0 does no work.
    loading_progress = progress == last_step ? loading_done : progress + progress_step;
    return true;
}

void defer_past_first_frame(void (*work)()) { deferred_work.push_back(work); }

void deferred_start_step() {
    if (!first_frame_run) {
        first_frame_run = true;
        return;
    }
    // A piece may queue more; those run too.
    while (!deferred_work.empty()) {
        void (*work)() = deferred_work.front();
        // Removed before it is called, because the work may itself change the queue.
        deferred_work.pop_front();
        work();
    }
}

void deferred_start_reset() {
    deferred_work.clear();
    first_frame_run = false;
}

void loader_nodes_release() {
    rays_node.reset();
    rays_light_node.reset();
}
