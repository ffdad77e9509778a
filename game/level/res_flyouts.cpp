// The resources panel's fly-outs: collect_effects and the score texts, the gold and part
// flights, the gold counting and a weapon level's hidden cells with their eye hints.
#include "res_flyouts.h"

#include "battle_monster.h"
#include "game_field.h"
#include "geometry_2d.h"
#include "interface_data.h"
#include "level_interface.h"
#include "level_services.h"
#include "level_state.h"
#include "level_stats.h"
#include "level_tables.h"
#include "menu_panel.h"
#include "node_instances.h"
#include "player_progress.h"
#include "random_range.h"
#include "res_panel.h"
#include "call_record.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_timer.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <algorithm>

// The slots in here carry each flight from launch to landing; res_flyouts_update moves them on,
// and res_flyouts_load empties them.
res_flyouts_record res_flyouts;

namespace {

using vorn_engine::NodePtr;

const int gold_task_event = 14;
const int part_found_event = 17;
// A flight's fx runs at its speed factor for this long, i.e. its whole life.
const float fly_speed_ms = 100000;
// The hint sounds after a feather, ms.
const int eye_sound_delays_ms[] = {1000, 2500, 4000, 5500, 7000};
// The falling coin's animations are numbered 0..7.
const int coin_fall_animations = 8;

std::string fly_named(const char* pattern, int value) { return (boost::format(pattern) % value).str(); }

// Levels in which gems yield parts instead of gold. Battle and weapon levels are handled before
// this is asked in collect_effects.
bool parts_mode() { return castle_level_flag || level_mode_is({"crash", "object"}); }

// The patterns come from data. A missing or surplus placeholder is tolerated, so a text without
// %1% is shown unchanged; a malformed pattern throws, is logged and is shown raw instead of
// stopping the game.
std::string formatted(const std::string& pattern, int amount) {
    try {
        boost::format text(pattern);
        text.exceptions(boost::io::all_error_bits ^ (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
        return (text % amount).str();
    } catch (const boost::io::format_error&) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("resources panel: text [%1%] can't be formatted") % pattern);
        return pattern;
    }
}

// The instance's flight runs at the speed that fits its length.
void set_speed(int id, float from_x, float from_y, float to_x, float to_y) {
    const int slot = node_instance_find(overlay_instances, id);
    // An instance that is no longer in the table, or was not created, has no node whose speed
    // could be set.
    if (slot < 0) return;
    const NodePtr& node = overlay_instances.nodes[slot];
    if (node && node->GetFx())
        node->GetFx()->SetPause(fly_speed_ms, res_fly_speed(static_cast<float>(point_distance(from_x, from_y, to_x, to_y))));
}

// Starts a node on its way to the gold counter at a speed fitted to the distance. The caller keeps
// the returned id, since the gold counts as landed once that instance is gone.
int fly_to_gold(const char* node, const char* animation, float x, float y) {
    const vorn_engine::LuaVector& t = res_panel.gold_target;
    const int id = node_instance_create_at_ex2(overlay_instances, node, animation, x, y, t.x, t.y);
    set_speed(id, x, y, t.x, t.y);
    return id;
}

// The floating text of kinds 0-2: a chest's sits at its offset after a sparkle.
void prize_text_show(int kind, const std::string& text, float x, float y) {
    res_panel_record& p = res_panel;
    if (!p.prize_text) return;
    // One text node serves all prizes: it is rewritten first and cloned at the end, so the order
    // matters for the clone to show this prize's text.
    p.prize_text->SetTextUtf8(text);
    const char* animation = kind == 1 ? "g_int_score_add_task" : "g_int_score_add_monolith";
    if (kind == collect_chest_gold) {
        // The offset is applied before the sparkle is created, so sparkle and text share the moved
        // point.
        x += g_interface_int("dpos_chest_prize_text", 1);
        y += g_interface_int("dpos_chest_prize_text", 2);
        node_instance_create(overlay_instances, "sunduk_prize_effect1", "", true, true, x, y, 0, 0);
        animation = "g_int_score_add_box";
    }
    node_instance_clone_at_ex(overlay_instances, p.prize_text, animation, x, y, 0, 0);
}

// Kind 1 is a task and the chest kind a box; any other kind falls through to the monolith text.
// coins_text_of chooses in the same way for score.
const std::string& gold_text_of(int kind) {
    const res_panel_record& p = res_panel;
    return kind == 1 ? p.gold_task_text : kind == collect_chest_gold ? p.gold_box_text : p.gold_monolith_text;
}

const std::string& coins_text_of(int kind) {
    const res_panel_record& p = res_panel;
    return kind == 1 ? p.coins_task_text : kind == collect_chest_gold ? p.coins_box_text : p.coins_monolith_text;
}

void fly_sound(const char* sound) { interface_sound(sound); }

void weapon_tile(float x, float y, int column, int row) {
    fly_sound("g_etile_expl");
    node_instance_create(panel_instances, "g_etile_expl", "", true, true, x, y, 0, 0);
    res_flyouts_record& f = res_flyouts;
    // Looks for a part still hidden under this very cell. The index in the hidden list is also the
    // part's number, which tells res_panel_special_fly where it must land.
    for (int i = 0; i < f.hidden_count; ++i) {
        hidden_cell& h = f.hidden[i];
        if (!h.present || h.column != column || h.row != row) continue;
        task_progress_event(part_found_event, 1, 0);
        // Cleared before the flight starts, so the part cannot be found twice, and hints_update
        // takes down the eye above it.
        h.present = false;
        res_panel_special_fly(i, x, y);
        return;
    }
}

// A feather shows an eye over every part still hidden.
void weapon_hints(float x, float y) {
    res_flyouts_record& f = res_flyouts;
    for (int i = 0; i < f.hidden_count; ++i) {
        hidden_cell& h = f.hidden[i];
        if (!h.present) continue;
        // An eye left from an earlier feather is removed first; otherwise its id would be
        // overwritten and two eyes would stand on one cell.
        if (h.hint_shown) node_instance_remove(overlay_instances, h.hint_id);
        const field_cell& c = board.cell(h.column, h.row);
        h.hint_id = node_instance_create_at_ex(overlay_instances, "g_eye_show", "eye_show", static_cast<float>(c.x),
                                               static_cast<float>(c.y));
        h.hint_shown = true;
    }
    node_instance_create_at_ex(overlay_instances, "g_sign_dis_move_up", "eye_dis", x, y);
    fly_sound("g_eye");
    // The calls are only queued here; res_flyouts_update plays them when their delay has passed.
    for (int delay : eye_sound_delays_ms)
        f.delayed_calls.Add(boost::bind(&interface_sound, std::string("g_eye_2")), delay);
}

// Returns null when every slot is in use, which callers must check.
gold_fly_slot* free_gold_slot() {
    for (gold_fly_slot& s : res_flyouts.gold)
        if (!s.in_use) return &s;
    return nullptr;
}

// Kinds 4, 5, 7 and 8 of a gold level: the data's worth flies into the counter.
void gold_flight(int kind, float x, float y, int extra) {
    gold_fly_slot* slot = free_gold_slot();
    if (!slot) return;
    *slot = gold_fly_slot();
    slot->in_use = true;
    slot->kind = kind;
    const vorn_engine::LuaVector& t = res_panel.gold_target;
    if (kind == collect_tile) {
        slot->amount = g_interface_int("gold_tile");
        slot->clone_id = fly_to_gold("g_int_gold_add_tile", "g_int_gold_add_tile", x, y);
        fly_sound("g_tile_collect");
    } else if (kind == collect_gem) {
        // A gem flies in two phases: first the node itself plays its start fx and is drawn by
        // res_flyouts_render, then gold_slots_update sends a clone to the counter. The other kinds
        // fly as an instance from the start. An extra of 2 picks g_int_gold_add_gem_02.
        slot->amount = g_interface_int("gold_gem");
        slot->node = vorn_engine::GetNodeByName(fly_named("g_int_gold_add_gem_0%1%", extra));
        if (slot->node) slot->node->StartFxBetween("g_int_gold_add_gem_gf_start", x, y, t.x, t.y);
        fly_sound("g_gem_collect");
    } else if (kind == collect_bundle) {
        slot->amount = g_interface_int("gold_bunch");
        slot->clone_id = fly_to_gold("g_int_gold_add_bunch", "g_int_gold_add_gf", x, y);
    } else {
        slot->amount = g_interface_int("gold_phoenix");
        slot->clone_id = fly_to_gold("g_int_gold_add_phoenix", "g_int_gold_add_phoenix_gf", x, y);
        fly_sound("g_phoenix_collect");
    }
    // The statistics take the gold at launch, while the panel and the player's total get it only
    // after landing, through gold_pending and gold_counting_update.
    level_stats_gold_add(slot->amount);
}

// The amount goes to gold_pending rather than straight to the totals, so the counter runs up in
// steps.
void gold_arrived(gold_fly_slot& s) {
    res_panel_record& p = res_panel;
    s.in_use = false;
    if (p.res_icon) p.res_icon->StartFx("g_int_icon_gold_add");
    if (p.gold_text) p.gold_text->StartFx("g_int_text_gold_add");
    p.gold_pending += s.amount;
    // Coins landing close together share one sound. The test comes after the gold was added, so a
    // muted landing still pays; res_flyouts_update lifts the lock after gold_sound_lock_ms.
    if (res_flyouts.gold_sound_lock) return;
    fly_sound("g_gold_add");
    res_flyouts.gold_sound_lock = true;
    res_flyouts.gold_sound_acc = 0;
}

void gold_slots_update() {
    for (gold_fly_slot& s : res_flyouts.gold) {
        if (!s.in_use) continue;
        // The gem's first phase lasts until its start fx is done. The clone then sets off from
        // where the node stopped, so the path has no jump. A missing node skips the wait and gets
        // clone id -1.
        if (s.kind == collect_gem && s.phase == 0) {
            if (s.node && !node_animation_done(s.node)) continue;
            s.phase = 1;
            const vorn_engine::LuaVector at = s.node ? s.node->GetPosition() : res_panel.gold_target;
            const vorn_engine::LuaVector& t = res_panel.gold_target;
            s.clone_id = s.node ? node_instance_clone_at_ex(overlay_instances, s.node, "g_int_gold_add_gem_gf_1", at.x, at.y, t.x, t.y)
                                : -1;
            set_speed(s.clone_id, at.x, at.y, t.x, t.y);
            // Whether the clone has landed is first asked in the next update, not in the frame
            // that created it.
            continue;
        }
        if (node_instance_gone(overlay_instances, s.clone_id)) gold_arrived(s);
    }
}

const char* part_flight_animation() {
    if (level_mode == "battle") return "g_battle_fly";
    if (level_mode == "crash") return "g_fly_main_seal";
    if (level_mode == "weapon") return "g_fly_main_weapon";
    return "g_fly_main_other";
}

// The slot is freed on landing. In a battle the flight ends as a blow against the monster, and the
// early return keeps it from counting as a placed part.
void part_arrived(part_fly_slot& s) {
    s.in_use = false;
    node_instance_remove(overlay_instances, s.shadow_id);
    if (level_mode == "battle") {
        node_instance_create_at_ex(overlay_instances, "g_battle_strike", "g_battle_strike", s.target.x, s.target.y);
        fly_sound("g_battle_strike");
        battle_monster_strike();
        return;
    }
    const NodePtr& part = res_panel.part_nodes[s.part];
    if (part) part->StartFx(level_mode == "crash" ? "g_int_crash_part_app_2" : "g_int_crash_part_app");
    // levelwin_window_build reports this count as the level's result in levels that collect parts.
    ++res_panel.parts_placed;
    fly_sound("g_crash_place");
}

void part_slots_update() {
    for (part_fly_slot& s : res_flyouts.parts) {
        if (!s.in_use) continue;
        // Same two phases as a gem: the start fx of the two nodes, then clones that fly to the
        // target. Only the main node is waited for.
        if (s.phase == 0) {
            if (s.main && !node_animation_done(s.main)) continue;
            s.phase = 1;
            // The shadow's clone starts from the main node's position too, so both cover the same
            // path at the same speed. Without a main node the flight begins at its own target.
            const vorn_engine::LuaVector at = s.main ? s.main->GetPosition() : s.target;
            const char* animation = part_flight_animation();
            s.main_id = s.main ? node_instance_clone_at_ex(overlay_instances, s.main, animation, at.x, at.y, s.target.x, s.target.y) : -1;
            s.shadow_id = s.shadow ? node_instance_clone_at_ex(overlay_instances, s.shadow, animation, at.x, at.y, s.target.x, s.target.y) : -1;
            set_speed(s.main_id, at.x, at.y, s.target.x, s.target.y);
            set_speed(s.shadow_id, at.x, at.y, s.target.x, s.target.y);
            continue;
        }
        // The main instance alone decides the landing; part_arrived then removes the shadow.
        if (node_instance_gone(overlay_instances, s.main_id)) part_arrived(s);
    }
}

void gold_counting_update() {
    res_panel_record& p = res_panel;
    res_flyouts_record& f = res_flyouts;
    if (p.gold_pending <= 0) return;
    // A step amount of 0 or less would never use up the pending gold and the loop below would not
    // end, so bad settings book everything in a single step.
    const bool steps_bad = p.gold_step_time <= 0 || p.gold_step_amount <= 0;
    if (steps_bad)
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("resources panel: gold steps of %1% every %2% ms; %3% gold counted at once") %
                      p.gold_step_amount % p.gold_step_time % p.gold_pending);
    else
        f.gold_step_acc += vorn_engine::GetTimerDeltaMs();
    // With 25 gold pending, steps of 10 every 50 ms and a frame of 120 ms, two steps run and leave
    // 5 gold and 20 ms; the last 5 follow in a later frame. A long frame therefore catches up on
    // its missed steps.
    while (p.gold_pending > 0 && (steps_bad || f.gold_step_acc > p.gold_step_time)) {
        // The last step takes only what is left, so the totals grow by exactly the pending gold.
        const int step = steps_bad ? p.gold_pending : std::min(p.gold_step_amount, p.gold_pending);
        f.gold_step_acc -= std::max(p.gold_step_time, 0);
        player_progress.gold += step;
        p.level_gold += step;
        task_progress_event(gold_task_event, step, 0);
        p.gold_pending -= step;
        if (p.gold_text) p.gold_text->SetTextUtf8(std::to_string(p.level_gold));
    }
    // Leftover time is dropped once everything is counted, so the next gold waits a full step
    // before it starts to count.
    if (p.gold_pending <= 0) f.gold_step_acc = 0;
}

