/*
 * Keeps at most one screen change under way, with its phase held in screen_transition: idle, start
 * phase (active) or end phase (ending). start_transition looks the kind up and puts up its first
 * effect node. update_transition adds up frame time and, once that effect has run out, has
 * switch_screens run the kind's on_switch, then finish returns to idle. transition_draw is what
 * advances the effect, so without it a phase with a running effect ends only by its time limit.
 */
#include "transitions.h"

#include "transition_kinds.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

screen_transition_record screen_transition;

namespace {

const int quit_music_fade_ms = 1000;

// Frame time spent in the current phase.
float phase_time = 0;

// The time limit counts from here, so the start and the end effect get ten seconds each.
void put_up(const char* node_name) {
    screen_transition.effect_node = vorn_engine::GetNodeByName(node_name);
    phase_time = 0;
}

// With active off the end node is on screen, except for effects without one, whose start node then
// serves as the end effect.
const char* current_node_name(const transition_kind_entry& entry) {
    const char* end_node = transition_end_node(entry.effect);
    return screen_transition.active || !end_node ? transition_start_node(entry.effect) : end_node;
}

// A node without an fx (no NODES entry) has nothing to wait for; an fx that never ends
// would keep the screen covered and the input blocked, so the phase has a time limit.
bool phase_over(const transition_kind_entry& entry) {
    const vorn_engine::NodePtr& node = screen_transition.effect_node;
    if (!node || !node->GetFx() || node->GetFx()->IsFinished()) return true;
    if (phase_time < transition_phase_limit_s) return false;
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("transition effect [%1%] still running after %2% s, ended") %
                                            current_node_name(entry) % transition_phase_limit_s);
    return true;
}

void switch_screens(const transition_kind_entry& entry) {
    screen_transition.active = false;
    // Set before on_switch runs, so a start_transition called from inside the switch finds a
    // transition busy and is dropped.
    screen_transition.ending = true;
    if (const char* end_node = transition_end_node(entry.effect)) put_up(end_node);
    if (entry.on_switch) entry.on_switch();
    if (entry.end_sound) vorn_engine::PlaySoundByName("trans_cloud_end", vorn_engine::kDefaultFade);
}

void finish(const transition_kind_entry& entry) {
    screen_transition.active = false;
    screen_transition.ending = false;
    if (entry.menu_music_at_end) vorn_engine::PlayMusic("music_menu", vorn_engine::kDefaultFade, vorn_engine::kDefaultFade);
}

}  // namespace

bool transition_reset() {
    screen_transition.active = false;
    screen_transition.ending = false;
    phase_time = 0;
    return true;
}

bool transition_busy() { return screen_transition.active || screen_transition.ending; }

bool transition_active() { return screen_transition.active; }

int transition_kind() { return transition_busy() ? screen_transition.kind : -1; }

void start_transition(int kind) {
    if (transition_busy()) return;
    const transition_kind_entry* entry = find_transition_kind(kind);
    if (!entry) {
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("transition kind %1% unknown, not started") % kind);
        return;
    }
    screen_transition.active = true;
    screen_transition.ending = false;
    screen_transition.kind = kind;
    if (entry->on_start) entry->on_start();
    if (entry->effect == transition_effect::fade_out) {
        // update_transition now skips switch_screens, so an on_switch given to a fade_out kind
        // would not run.
        screen_transition.active = false;
        screen_transition.ending = true;
    }
    if (entry->effect == transition_effect::fade_in_quit) vorn_engine::StopMusic(quit_music_fade_ms);
    put_up(transition_start_node(entry->effect));
    if (entry->start_sound) vorn_engine::PlaySoundByName("trans_cloud_start", vorn_engine::kDefaultFade);
}

void update_transition() {
    if (!transition_busy()) return;
    // Not null: start_transition stores a kind only after finding its entry.
    const transition_kind_entry& entry = *find_transition_kind(screen_transition.kind);
    phase_time += vorn_engine::GetTimerDelta();
    if (screen_transition.active && phase_over(entry)) {
        switch_screens(entry);
        // Kept as the end effect, the start node has already run out.
        if (!transition_end_node(entry.effect)) {
            finish(entry);
            return;
        }
    }
    // Also reached in the frame of the switch, so an end node without an fx finishes the
    // transition at once.
    if (screen_transition.ending && phase_over(entry)) finish(entry);
}

void transition_draw() {
    if (transition_busy() && screen_transition.effect_node)
        vorn_engine::UpdateAndRenderNode(screen_transition.effect_node);
}

// If this happens during a phase, the null node counts as run out and the next update_transition
// ends that phase.
void transition_release_node() { screen_transition.effect_node.reset(); }
