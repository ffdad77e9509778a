// The hero powers on the board: the start that recognises the hero and prepares its power,
// the frame step of the running kind, the common closing wait, the withdrawal of an aimed
// power, and the board tests the hero slots ask before a power may fire.
#include "field_hero_power.h"
#include "level_services.h"
#include "level_tables.h"
#include "random_range.h"

#include "vorn_log.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <cmath>

namespace {

// Ties a hero's name to its kind and to the two functions that prepare and run it.
struct fire_kind_row {
    const char* hero;
    int kind;
    void (*start)(game_field&, const vorn_engine::StackValue&);
    void (*update)(game_field&, int);
    // The list keys the kind indexes; a missing one starts no power.
    const char* lists[2];
};

// Names and kinds are each unique, as the table is searched by name at the start and by kind in
// each frame. h02_the checks no lists: its pattern size comes from a constant table and its
// fire_pause is read as a single number.
const fire_kind_row fire_kinds[] = {
    {"h01_ger", fire_swap, hero_swap_start, hero_swap_update, {"fire_num", "fire_pause"}},
    {"h02_the", fire_pattern, hero_pattern_start, hero_pattern_update, {nullptr, nullptr}},
    {"h03_per", fire_arrows, hero_arrows_start, hero_arrows_update, {"fire_num", "fire_timeout"}},
    {"h04_bel", fire_stones, hero_blockers_start, hero_blockers_update, {"fire_num", "fire_timeout"}},
    {"h05_her", fire_blocked, hero_blockers_start, hero_blockers_update, {"fire_num", "fire_timeout"}},
    {"boreas", fire_boreas, hero_boreas_start, hero_boreas_update, {"fire_num", "fire_timeout"}},
    {"h06_ody", fire_coins, hero_coins_start, hero_coins_update, {"fire_num", "fire_timeout"}},
    {"h07_jas", fire_bombs, hero_blockers_start, hero_blockers_update, {"fire_num", "fire_timeout"}},
};

const fire_kind_row* fire_kind_of(const std::string& hero) {
    for (const fire_kind_row& row : fire_kinds)
        if (hero == row.hero) return &row;
    return nullptr;
}

const fire_kind_row* running_kind(int kind) {
    for (const fire_kind_row& row : fire_kinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The hero's entry, or nil with an Error line when it or a list the kind reads is missing.
vorn_engine::StackValue checked_entry(const fire_kind_row& row) {
    const vorn_engine::StackValue table = game_script_table("g_heroes");
    // The failed value is itself returned: it is not a table, and field_hero_fire_start takes that
    // as the sign to stop.
    if (!table.IsTable()) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("hero power [%1%]: g_heroes is missing; no power starts") % row.hero);
        return table;
    }
    const vorn_engine::StackValue entry = table.GetField(row.hero);
    if (!entry.IsTable()) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("hero power [%1%]: its g_heroes entry is missing; no power starts") % row.hero);
        return entry;
    }
    for (const char* list : row.lists)
        if (list && !entry.GetField(list).IsTable()) {
            VORN_LOGF(vorn_engine::LOG_ERROR,
                      boost::format("hero power [%1%]: its list %2% is missing; no power starts") % row.hero % list);
            // Returns the list rather than the entry, because the caller tests for a table and the
            // entry would pass that test.
            return entry.GetField(list);
        }
    return entry;
}

bool cell_free_of_cloud(const field_cell& c) { return c.exists && c.cloud == -1; }

// Supplies the fade, and takes the name by value so that a delayed call can carry its own string.
void play_sound(std::string name) { vorn_engine::PlaySoundByName(name, vorn_engine::kDefaultFade); }

}  // namespace

// The aiming and the strike scan both use this test, so what can be marked is what can be struck.
// The range includes both ends and follows the order of the kind constants: one inserted between
// them becomes strikeable.
bool pattern_kind(int kind) {
    return field_plain_kind(kind) || kind == kind_time || kind == kind_points ||
           (kind >= kind_lightning_first && kind <= kind_coin_bundle);
}