// An eye ends in one of three ways: its animation runs out, its part is found, or view mode
// begins. In the first case the instance is already gone, so only the flag is cleared.
void hints_update() {
    if (level_mode != "weapon") return;
    res_flyouts_record& f = res_flyouts;
    for (int i = 0; i < f.hidden_count; ++i) {
        hidden_cell& h = f.hidden[i];
        if (!h.hint_shown) continue;
        if (node_instance_gone(overlay_instances, h.hint_id)) {
            h.hint_shown = false;
        } else if (!h.present || menu_panel.view_mode) {
            node_instance_remove(overlay_instances, h.hint_id);
            h.hint_shown = false;
        }
    }
}

}  // namespace

// Up to len1 the factor is k1, from len2 on it is k2, and in between it changes linearly. With
// lengths 100 and 500 and factors 2 and 1, a distance of 300 gives (1 - 2) * 200 / 400 + 2 = 1.5.
// Equal lengths cannot divide by zero, as the first two tests then cover every distance.
float res_fly_speed(float d) {
    const float len1 = static_cast<float>(g_interface_number_at("tile_fly_pause_len", 1));
    const float len2 = static_cast<float>(g_interface_number_at("tile_fly_pause_len", 2));
    const float k1 = static_cast<float>(g_interface_number_at("tile_fly_pause_k", 1));
    const float k2 = static_cast<float>(g_interface_number_at("tile_fly_pause_k", 2));
    if (d <= len1) return k1;
    if (d >= len2) return k2;
    return (k2 - k1) * (d - len1) / (len2 - len1) + k1;
}

