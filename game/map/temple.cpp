// The temple: building, drawing in its fixed order, the reel temple_commands and the timed upgrades.
#include "temple.h"

#include "player_progress.h"
#include "reel_player.h"
#include "screen_table.h"
#include "call_record.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <algorithm>

// Draws the temple screen and runs its timed upgrades, keeping nodes and timers in temple_state
// and the lasting results in player_progress. A34_Open builds the nodes, A34_Frame advances the
// delayed sounds and the running upgrade, and A34_Render draws everything back to front. A reel's
// command reaches temple_run_event, which looks it up in a table; an upgrade command starts
// effects and a countdown. The upgrade's result is written when its last countdown ends, and the
// reel is resumed after that, or when A34_Close cuts it short, without resuming the reel.
temple_record temple_state;

namespace {

const char* const temple_group = "34";
const int temple_effects_layer = 34, temple_teleport_layer = 35;
const int statue_upgrade_ms = 6000, temple_upgrade_ms = 7000;
// Stages count from 0, so seven stages make this 6 and the teleport stage below 5.
const int temple_last_portal = temple_stages - 1;
// The temple_stage after which the temple upgrade brings the teleport.
const int temple_teleport_stage = temple_last_portal - 1;

// Pillars, flags and statues back to front (by index).
const std::array<int, temple_statues> temple_scene_order = {4, 5, 3, 2, 1, 0};

std::string temple_name_of(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

// The temple_stage reached, bounded by what the temple can temple_draw.
int temple_stage() {
    // A reference, so the bounded value is stored back: a 9 is logged once, becomes 6, and later
    // calls find it in range.
    int& num = player_progress.temple_num;
    if (num < 0 || num > temple_last_portal) {
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("temple stage [%1%] out of range") % num);
        num = std::min(std::max(num, 0), temple_last_portal);
    }
    return num;
}

// The lambda keeps only the pointer, so name must outlive the delay; the callers here pass string
// literals.
void temple_sound_later(const char* name, int delay_ms) {
    temple_state.delayed_calls.Add([name] { vorn_engine::PlaySoundByName(name, vorn_engine::kDefaultFade); },
                                   delay_ms);
}

// Nodes are null before temple_build and after temple_release_nodes; those are skipped.
void temple_draw(const vorn_engine::NodePtr& node) {
    if (node) vorn_engine::UpdateAndRenderNode(node);
}

void temple_render_scene() {
    temple_record& t = temple_state;
    for (int i : temple_scene_order) temple_draw(t.pillars[i]);
    for (int i : temple_scene_order) temple_draw(t.flags[i]);
    for (int i : temple_scene_order) {
        if (player_progress.temple_statue[i] != 0) {
            temple_draw(t.statues_restored[i]);
            continue;
        }
        temple_draw(t.statues_ruined[i]);
        // During its upgrade a statue is drawn twice, the restored one over the ruined one, so
        // that one can fade in while the other fades out. The progress flag is still 0 until the
        // countdown ends.
        if (t.upgrade_running && t.upgrade_kind == upgrade_statue && t.upgrade_index == i) temple_draw(t.statues_restored[i]);
    }
    const int num = temple_stage();
    temple_draw(t.portals[num]);
    // The next portal is drawn over the present one while the upgrade runs, because temple_num
    // moves on only at the end. At the last stage there is no next portal, and the bound keeps the
    // index inside the array.
    if (t.upgrade_running && t.upgrade_kind == upgrade_temple && num < temple_last_portal) temple_draw(t.portals[num + 1]);
    node_instance_list_update(t.effects);
    temple_draw(t.back);
    // The teleport begins to appear in the last phase, while temple_num is still 5. Without this
    // case it would stay unseen until the number becomes 6 and its opening effect would be lost.
    const bool teleport_rising =
        num == temple_teleport_stage && t.upgrade_running && t.upgrade_kind == upgrade_temple && t.upgrade_phase == phase_end;
    if (!player_progress.is_game_win && (num == temple_last_portal || teleport_rising)) temple_draw(t.teleport);
    if (t.select_visible) temple_draw(t.select_marks[num]);
}

// A command may come while the temple is not built (a reel over another screen).
void temple_start_fx(const vorn_engine::NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}

// Effects go to the nodes of all stages and to both forms of each statue, drawn or not, so that a
// later change of stage or statue does not bring up a node that missed a hide or show. The sky,
// back and the effect lists are left out.
void temple_play_all(const char* fx) {
    temple_record& t = temple_state;
    temple_start_fx(t.portal_cover, fx);
    temple_start_fx(t.teleport, fx);
    for (int i = 0; i < temple_stages; ++i) {
        temple_start_fx(t.select_marks[i], fx);
        temple_start_fx(t.portals[i], fx);
    }
    for (int i = 0; i < temple_statues; ++i)
        for (const vorn_engine::NodePtr& node : {t.flags[i], t.pillars[i], t.statues_ruined[i], t.statues_restored[i]})
            temple_start_fx(node, fx);
}

// Sets up the state that A34_Frame then advances. The phase matters to a temple upgrade only; a
// statue upgrade ends with this one countdown.
void temple_begin_upgrade(int kind, int index, int duration_ms) {
    temple_record& t = temple_state;
    t.upgrade_running = true;
    t.upgrade_kind = kind;
    t.upgrade_index = index;
    t.upgrade_phase = phase_portal;
    countdown_timer_start(t.countdown, duration_ms);
}

// Statue s changes look over a 6000 ms countdown, with the sounds at 1000 and 4000 ms inside it.
// The effect is named after the temple's stage, not the statue: at stage 2 it is
// "a34_upgrade_fx_statue_3".
void temple_statue_upgrade(int s) {
    temple_record& t = temple_state;
    temple_begin_upgrade(upgrade_statue, s, statue_upgrade_ms);
    temple_start_fx(t.statues_ruined[s], "a34_statuefx_dis");
    temple_start_fx(t.statues_restored[s], "a34_statuefx_app");
    node_instance_create(t.effects, temple_name_of("a34_upgrade_fx_statue_%1%", temple_stage() + 1), "a34_upgrade_fx_statue", false,
                         false, 0, 0, 0, 0);
    temple_sound_later("statue_upgrade_1", 1000);
    temple_sound_later("statue_upgrade_2", 4000);
}

// The stage decides what changes; s is only recorded. At stage 2, portals[2] fades out, portals[3]
// fades in and the effect is "a34_upgrade_fx_portal_3". At the last stage no portal changes, but
// the effect, the sounds and the countdown still run.
void temple_portal_upgrade(int s) {
    temple_record& t = temple_state;
    temple_begin_upgrade(upgrade_temple, s, temple_upgrade_ms);
    const int num = temple_stage();
    if (num < temple_last_portal) {
        temple_start_fx(t.portals[num], "a34_templefx_dis");
        temple_start_fx(t.portals[num + 1], "a34_templefx_app");
    }
    node_instance_create(t.effects, temple_name_of("a34_upgrade_fx_portal_%1%", num + 1), "a34_upgrade_fx_portal", false,
                         false, 0, 0, 0, 0);
    vorn_engine::PlaySoundByName("temple_upgrade_1", vorn_engine::kDefaultFade);
    temple_sound_later("temple_upgrade_2", 3600);
}

void temple_teleport_effect(const char* name) {
    node_instance_create(temple_state.teleport_effects, name, name, false, false, 0, 0, 0, 0);
}

// Writes what the upgrade changes; the caller decides whether the reel hears of it.
void temple_finish_upgrade() {
    temple_record& t = temple_state;
    t.upgrade_running = false;
    if (t.upgrade_kind == upgrade_statue) {
        player_progress.temple_statue[t.upgrade_index] = 1;
        return;
    }
    // Stage 5 becomes 6, and stage 6 stays 6.
    player_progress.temple_num = std::min(temple_stage() + 1, temple_last_portal);
    temple_start_fx(t.teleport, "a34_teleport_updown");
    temple_start_fx(t.back, "a34_upgrade_back_dis");
}

// Each phase has a countdown of its own, so phase and timer are set together; the old timer has
// already run out.
void temple_enter_phase(int phase, int duration_ms) {
    temple_state.upgrade_phase = phase;
    countdown_timer_start(temple_state.countdown, duration_ms);
}

// Phases reached in this frame are tested again at once, their countdown counting this frame.
void temple_upgrade_step() {
    temple_record& t = temple_state;
    if (t.upgrade_phase == phase_portal && countdown_timer_update(t.countdown)) {
        // Only the step from stage 5 to 6 takes the long way: 7000 + 1500 + 3000 + 2300 = 13800
        // ms. The others take 7000 + 100 = 7100 ms.
        if (temple_stage() == temple_teleport_stage) {
            temple_enter_phase(phase_teleport_start, 1500);
            temple_sound_later("teleport_app", 1300);
        } else {
            temple_enter_phase(phase_end, 100);
        }
    }
    if (t.upgrade_phase == phase_teleport_start && countdown_timer_update(t.countdown)) {
        temple_enter_phase(phase_teleport_main, 3000);
        temple_teleport_effect("a34_teleport_app_start");
    }
    if (t.upgrade_phase == phase_teleport_main && countdown_timer_update(t.countdown)) {
        temple_enter_phase(phase_end, 2300);
        temple_teleport_effect("a34_teleport_app_main");
        temple_teleport_effect("a34_teleport_app_changecover");
        // Starts on entering phase_end, the phase from which temple_render_scene draws the
        // teleport.
        temple_start_fx(t.teleport, "a34_teleport_app");
    }
    if (t.upgrade_phase == phase_end && countdown_timer_update(t.countdown)) {
        temple_finish_upgrade();
        // Comes after temple_finish_upgrade, so the reel goes on with the new stage already
        // stored.
        reel_resume();
    }
}

// Node names count from 1 and the arrays from 0, so portals[0] is "a34_a1_portal". The back is a
// plain "empty" node until the power_node command puts the real one in its place.
void temple_build() {
    temple_record& t = temple_state;
    t.sky = vorn_engine::GetNodeByName("sky_main");
    t.portal_cover = vorn_engine::GetNodeByName("a34_c_portal_cover");
    t.teleport = vorn_engine::GetNodeByName("a34_teleport");
    t.back = vorn_engine::GetNodeByName("empty");
    for (int n = 1; n <= temple_stages; ++n) {
        t.select_marks[n - 1] = vorn_engine::GetNodeByName(temple_name_of("a34_select_%1%", n));
        t.portals[n - 1] = vorn_engine::GetNodeByName(temple_name_of("a34_a%1%_portal", n));
    }
    for (int n = 1; n <= temple_statues; ++n) {
        t.pillars[n - 1] = vorn_engine::GetNodeByName(temple_name_of("a34_c_pillar_%1%", n));
        t.flags[n - 1] = vorn_engine::GetNodeByName(temple_name_of("a34_c_flag_%1%", n));
        t.statues_ruined[n - 1] = vorn_engine::GetNodeByName(temple_name_of("a34_sta%1%", n));
        t.statues_restored[n - 1] = vorn_engine::GetNodeByName(temple_name_of("a34_stb%1%", n));
    }
}

// Both upgrade commands share the bound of six, the number of statues. A refused command starts no
// countdown that could resume the reel later, so the reel is resumed here.
bool temple_num_valid(const char* command, int num) {
    if (num >= 0 && num < temple_statues) return true;
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("temple [%1%] with num [%2%] ignored") % command % num);
    reel_resume();
    return false;
}

