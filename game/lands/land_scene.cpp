// The build, feature events, completion polls, sequences and drawing rules that every land
// shares, and the lands' sounds.
#include "land_scene.h"

#include "depth_draw_queue.h"
#include "game_globals.h"
#include "land_layer.h"
#include "player_progress.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

namespace {

// Time given to the shared timer by every event, until a feature with a time of its own replaces
// it.
const int head_ms = 1;

void play(const std::string& name) { vorn_engine::PlaySoundByName(name, vorn_engine::kDefaultFade); }

const vorn_engine::NodePtr& node_of(const land_scene& scene, int n) { return scene.nodes[static_cast<size_t>(n)]; }

// The meaning of arg depends on the rule: a feature index for the done and busy rules, a level
// bound for up_to and above. Only the flag rules index with it, so a bound may exceed the number
// of features.
bool holds(const land_scene& scene, const land_draw& d) {
    const size_t k = static_cast<size_t>(d.arg);
    switch (d.when) {
    case land_when::always: return true;
    case land_when::not_done: return !scene.done[k];
    case land_when::done: return scene.done[k];
    case land_when::done_or_busy: return scene.done[k] || scene.busy[k];
    case land_when::busy_not_done: return scene.busy[k] && !scene.done[k];
    // up_to and above with the same bound exclude each other: with 12, level 12 still draws the
    // up_to node and level 13 the other.
    case land_when::up_to: return player_progress.level_common <= d.arg;
    case land_when::above: return player_progress.level_common > d.arg;
    }
    return false;
}

// A sequence's steps tested in turn within one frame: the step just reached polls its fresh timer
// at once; the poll in the last step ends the feature.
void run_sequence(land_scene& scene, int feature, const std::vector<land_step>& steps) {
    const size_t k = static_cast<size_t>(feature);
    // One pass more than there are steps, since the wait after the last step needs a poll of its
    // own.
    for (size_t s = 0; s <= steps.size(); ++s) {
        // A feature that is not busy must leave the stage and timer alone, because the land's
        // other features share them.
        if (!scene.busy[k]) return;
        if (scene.land_stage != static_cast<int>(s) || !countdown_timer_update(scene.land_lock_timer)) continue;
        if (s == steps.size()) {
            scene.busy[k] = false;
            scene.done[k] = true;
            return;
        }
        scene.land_stage = static_cast<int>(s) + 1;
        // Times add up along the sequence: a head of 2400 ms with steps of 1700, 100 and 1000 ms
        // is done about 5200 ms after its event.
        countdown_timer_start(scene.land_lock_timer, steps[s].ms);
        land_scene_play(scene, steps[s].play);
    }
}

}  // namespace

void land_scene_build(land_scene& scene, const std::vector<std::string>& node_names, int feature_count) {
    const size_t count = static_cast<size_t>(feature_count);
    scene.busy.assign(count, false);
    scene.done.assign(count, false);
    // Only the value 1 counts as done. A feature that stores a state or place can also hold 1,
    // which is why land_f6_build clears the warriors' flag afterwards.
    for (size_t k = 0; k < count && k < land_features.size(); ++k) scene.done[k] = land_features[k] == 1;
    scene.nodes.resize(node_names.size());
    // Nodes are later found by position, so the names must stand in the same order as the land's
    // node enum.
    for (size_t n = 0; n < node_names.size(); ++n) scene.nodes[n] = vorn_engine::GetNodeByName(node_names[n]);
}

// Pads the number to two digits: "f6_bush_" with 5 gives "f6_bush_01" to "f6_bush_05".
void land_names_series(std::vector<std::string>& names, const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) names.push_back((boost::format("%1%%2$02d") % prefix % i).str());
}

// No padding here, and the suffix follows the number: "f7_ihel_gold_" with "_shine" starts at
// "f7_ihel_gold_1_shine".
void land_names_numbered(std::vector<std::string>& names, const std::string& prefix, int count,
                         const std::string& suffix) {
    for (int i = 1; i <= count; ++i) names.push_back((boost::format("%1%%2%%3%") % prefix % i % suffix).str());
}