// Must run before the level's hidden cells are pushed, since it sets their count to 0. Clearing
// the delayed calls keeps hint sounds of the previous level from playing in the new one.
void res_flyouts_load() {
    res_flyouts_record& f = res_flyouts;
    for (gold_fly_slot& s : f.gold) s = gold_fly_slot();
    for (part_fly_slot& s : f.parts) s = part_fly_slot();
    for (hidden_cell& h : f.hidden) h = hidden_cell();
    f.part_fly_count = f.hidden_count = 0;
    f.gold_step_acc = f.gold_sound_acc = 0;
    f.gold_sound_lock = false;
    f.delayed_calls.Clear();
}

void res_flyouts_update() {
    res_flyouts_record& f = res_flyouts;
    f.delayed_calls.Update(-1);
    // The time is measured from the last sound that was played, because gold_arrived resets it
    // only when it takes the lock.
    if (f.gold_sound_lock) {
        f.gold_sound_acc += vorn_engine::GetTimerDeltaMs();
        if (f.gold_sound_acc > gold_sound_lock_ms) f.gold_sound_lock = false;
    }
    hints_update();
    // Flights are updated before the counting, so gold that lands in this frame can be counted in
    // the same frame.
    gold_slots_update();
    part_slots_update();
    gold_counting_update();
}

