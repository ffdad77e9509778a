// A hero slot's load, node tree, gauge, hover covers, slides, drawing and mouse input.
#include "hero_slot.h"

#include "game_field.h"
#include "game_globals.h"
#include "hero_panel.h"
#include "hit_zones.h"
#include "id_tables.h"
#include "interface_data.h"
#include "key_sets.h"
#include "level_services.h"
#include "level_tables.h"
#include "task_panel.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

const int left_mouse_button = 1;
const int right_mouse_button = 2;

// The pattern must use %1% and no higher number; boost::format throws when the arguments don't
// match the pattern.
std::string numbered(const char* pattern, int number) { return (boost::format(pattern) % number).str(); }
std::string named(const char* pattern, const std::string& name) { return (boost::format(pattern) % name).str(); }

vorn_engine::NodePtr node(const std::string& name) { return vorn_engine::GetNodeByName(name); }

// A node that could not be had is left out of the tree. The root must be set before the first
// call, so build_nodes fetches it first.
void attach(hero_slot& slot, const vorn_engine::NodePtr& child) {
    if (child) slot.root->AddChild(child, false);
}

// A gauge of 10 nodes per rank holds at most 10 chips; a rank needs at least one.
int collect_value(const vorn_engine::StackValue& entry, const std::string& hero, int rank) {
    const vorn_engine::StackValue list = entry.IsTable() ? entry.GetField("collect") : entry;
    const int value = list.IsTable() ? list.GetAt(rank).ToInt() : 0;
    // With 10 steps, 14 becomes 10 and 0 becomes 1. A hero without a table or a list reads as 0,
    // so it also ends up with 1 and a line in the log.
    const int clamped = std::max(1, std::min(hero_gauge_steps, value));
    if (clamped != value)
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("hero [%1%]: collect[%2%] = %3% is outside 1..10; %4% is used") %
                                              hero % rank % value % clamped);
    return clamped;
}

// A missing g_heroes table or hero entry is not fatal: the non-table value is passed on, and the
// fields get 0, false or an empty string, with collect clamped to 1.
void read_hero(hero_slot& slot) {
    const vorn_engine::StackValue table = game_script_table("g_heroes");
    const vorn_engine::StackValue entry = table.IsTable() ? table.GetField(slot.hero) : table;
    for (int r = 1; r <= hero_ranks; ++r) slot.collect[r] = collect_value(entry, slot.hero, r);
    const bool has = entry.IsTable();
    slot.chip = has ? entry.GetField("chip").ToInt() : 0;
    slot.is_ready = has && entry.GetField("is_ready").ToBool();
    slot.ready_cursor = has ? entry.GetField("ready_cursor").ToString() : std::string();
    slot.fire_time = has ? entry.GetField("fire_time").ToInt() : 0;
}

// The prototype is only fetched and stays out of the tree; build_nodes attaches the "empty"
// holder, and for rank_fx the instance too.
void renewed_load(hero_renewed_node& n, const std::string& prototype) {
    n.prototype = node(prototype);
    n.instance = node("empty");
    n.holder = node("empty");
}

// Needs slot.collect from read_hero, which sets how many fill nodes are fetched. The attach order
// is the order in which the root receives its children: back, buttons, ring, fills, spots, face,
// then the effects. Fetching a node and attaching it are separate steps, so a new node needs both.
void build_nodes(hero_slot& slot) {
    const std::string& h = slot.hero;
    slot.root = node("g_hero_main");
    slot.back = node("g_hero_back");
    slot.ring = node("g_hero_ring");
    attach(slot, slot.back);
    slot.button_passive = node(named("g_hero_%1%_but_passive", h));
    slot.button_active = node(named("g_hero_%1%_but_active", h));
    slot.button_down = node(named("g_hero_%1%_but_down", h));
    slot.button_cover = node("g_hero_but_cover");
    slot.face = node(named("g_hero_%1%_face", h));
    for (const vorn_engine::NodePtr& n : {slot.button_passive, slot.button_active, slot.button_cover, slot.button_down})
        attach(slot, n);
    // The passive button is left out, so it alone of the four starts without this effect.
    for (const vorn_engine::NodePtr& n : {slot.button_cover, slot.button_down, slot.button_active}) hero_node_fx(n, "noalpha");
    for (int r = 1; r <= hero_ranks; ++r) {
        slot.spot_passive[r - 1] = node(numbered("g_hero_spot_passive_%1%", r));
        slot.spot_active[r - 1] = node(numbered("g_hero_spot_active_%1%", r));
        hero_node_fx(slot.spot_active[r - 1], "noalpha");
    }
    attach(slot, slot.ring);
    // Ranks count from 1 and the arrays from 0: with collect[2] = 4, g_hero_fill_2_1 to
    // g_hero_fill_2_4 go to fill[1][0] to fill[1][3]. The clamp in collect_value keeps m inside
    // the array; hero_slot_show_fill tests for the entries not filled here.
    for (int r = 1; r <= hero_ranks; ++r)
        for (int m = 1; m <= slot.collect[r]; ++m) {
            vorn_engine::NodePtr& fill = slot.fill[r - 1][m - 1];
            fill = node((boost::format("g_hero_fill_%1%_%2%") % r % m).str());
            attach(slot, fill);
            if (fill) fill->SetVisible(false);
        }
    for (const auto* spots : {&slot.spot_passive, &slot.spot_active})
        for (const vorn_engine::NodePtr& n : *spots) attach(slot, n);
    attach(slot, slot.face);
    slot.flychip = node(named("g_int_hero_flychip_%1%", h));
    for (int r = 1; r <= hero_ranks; ++r) {
        slot.reminder[r - 1] = {node(numbered("g_hero_spot_reminder_%1%", r)), node("empty"), nullptr};
        attach(slot, slot.reminder[r - 1].instance);
    }
    for (int r = 1; r <= hero_ranks; ++r) {
        slot.fire_spot[r - 1] = {node(numbered("g_hero_spot_fire_%1%", r)), node("empty"), nullptr};
        attach(slot, slot.fire_spot[r - 1].instance);
    }
    for (int r = 1; r <= hero_ranks; ++r) {
        renewed_load(slot.rank_fx[r - 1], numbered("g_hero_rank_%1%_fx", r));
        attach(slot, slot.rank_fx[r - 1].holder);
    }
    renewed_load(slot.full_anim, "g_hero_rank_full_anim");
    attach(slot, slot.full_anim.holder);
    renewed_load(slot.rank_done, "g_hero_rank_done");
    attach(slot, slot.rank_done.holder);
    // These instances join the root after the holders of full_anim and rank_done, not beside their
    // own holders.
    for (const hero_renewed_node& n : slot.rank_fx) attach(slot, n.instance);
}