// The pattern needs exactly one placeholder, or boost::format throws. With level 2,
// "g_h02_fire_expl_%1%" gives g_h02_fire_expl_2.
std::string by_level(const char* pattern, int level) { return (boost::format(pattern) % level).str(); }

// Index 0 reads the value under the key as a number; any other index reads that item of a list,
// such as the level in fire_num or 1 and 2 for the ends of fire_timeout. An entry or list that is
// not a table gives 0.
int hero_power_int(const vorn_engine::StackValue& entry, const char* key, int index) {
    if (!entry.IsTable()) return 0;
    const vorn_engine::StackValue value = entry.GetField(key);
    if (index == 0) return value.ToInt();
    return value.IsTable() ? value.GetAt(index).ToInt() : 0;
}

void projectile_start(const projectile_look& look, float x, float y, float& x0, float& y0) {
    if (look.in_place) {
        x0 = x;
        y0 = y;
        return;
    }
    // Shifts the start sideways so that the path leans by look.angle, in radians. At 0.5236 (30
    // degrees) with a lift of 50, a target at y 350 gives 400 * 0.577, so the start is about 231
    // to the left of it.
    x0 = static_cast<float>(x - (y + look.lift) * std::tan(look.angle));
    y0 = look.start_y;
}

// The node name is a separate argument so that a caller can choose it by level; the rest comes
// from look. The returned id lets the caller see when the projectile is gone.
int projectile_launch(const projectile_look& look, const std::string& node, float x, float y) {
    float x0 = 0, y0 = 0;
    projectile_start(look, x, y, x0, y0);
    const int id = node_instance_create_at_ex2(panel_instances, node, look.animation, x0, y0, x, y);
    // A draw of 3 with a unit of 100 holds the projectile for 300 ms; a unit of 0 means no hold.
    const int hold = look.hold_unit_ms > 0 ? random_range(look.hold_lo, look.hold_hi) * look.hold_unit_ms : 0;
    // The id is not an index, so the slot is looked up, and it is negative when the instance is
    // not found.
    const int slot = node_instance_find(panel_instances, id);
    if (hold > 0 && slot >= 0 && panel_instances.nodes[slot] && panel_instances.nodes[slot]->GetFx())
        panel_instances.nodes[slot]->GetFx()->SetPause(static_cast<float>(hold), 0);
    if (!look.sound) return id;
    // The hold is added so that the sound stays in step with the delayed fall: a hold of 300 and a
    // delay of 0 play it after 300 ms.
    if (hold + look.sound_delay_ms > 0)
        level_delayed_calls.Add(boost::bind(&play_sound, std::string(look.sound)), hold + look.sound_delay_ms);
    else
        play_sound(look.sound);
    return id;
}

// Takes one target through its wait (step 0) and its flight (step 1). It returns true while either
// lasts and false once the projectile is gone, when the caller must apply the hit.
bool projectile_target_step(game_field& f, int column, int row, int dt, const projectile_look& look, bool notifies) {
    const int i = field_index(column, row);
    const field_cell& c = f.cells[i];
    field_element& e = f.elements[i];
    if (e.hero_step == 0) {
        e.hero_timer_ms += dt;
        // With a pause of 250 ms and frames of 100 ms, the projectile leaves on the third frame.
        if (e.hero_timer_ms < e.hero_pause1_ms) return true;
        e.hero_timer_ms = 0;
        e.hero_step = 1;
        const float x = field_centre(c.x), y = field_centre(c.y);
        if (notifies) heroes_fire_target_notify(x, y);
        // Stored per cell, since several projectiles can be in flight at once.
        f.fire_cell_flight_id[i] = projectile_launch(look, look.node, x, y);
    }
    if (!node_instance_gone(panel_instances, f.fire_cell_flight_id[i])) return true;
    e.hero_timer_ms = 0;
    e.hero_step = 0;
    e.attracted = 0;
    return false;
}

// Stops the effects of struck elements without moving their nodes, whereas field_hero_marks_clear
// also puts nodes back in place. The wave counts are reset in all places, marked or not.
void hero_marks_clean_up(game_field& f) {
    for (int i = 0; i < field_places; ++i) {
        field_element& e = f.elements[i];
        if (e.hero_target) {
            if (e.node && e.node->GetFx()) e.node->GetFx()->Stop();
            if (e.has_overlay && e.overlay_node && e.overlay_node->GetFx()) e.overlay_node->GetFx()->Stop();
        }
        f.cells[i].wave_countdown = -1;
        e.hero_target = 0;
    }
}