void res_flyouts_render() {
    // Only first-phase nodes are drawn here. In the second phase a clone among the overlay
    // instances takes over, and drawing the node as well would show it twice.
    for (const gold_fly_slot& s : res_flyouts.gold)
        if (s.in_use && s.kind == collect_gem && s.phase == 0) node_render(s.node);
    for (const part_fly_slot& s : res_flyouts.parts)
        if (s.in_use && s.phase == 0) {
            node_render(s.main);
            node_render(s.shadow);
        }
}

// Covers part flights only, battle blows included; gold has its own query below.
bool res_panel_fly_busy() {
    for (const part_fly_slot& s : res_flyouts.parts)
        if (s.in_use) return true;
    return false;
}

// Gold that has landed but is still being counted up does not make this true; it sits in
// gold_pending.
bool res_panel_gold_flying() {
    for (const gold_fly_slot& s : res_flyouts.gold)
        if (s.in_use) return true;
    return false;
}

void res_panel_special_fly(int index, float x, float y) {
    res_flyouts_record& f = res_flyouts;
    part_fly_slot* slot = nullptr;
    for (part_fly_slot& s : f.parts)
        if (!s.in_use) {
            slot = &s;
            break;
        }
    if (!slot) return;
    const bool castle = castle_level_flag && !gallery_battle_flag;
    // In a castle level the given index is replaced by a running number, so parts fill their
    // places in the order they are collected: the first flight takes part 0, the second part 1.
    if (castle) index = f.part_fly_count++;
    const bool battle = level_mode == "battle";
    // The index is used on part_nodes here and again on landing, so it must be checked first. With
    // 6 parts in all, 0 to 5 can pass. A battle flight has no part to place and skips the test.
    if (!battle && (index < 0 || index >= std::min(res_panel.parts_total, part_fly_slots))) {
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("resources panel: part %1% has no slot of the %2%; its flight is dropped") % index %
                      res_panel.parts_total);
        return;
    }
    *slot = part_fly_slot();
    // The slot is claimed only after the checks, so a dropped flight does not keep it occupied.
    slot->in_use = true;
    slot->part = index;
    const char* start = "g_fly_start_other";
    if (battle) {
        const battle_monster_record& m = battle_monster;
        // Each blow lands on a random point around the monster's strike position; a diameter of 90
        // gives a radius of 45.
        random_point_in_circle(slot->target, static_cast<int>(m.strike_pos.x), static_cast<int>(m.strike_pos.y),
                               m.strike_diameter / 2);
        slot->main = vorn_engine::GetNodeByName("g_battle_fly");
        slot->shadow = vorn_engine::GetNodeByName("empty");
        start = "g_battle_fly_start";
        fly_sound("g_battle_fly");
    } else {
        const res_panel_record& p = res_panel;
        slot->target = {0, 0};
        // The positions of the panel, the cover and the part are added up to get the landing
        // point: 10, 20 and 5 across give 35. Missing nodes add nothing.
        for (const NodePtr& node : {p.res_main, p.cover_node, p.part_nodes[index]})
            if (node) slot->target = {slot->target.x + node->GetPosition().x, slot->target.y + node->GetPosition().y};
        const vorn_engine::StackValue table = game_script_table("levels_crash");
        // All castle levels share one row of the table; other levels have a row under their own
        // name.
        const vorn_engine::StackValue row = table.IsTable() ? table.GetField(castle ? "castle_level" : level_name) : table;
        auto name_of = [&](const char* key) {
            const vorn_engine::StackValue names = row.IsTable() ? row.GetField(key) : row;
            // Parts count from 0 and the Lua list from 1. Without a list the name stays empty.
            return names.IsTable() ? names.GetAt(index + 1).ToString() : std::string();
        };
        slot->main = vorn_engine::GetNodeByName(name_of("int_fcpart_main_node"));
        slot->shadow = vorn_engine::GetNodeByName(name_of("int_fcpart_shadow_node"));
        if (level_mode == "weapon") {
            fly_sound("g_weapon_found");
            start = "g_fly_start_weapon";
        }
        fly_sound("g_crash_collect");
    }
    // Both nodes start toward the same target; part_slots_update takes over when the main node's
    // start fx is done.
    for (const NodePtr& node : {slot->main, slot->shadow})
        if (node) node->StartFxBetween(start, x, y, slot->target.x, slot->target.y);
}