// The six covers, the enabled one (or none) switched on last.
void covers_set(hero_slot& slot, const std::string& on) {
    // The cover to show is itself among those switched off here, so enabling it has to come last.
    // This leaves at most one of the slot's covers on.
    for (const std::string& name : slot.cover_names) cover_manager_enable(hero_panel_covers, "g_heroes", name, false);
    cover_manager_enable(hero_panel_covers, "g_heroes", slot.click_cover, false);
    cover_manager_enable(hero_panel_covers, "g_heroes", slot.notarget_cover, false);
    if (!on.empty()) cover_manager_enable(hero_panel_covers, "g_heroes", on, true);
}

void slide(hero_slot& slot, const char* name, const vorn_engine::LuaVector& from, const vorn_engine::LuaVector& to) {
    if (slot.root) slot.root->StartFxBetween(name, from.x, from.y, to.x, to.y);
}

bool over_slot(const hero_slot& slot) { return cursor_in_zone("g_int", slot.zone, zone_no_origin, zone_no_origin); }

// slot.covered remembers the last state, so the effects, the sound and the timer run once on
// entering and once on leaving, while the hand cursor is set on every call over a charged hero.
void hover(hero_slot& slot) {
    if (over_slot(slot)) {
        if (slot.rank > 0) cursor_set("cursor_hand");
        if (slot.covered) return;
        slot.covered = true;
        // Entering again brings back the rank's cover after a click on an uncharged hero replaced
        // it with the click cover.
        hero_slot_cover_rank(slot);
        if (slot.rank > 0) {
            hero_node_fx(slot.button_cover, "g_int_hero_cover1_app");
            // The reminder timer ends while the cursor is on the slot and starts afresh when it
            // leaves.
            countdown_timer_finish(slot.remind_timer);
            vorn_engine::PlaySoundByName("menu_cover", vorn_engine::kDefaultFade);
        }
    } else if (slot.covered) {
        slot.covered = false;
        if (slot.rank > 0) {
            hero_node_fx(slot.button_cover, "g_int_hero_cover1_dis");
            countdown_timer_restart(slot.remind_timer);
        }
    }
}

void highlights_off(hero_slot& slot) {
    hero_node_fx(slot.button_cover, "noalpha");
    hero_node_fx(slot.button_down, "noalpha");
    slot.pressed = false;
}

// A click counts when both the press and the release happen over the slot. Pressing outside and
// releasing inside leaves pressed false; pressing inside and releasing outside only clears the
// highlights. The press is handled first, so a press and release reported in one frame still make
// a click.
void click(hero_slot& slot) {
    if (slot.click_keys.AnyPressed()) {
        slot.pressed = slot.covered;
        if (slot.covered && slot.rank > 0) hero_node_fx(slot.button_down, "g_int_hero_down_app");
    }
    if (!slot.click_keys.AnyReleased() || !slot.pressed) return;
    if (slot.covered) {
        if (slot.rank > 0) {
            vorn_engine::PlaySoundByName("menu_up", vorn_engine::kDefaultFade);
            hero_slot_use_power(slot);
        } else {
            hero_slot_cover_click(slot);
        }
    }
    highlights_off(slot);
}

}  // namespace

// Null nodes are ignored, so callers can pass a node whose lookup gave nothing.
void hero_node_fx(const vorn_engine::NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}