void hero_fire_end(game_field& f) {
    f.fire_active = 0;
    f.flash_suspended = 0;
}

// Adds up frames until fire_lasttimeout_ms, then ends the power. fire_timer_ms must be 0 when the
// wait begins, which the start sees to and hero_coins_update repeats after its own delay.
void hero_fire_closing(game_field& f, int dt) {
    f.fire_timer_ms += dt;
    if (f.fire_timer_ms < f.fire_lasttimeout_ms) return;
    // These three kinds can leave strike marks; they are taken off before the gravity step sets
    // elements falling.
    if (f.fire_kind == fire_pattern || f.fire_kind == fire_arrows || f.fire_kind == fire_boreas) hero_marks_clean_up(f);
    f.field_gravity_step();
    hero_fire_end(f);
}

// Stops the flash and takes down the hint before looking the hero up, so that happens even when no
// power starts. fire_active is set only after the entry has passed its checks.
void game_field::field_hero_fire_start(const std::string& hero, int, int level) {
    // Set first because the start functions use it to index their lists.
    fire_level = level;
    field_flash_stop();
    field_hint_take_down();
    board_idle = 0;
    const fire_kind_row* row = fire_kind_of(hero);
    if (!row) return;
    const vorn_engine::StackValue entry = checked_entry(*row);
    if (!entry.IsTable()) return;
    fire_active = 1;
    fire_kind = row->kind;
    fire_stage = 0;
    fire_timer_ms = 0;
    fire_lasttimeout_ms = hero_power_int(entry, "fire_lasttimeout");
    // Comes last: the start functions may rely on the stage, timer and kind set above, as
    // hero_blockers_start does when it finds its row by fire_kind.
    row->start(*this, entry);
}

void game_field::field_hero_fire_update() {
    // Reset in each update, so the board does not count as idle while a power runs.
    board_idle = 0;
    if (const fire_kind_row* row = running_kind(fire_kind)) row->update(*this, vorn_engine::GetTimerDeltaMs());
}

// Withdraws an aimed power: marks come off and fire_active is cleared at once, with no closing
// wait and no gravity step.
void game_field::field_hero_marks_clear() {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || !c.holds_element || !e.present) continue;
            if (c.lock_hits != 0) {
                // Aiming may have swapped the lock's node for its selected picture; rebuilding
                // brings back the ordinary one.
                field_lock_node_build(col, r);
            } else {
                for (const vorn_engine::NodePtr* node : {&e.node, e.has_overlay ? &e.overlay_node : nullptr})
                    if (node && *node) {
                        (*node)->StartFx("nofx");
                        place_node(*node, c.x, c.y);
                    }
            }
            e.hero_target = 0;
            c.wave_countdown = -1;
        }
    hero_target_mode = 0;
    fire_active = 0;
}

// Looks for a cloudless cell with a monolith or a lock, the targets of h05_her. Trigger cells do
// not count for either.
bool game_field::field_has_blocked_cell() const {
    for (int i = 0; i < field_places; ++i) {
        const field_cell& c = cells[i];
        if (cell_free_of_cloud(c) && !c.trigger_cell && (c.monolith_level >= 0 || c.lock_hits > 0)) return true;
    }
    return false;
}

bool game_field::field_has_stone() const {
    for (int i = 0; i < field_places; ++i)
        if (cell_free_of_cloud(cells[i]) && cells[i].holds_element && elements[i].kind == kind_stone) return true;
    return false;
}

// A chip counts as black only if it is present and of a plain kind, since the flag alone does not
// settle it.
bool game_field::field_has_black_chip() const {
    for (int i = 0; i < field_places; ++i) {
        const field_element& e = elements[i];
        if (cell_free_of_cloud(cells[i]) && cells[i].holds_element && e.present && field_plain_kind(e.kind) && e.black)
            return true;
    }
    return false;
}
