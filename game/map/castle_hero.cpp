// The hero panels of screen 18: a phase machine per panel (delay, coming, waiting, leave,
// leaving), the upgrade choice in between for "upgrade", and the upgrade's end.
#include "castle_hero.h"

#include "castle_map.h"
#include "game_settings.h"
#include "key_sets.h"
#include "menu_blocks.h"
#include "player_progress.h"
#include "question_dialog.h"
#include "castle_screen.h"
#include "upgrade_choice.h"
#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cstring>

castle_hero_state castle_hero;

namespace {

// Per kind: the hero, its appear and leave effects, the window and the phase times.
struct hero_kind {
    const char* kind;
    const char* hero;
    const char* appear;
    const char* leave;
    const char* window_back;
    const char* window_content;
    int delay_ms;
    int coming_ms;
    int leaving_ms;
};
// The first entry is also the fallback for an unknown kind. The "upgrade" entry has no window of
// its own: come, go and the drawing all test upgrading() before they use window_back.
const hero_kind kinds[] = {
    {"first", "a18_heromode_germes", "a18_heromode_germes_app", "a18_heromode_germes_dis",
     "a18_heromode_win_first_back", "a18_heromode_win_first_data", 100, 4500, 3000},
    {"start", "a18_heromode_gefest", "a18_heromode_gefest_app", "a18_heromode_gefest_dis",
     "a18_heromode_win_first_back", "a18_heromode_win_start_data", 1200, 4500, 3000},
    {"upgrade", "a18_heromode_gefest", "a18_heromode_gefest_app", "a18_heromode_gefest_dis", "empty", "empty", 100,
     3000, 2000},
};

// Null before the first A18_HeroModeOpen and after castle_hero_release. upgrading() reads through
// it, so the frame, input and render functions may run only while castle_hero.shown is set, as
// castle_map.cpp sees to.
const hero_kind* current = nullptr;
vorn_engine::NodePtr cloud, hero, window_back, window_content;

bool upgrading() { return std::strcmp(current->kind, "upgrade") == 0; }

void effect(const char* node) { node_instance_create_at(a18_effects, node, "a18_heromode_gefest_fx"); }

void come() {
    castle_hero.phase = hero_coming;
    countdown_timer_start(castle_hero.timer, current->coming_ms);
    hero->StartFx("a6_hero_app");
    effect(current->appear);
    vorn_engine::PlaySoundByName("hero_app", vorn_engine::kDefaultFade);
    cloud->StartFx("a18_heromode_cloud_app");
    if (!upgrading()) window_back->StartFx("a18_heromode_win_app");
}

void go() {
    castle_hero.phase = hero_leaving;
    countdown_timer_start(castle_hero.timer, current->leaving_ms);
    // Dropped here so that the choice is no longer drawn while the hero leaves.
    castle_hero.choice_up = false;
    hero->StartFx("a6_hero_dis");
    effect(current->leave);
    vorn_engine::PlaySoundByName("hero_dis", vorn_engine::kDefaultFade);
    cloud->StartFx("a18_heromode_cloud_dis");
    if (!upgrading()) window_back->StartFx("a18_heromode_win_dis");
}

// Ends both greetings: the panels slide in, and while extra_num is 0 the same question follows
// that open_kind_zero asks when no hero appears.
void greeting_done() {
    A18_Show(true);
    if (player_progress.extra_num == 0) A11_Open(qk_extraforb, 0);
}

// Hands the input from the map to the castle before any check, so a refused slot or an empty part
// also ends in the castle view.
void upgrade_done() {
    castle_hero_state& h = castle_hero;
    player_progress_record& p = player_progress;
    a18_blocked = true;
    castle_input_locked = false;
    castle_mouse_remember();
    // A slot past the castle's cap is refused: nothing is stored or built.
    const int cap = std::min(game_settings.castle_max_upgrades, castle_part_count);
    if (h.upgrade < 0 || h.upgrade >= cap) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("castle upgrade slot [%1%] is out of range") % h.upgrade);
        return;
    }
    // The choice found no part to offer: the hero leaves with nothing.
    if (h.part.empty()) return;
    p.castle_name[static_cast<size_t>(h.upgrade)] = h.part;
    // Only an upgrade opened from the map raises the count; otherwise just the part in the slot
    // changes. castle_build_step still gets the slot from h.upgrade, not the raised count.
    if (h.from_map) p.castle_upgrade = std::min(p.castle_upgrade + 1, game_settings.castle_max_upgrades);
    castle_build_step(h.from_map, h.upgrade);
}

}  // namespace