// Replaces the present stage's mark with a newly fetched node, besides making it visible.
void temple_show_select() {
    temple_state.select_visible = true;
    const int num = temple_stage();
    temple_state.select_marks[num] = vorn_engine::GetNodeByName(temple_name_of("a34_select_%1%", num + 1));
}

// The handlers are lambdas without captures, which convert to plain function pointers; those that
// need no number ignore it.
struct temple_command {
    const char* name;
    void (*run)(int num);
};
// The array's size must match its rows: a spare entry would have a null name, which
// temple_run_event would compare with a std::string.
const std::array<temple_command, 9> temple_commands = {{
    {"hide", [](int) { temple_play_all("a34_hide"); }},
    {"show", [](int) { temple_play_all("a34_show"); }},
    {"hide_fast", [](int) { temple_play_all("a34_hide_fast"); }},
    {"show_fast", [](int) { temple_play_all("a34_show_fast"); }},
    {"hide_select", [](int) { temple_state.select_visible = false; }},
    {"show_select", [](int) { temple_show_select(); }},
    {"power_node", [](int) { temple_state.back = vorn_engine::GetNodeByName("a34_upgrade_back"); }},
    {"statue_upgrade", [](int num) {
         if (temple_num_valid("statue_upgrade", num)) temple_statue_upgrade(num);
     }},
    {"temple_upgrade", [](int num) {
         if (temple_num_valid("temple_upgrade", num)) temple_portal_upgrade(num);
     }},
}};

}  // namespace