bool hero_slot_load(hero_slot& slot, int index, const std::string& hero) {
    slot.present = true;
    slot.index = index;
    slot.hero = hero;
    // An absent slot still reports success, and its other fields are left as they were; the panel
    // skips it by present.
    if (hero.empty()) {
        slot.present = false;
        return true;
    }
    slot.hero_number = hero_index(hero);
    slot.rank = 0;
    slot.charge = 0;
    // Must come before build_nodes and hero_slot_show_fill, which both read collect.
    read_hero(slot);
    countdown_timer_finish(slot.firespot_timer);
    countdown_timer_finish(slot.remind_timer);
    slot.hidden = true;
    slot.hide_pos = g_interface_pair(numbered("pos_hide_hero_slot_%1%", index + 1).c_str());
    slot.show_pos = g_interface_pair(numbered("pos_show_hero_slot_%1%", index + 1).c_str());
    slot.zone = numbered("hero_slot_%1%", index + 1);
    slot.covered = false;
    slot.click_keys = key_group({left_mouse_button});
    slot.cancel_keys = key_group({right_mouse_button});
    slot.armed = false;
    slot.running = false;
    for (int r = 0; r <= hero_ranks; ++r) slot.cover_names[r] = hero + numbered("_cover_%1%", r);
    slot.click_cover = hero + "_click";
    slot.notarget_cover = hero + "_click_notarget";
    // All the hero's covers share one zone, so which of them applies depends on the single one
    // covers_set leaves enabled.
    for (const std::string& name : slot.cover_names)
        cover_manager_set_intersect(hero_panel_covers, "g_heroes", name, slot.zone);
    cover_manager_set_intersect(hero_panel_covers, "g_heroes", slot.click_cover, slot.zone);
    cover_manager_set_intersect(hero_panel_covers, "g_heroes", slot.notarget_cover, slot.zone);
    hero_slot_cover_rank(slot);
    build_nodes(slot);
    hero_slot_show_fill(slot);
    slot.flight.fill(false);
    slot.pending = 0;
    hero_node_fx(slot.root, "noalpha");
    slot.fly_sound_lock = false;
    slot.pressed = false;
    return true;
}

// One node is shown per gauge, the one numbered by its count, not every node up to it. With rank
// 1, collect[1] = 5 and charge 3, that is fill[0][4] and fill[1][2].
void hero_slot_show_fill(hero_slot& slot) {
    for (auto& rank : slot.fill)
        for (const vorn_engine::NodePtr& n : rank)
            if (n) n->SetVisible(false);
    auto show = [&](int r, int m) {
        // A charge of 0 shows nothing and must not reach the index m - 1.
        if (m > 0 && m <= hero_gauge_steps && slot.fill[r - 1][m - 1]) slot.fill[r - 1][m - 1]->SetVisible(true);
    };
    for (int r = 1; r <= std::min(slot.rank, hero_ranks); ++r) show(r, slot.collect[r]);
    if (slot.rank < hero_ranks) show(slot.rank + 1, slot.charge);
}

// The clamp keeps the rank inside cover_names, which holds one name for each rank from 0 to
// hero_ranks.
void hero_slot_cover_rank(hero_slot& slot) { covers_set(slot, slot.cover_names[std::min(std::max(slot.rank, 0), hero_ranks)]); }
void hero_slot_cover_none(hero_slot& slot) { covers_set(slot, std::string()); }
void hero_slot_cover_click(hero_slot& slot) { covers_set(slot, slot.click_cover); }
void hero_slot_cover_notarget(hero_slot& slot) { covers_set(slot, slot.notarget_cover); }

void hero_slot_show(hero_slot& slot) {
    // The flag changes when the slide starts, not when it ends.
    slot.hidden = false;
    slide(slot, "g_int_hero_show", slot.hide_pos, slot.show_pos);
}

void hero_slot_hide(hero_slot& slot) {
    slot.hidden = true;
    slide(slot, "g_int_hero_hide", slot.show_pos, slot.hide_pos);
}

void hero_slot_render(hero_slot& slot) { node_render(slot.root); }

void hero_slot_input(hero_slot& slot) {
    // On a blocked frame neither hover nor click runs, so covered and pressed keep their last
    // values.
    if (level_view_mode() || slot.discharging || (board.chest_open_pending && board.chest_opening)) return;
    if (slot.armed) {
        cursor_set(slot.ready_cursor);
        // The right button cancels wherever the cursor is, the left one only over this slot; a
        // left release elsewhere does not cancel here.
        if (slot.cancel_keys.AnyReleased() || (slot.click_keys.AnyReleased() && over_slot(slot)))
            hero_slot_cancel_power(slot);
        // Returning here keeps the release that cancels the power from also counting as a click on
        // the slot.
        return;
    }
    if (slot.running || !level_accepts_input() || tasks_completion_running()) return;
    // Hover goes first because click decides by the covered flag it has just set.
    hover(slot);
    click(slot);
}