// Returns true only if the feature became busy and its play was started, so a caller can add fx of
// its own, as land_f6 does for the warriors. Stage and timer are reset even when it returns false.
bool land_scene_event(land_scene& scene, const std::vector<land_feature>& features, int index) {
    scene.land_stage = 0;
    countdown_timer_start(scene.land_lock_timer, head_ms);
    if (index < 0 || static_cast<size_t>(index) >= features.size()) return false;
    const land_feature& f = features[static_cast<size_t>(index)];
    if (f.ms <= 0) return false;
    scene.busy[static_cast<size_t>(index)] = true;
    countdown_timer_start(scene.land_lock_timer, f.ms);
    land_scene_play(scene, f.play);
    return true;
}

void land_scene_play(land_scene& scene, const land_play& p) {
    // The fx run before the slots are refilled, so an fx on a slot's index reaches the node held
    // there until now.
    for (const land_fx& f : p.fx) node_of(scene, f.node)->StartFx(f.fx);
    for (const land_slot& s : p.slots) {
        vorn_engine::NodePtr& slot = scene.nodes[static_cast<size_t>(s.slot)];
        // The slot is a reference into the scene's nodes, so from here on drawing that index shows
        // the new node.
        slot = vorn_engine::GetNodeByName(s.node);
        if (s.fx) slot->StartFx(s.fx);
    }
    for (const land_effect& e : p.effects) node_instance_create_at(land_effects, e.node, e.fx);
    if (!p.sound) return;
    switch (p.sound_on) {
    case land_sound_on::now: land_sound(p.sound); break;
    case land_sound_on::game_later: land_sound_later(p.sound, p.sound_delay_ms); break;
    case land_sound_on::layer_later:
        // The name is copied into a string because the call runs later, when the play data need
        // not be consulted again.
        land_delayed_calls.Add(boost::bind(&play, std::string(p.sound)), p.sound_delay_ms);
        break;
    }
}

// True once per event, since busy is cleared with it. It applies to features without steps, which
// stay in stage 0 for their whole time.
bool land_feature_poll(land_scene& scene, int feature) {
    const size_t k = static_cast<size_t>(feature);
    if (!scene.busy[k] || scene.land_stage != 0 || !countdown_timer_update(scene.land_lock_timer)) return false;
    scene.busy[k] = false;
    return true;
}

void land_scene_update(land_scene& scene, const std::vector<land_feature>& features, void (*moved)(int feature)) {
    for (size_t k = 0; k < features.size() && k < scene.busy.size(); ++k) {
        const land_feature& f = features[k];
        const int feature = static_cast<int>(k);
        if (!f.steps.empty()) {
            run_sequence(scene, feature, f.steps);
            continue;
        }
        if (!land_feature_poll(scene, feature)) continue;
        // A position feature never gets its done flag here; moved, which may be null, tells the
        // land that the change has ended.
        if (!f.position)
            scene.done[k] = true;
        else if (moved)
            moved(feature);
    }
}

void land_scene_draw(const land_scene& scene, const std::vector<land_draw>& table) {
    for (const land_draw& d : table)
        if (holds(scene, d)) land_scene_add(scene, d.node, d.layer);
}

void land_scene_add(const land_scene& scene, int node, int layer) {
    if (layer == land_by_y)
        depth_draw_queue_add_by_y(node_of(scene, node));
    else
        depth_draw_queue_add_at_layer(node_of(scene, node), layer);
}

void land_sound(const std::string& name) { play(name); }

void land_sound_later(const std::string& name, int delay_ms) {
    game_delayed_calls.Add(boost::bind(&play, name), delay_ms);
}

// Drops the node pointers but keeps the flags, so the nodes must be built again before anything is
// drawn or played.
void land_scene_release(land_scene& scene) { scene.nodes.clear(); }