void A34_Open() {
    call_record("A34_Open");
    screen_open(screen_temple);
    temple_state.select_visible = true;
    node_instance_list_reset(temple_state.effects, temple_effects_layer);
    node_instance_list_reset(temple_state.teleport_effects, temple_teleport_layer);
    // A34_Close leaves the delayed sounds queued, so those of an upgrade it cut short are dropped
    // here.
    temple_state.delayed_calls.Clear();
    temple_build();
}

// The temple takes no input; the menu over it does.
void A34_Input() {}

void A34_Frame() {
    temple_record& t = temple_state;
    // Runs before the check for an upgrade, so queued sounds still play when none is running.
    t.delayed_calls.Update(vorn_engine::GetTimerDelta());
    if (!t.upgrade_running) return;
    if (t.upgrade_kind == upgrade_temple) {
        temple_upgrade_step();
        return;
    }
    if (countdown_timer_update(t.countdown)) {
        temple_finish_upgrade();
        reel_resume();
    }
}

// The portal cover lies over the whole scene, and the teleport's effects over the cover; for that
// reason they have a list apart from the other effects.
void A34_Render() {
    temple_draw(temple_state.sky);
    temple_render_scene();
    temple_draw(temple_state.portal_cover);
    node_instance_list_update(temple_state.teleport_effects);
}

void A34_Close() {
    call_record("A34_Close");
    // Must come before the unloading below, since finishing a temple upgrade still starts effects
    // on the teleport and back nodes.
    if (temple_state.upgrade_running) temple_finish_upgrade();
    node_instance_remove_all(temple_state.effects);
    node_instance_remove_all(temple_state.teleport_effects);
    vorn_engine::UnloadResourceGroup(temple_group);
    vorn_engine::ClearScene();
    screen_close(screen_temple);
}

void temple_run_event(const std::string& command, int num) {
    call_record("temple_run_event");
    for (const temple_command& e : temple_commands)
        if (command == e.name) {
            e.run(num);
            return;
        }
}

// Afterwards temple_draw and temple_start_fx skip the null nodes. The two effect lists are not
// touched here; A34_Close empties them.
void temple_release_nodes() {
    temple_record& t = temple_state;
    t.sky = t.portal_cover = t.teleport = t.back = nullptr;
    t.select_marks.fill(nullptr);
    t.portals.fill(nullptr);
    t.pillars.fill(nullptr);
    t.flags.fill(nullptr);
    t.statues_ruined.fill(nullptr);
    t.statues_restored.fill(nullptr);
}