// The order of the tests matters: a falling coin looks the same in every mode, then battle, weapon
// and part levels each pick the kinds they react to and return, so only gold levels reach the end.
void collect_effects(int kind, int amount, float x, float y, int extra, int column, int row) {
    call_record((boost::format("collect_effects(%1%, %2%, %3%, %4%, %5%, %6%, %7%)") % kind % amount % x % y % extra % column %
                 row).str().c_str());
    if (kind == collect_coin) {
        node_instance_create_at_ex2(overlay_instances, "g_int_gold_add_coin",
                                    fly_named("padenie_free_el_%1%", random_range(0, coin_fall_animations)), x, y, 0, 0);
        return;
    }
    if (level_mode == "battle") {
        // In a battle the chest prize becomes a shot at the monster; the other kinds show nothing.
        if (kind == collect_chest_gold) res_panel_special_fly(extra, x, y);
        return;
    }
    if (level_mode == "weapon") {
        if (kind == collect_tile) weapon_tile(x, y, column, row);
        if (kind == collect_phoenix) weapon_hints(x, y);
        return;
    }
    if (parts_mode()) {
        if (kind == collect_gem) res_panel_special_fly(extra, x, y);
        return;
    }
    // Prize gold does not fly: the caller's amount goes straight to gold_pending and a floating
    // text shows it. The flights below take their worth from the data instead.
    if (kind <= collect_monolith_gold) {
        res_panel.gold_pending += amount;
        level_stats_gold_add(amount);
        prize_text_show(kind, formatted(gold_text_of(kind), amount), x, y);
        return;
    }
    if (kind == collect_tile || kind == collect_gem || kind == collect_bundle || kind == collect_phoenix)
        gold_flight(kind, x, y, extra);
}

// Only shows the text; the score itself is not changed here. Battles show none.
void res_panel_score_add(int kind, int amount, float x, float y, int extra) {
    call_record((boost::format("res_panel_score_add(%1%, %2%, %3%, %4%, %5%)") % kind % amount % x % y % extra).str().c_str());
    if (level_mode == "battle") return;
    prize_text_show(kind, formatted(coins_text_of(kind), amount), x, y);
}

// Nothing to show; the call is reported so that the board's use of it can be watched.
void res_panel_cell_event_noop(int kind, int amount, float x, float y) {
    call_record((boost::format("res_panel_cell_event_noop(%1%, %2%, %3%, %4%)") % kind % amount % x % y).str().c_str());
}
void res_panel_value_event_noop(int, int, float, float, int) {}

void res_panel_queue_push(int column, int row) {
    res_flyouts_record& f = res_flyouts;
    // The order of the pushes sets each part's number, because weapon_tile passes the position in
    // this list on as the part index. The -1 means that no eye has been created yet.
    f.hidden[f.hidden_count] = {column, row, true, false, -1};
    f.hidden_count = std::min(f.hidden_count + 1, hidden_queue_capacity - 1);
}