void A18_HeroModeOpen(const std::string& kind, bool from_map, int upgrade) {
    castle_hero_state& h = castle_hero;
    current = &kinds[0];
    for (const hero_kind& k : kinds)
        if (kind == k.kind) current = &k;
    h.shown = true;
    h.kind = current->kind;
    h.phase = hero_delay;
    countdown_timer_start(h.timer, current->delay_ms);
    cloud = vorn_engine::GetNodeByName("a18_heromode_cloud");
    hero = vorn_engine::GetNodeByName(current->hero);
    window_back = vorn_engine::GetNodeByName(current->window_back);
    window_content = vorn_engine::GetNodeByName(current->window_content);
    if (upgrading()) {
        h.from_map = from_map;
        // From the map the slot is the one after those already counted, and the argument is
        // ignored: with 3 upgrades done, slot 3 is next.
        h.upgrade = from_map ? player_progress.castle_upgrade : upgrade;
        if (from_map) {
            cover_manager_hide_all(a18_covers);
            A18_Hide();
        }
        // Stays set through the whole visit of the hero; upgrade_done clears it.
        castle_input_locked = true;
    } else {
        window_back->AddChild(window_content);
    }
    hero->StartFx("noalpha");
    cloud->StartFx("noalpha");
}

// Moves on by one phase a frame at most. hero_waiting has no case here: A18_HeroModeInput or
// A18_HeroModePartChosen ends it by setting hero_leave, which the next frame turns into go().
void A18_HeroModeFrame() {
    castle_hero_state& h = castle_hero;
    switch (h.phase) {
        case hero_delay:
            if (countdown_timer_update(h.timer)) come();
            break;
        case hero_coming:
            if (!countdown_timer_update(h.timer)) break;
            // Must be set before upgrade_select_open: an answer given inside that call sets
            // hero_leave, and setting the phase afterwards would overwrite it and leave the hero
            // waiting.
            h.phase = hero_waiting;
            if (!upgrading()) break;
            upgrade_select_open(h.from_map, h.upgrade);
            // The choice may have answered already: its flag is up only while it waits.
            h.choice_up = h.phase == hero_waiting;
            break;
        case hero_leave: go(); break;
        case hero_leaving:
            if (!countdown_timer_update(h.timer)) break;
            // From here on A18_Frame and A18_Input run the map's own steps again.
            h.shown = false;
            upgrading() ? upgrade_done() : greeting_done();
            break;
        default: break;
    }
}

// A greeting ends by click or cancel, but only once the hero has fully come. An upgrade ends only
// through A18_HeroModePartChosen.
void A18_HeroModeInput() {
    if (upgrading() || castle_hero.phase != hero_waiting) return;
    if (keys_click.AnyReleased() || keys_cancel.AnyReleased()) castle_hero.phase = hero_leave;
}

// Nothing is drawn during the delay. The window or the choice goes first, so the hero and the
// cloud are drawn over it.
void A18_HeroModeRender() {
    if (castle_hero.phase < hero_coming) return;
    if (!upgrading()) vorn_engine::UpdateAndRenderNode(window_back);
    if (upgrading() && castle_hero.choice_up) upgrade_choice_render();
    vorn_engine::UpdateAndRenderNode(hero);
    vorn_engine::UpdateAndRenderNode(cloud);
}

// An empty part makes upgrade_done return without storing or building.
void A18_HeroModePartChosen(const std::string& part) {
    castle_hero.part = part;
    castle_hero.phase = hero_leave;
}

// The 0 has no effect, as a call from the map takes its slot from castle_upgrade.
void A18_BuildClick() { A18_HeroModeOpen("upgrade", true, 0); }

// Leaves current and the nodes alone; the next A18_HeroModeOpen replaces them.
void castle_hero_reset() {
    castle_hero = castle_hero_state();
}

void castle_hero_release() {
    castle_hero = castle_hero_state();
    current = nullptr;
    cloud = hero = window_back = window_content = nullptr;
}
