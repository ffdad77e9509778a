// What leaves at the bottom of its column: stones drop out, goal items are collected or send a
// sword, chests fly to the centre and open with a prize, keys fly off and open the doors of
// their number; and coins that land on their chips.
#include "field_prizes.h"
#include "game_field.h"
#include "geometry_2d.h"
#include "level_services.h"
#include "random_range.h"
#include "task_kinds.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <climits>

namespace {

// Chest and key shows fly to the middle of the screen and open once they have nearly stopped.
const float show_target_x = 512, show_target_y = 400;
// A show flies on at exactly this velocity and opens only once it drops below it.
const float rest_velocity = 4.0f;
// A show starting left of this flies right, one starting above this has the short flight.
const int show_split_x = 400, show_split_y = 227;
// Only cells with this trigger_type are considered as the landing point of a sword.
const int medusa_trigger = 14;
// A goal element with this goal_number is not counted for the task when it arrives; it starts a
// sign towards a trigger cell instead.
const int goal_sword = 10;
// These numbers are private to this file: field_chain_destroy.cpp has its own score_event with
// another value for the same panel call, so the two must not be merged.
const int score_event = 0;
const int time_event = 3;
// It equals score_event but goes to a different call, res_panel_score_add, so the two numbers do
// not clash.
const int coins_event = 0;

// The pattern must hold exactly one %1%, as boost::format throws by default when the arguments do
// not match. "kamen_%1%" with 3 gives "kamen_3".
std::string named(const char* pattern, int number) { return (boost::format(pattern) % number).str(); }

// "sunduk_show" + "_right_short": the flight towards the centre from the cell's side of it.
std::string show_effect(const char* stem, int x, int y) {
    // Both comparisons are strict, so x = 400 already flies left and y = 227 already has the long
    // flight. "key_show" from (100, 300) gives "key_show_right", and from (500, 100) it gives
    // "key_show_left_short".
    return std::string(stem) + (x < show_split_x ? "_right" : "_left") + (y < show_split_y ? "_short" : "");
}

// The live node of the id in the list, or none.
vorn_engine::NodePtr listed_node(const node_instance_list& list, int id) {
    // A negative slot means the id is not listed; callers then get an empty pointer and need only
    // one test.
    const int slot = node_instance_find(list, id);
    return slot >= 0 ? list.nodes[slot] : vorn_engine::NodePtr();
}

// Follows a show node: its last point is kept; true once it has come to rest or is gone.
template <typename Slot>
bool show_at_rest(const node_instance_list& list, Slot& slot) {
    // Works for chest and key shows alike, as both slots have node_id, x and y.
    const vorn_engine::NodePtr node = listed_node(list, slot.node_id);
    // With the node gone, x and y keep the last point stored, or the start cell's position if the
    // node was never seen.
    if (!node) return true;
    // The point is stored before the rest test, so the call that returns true also leaves the
    // final position for the opening effects.
    const vorn_engine::LuaVector at = node->GetPosition();
    slot.x = at.x;
    slot.y = at.y;
    // A node whose effect has ended has no velocity to read and counts as at rest, otherwise its
    // slot would stay active for good.
    return !node->GetFx() || node->GetFx()->GetVelocity() < rest_velocity;
}

// A show node flying from the cell to the centre; the id may be -1 (no node).
int show_node_start(node_instance_list& list, const std::string& name, const char* stem, int x, int y) {
    // The stem picks the flight effect and the name picks the picture. They are separate because
    // keys have one picture per number but share the "key_show" flights.
    return node_instance_create_at_ex2(list, name, show_effect(stem, x, y), static_cast<float>(x),
                                       static_cast<float>(y), show_target_x, show_target_y);
}

}  // namespace

// Empties the cell, then hands chests and keys to their own handlers, which see to the fall
// themselves. Stones and goals come back to the common end, where the cell is collected and the
// fall is stepped.
void game_field::field_bottom_arrival(int column, int row) {
    field_element& e = element(column, row);
    if (e.kind != kind_goal && e.kind != kind_stone && e.kind != kind_goal_bottom && e.kind != kind_chest &&
        e.kind != kind_key)
        return;
    // The bottom is counted per column: the last row, or a cell with no board cell under it. With
    // a gap at row 5, an item in row 4 leaves there.
    if (row != field_rows - 1 && cell(column, row + 1).exists) return;
    field_cell& c = cell(column, row);
    // Only the presence is cleared. The kind, the prize values and the key number stay readable,
    // and the handlers below depend on that.
    e.present = 0;
    c.holds_element = 0;
    // field_cell_collect returns early for a cell whose fall_open is 0, so this has to be set
    // before the call further down.
    c.fall_open = 1;
    if (e.kind == kind_chest) {
        field_chest_arrival(column, row);
        return;
    }
    if (e.kind == kind_key) {
        field_key_arrival(column, row);
        return;
    }
    // A kind_goal_bottom element matches neither branch and goes straight to the common end.
    if (e.kind == kind_stone) {
        node_instance_create_at_ex(effect_layer, named("kamen_%1%", e.variant), "kamen_vniz",
                                   static_cast<float>(c.x), static_cast<float>(c.y));
        task_progress_event(task_stone, 1, 0);
        vorn_engine::PlaySoundByName("g_stone_down", vorn_engine::kDefaultFade);
    } else if (e.kind == kind_goal) {
        field_goal_arrival(column, row);
    }
    // The mode -1 is the one that collects. The call also raises chest_prizes_active before any of
    // its own tests, whatever kind has left.
    field_cell_collect(column, row, 0, -1);
    field_gravity_step();
}

// Counts the chest, takes the first free show slot, draws the prize at once and stores it there.
// field_chest_open pays it out later, when the flight has ended.
void game_field::field_chest_arrival(int column, int row) {
    const field_cell& c = cell(column, row);
    const field_element& e = element(column, row);
    // In battle a chest pays one gold straight from its cell, with no show, no prize draw and no
    // task progress.
    if (level_mode == "battle") {
        collect_effects(collect_chest_gold, 1, static_cast<float>(c.x), static_cast<float>(c.y), 0, 0, 0);
        field_gravity_step();
        field_highlights_clear();
        return;
    }
    // A chest without a free show still counts and lets the board fall.
    task_progress_event(task_chest, 1, 0);
    for (chest_show_slot& slot : chest_shows) {
        if (slot.active) continue;
        // Stays raised until field_chest_open_update finds no active show, which is also when the
        // chain search is started.
        chest_open_pending = 1;
        slot.active = 1;
        // The cell's position is the fallback point for the opening, in case the node is gone
        // before show_at_rest first sees it.
        slot.x = static_cast<float>(c.x);
        slot.y = static_cast<float>(c.y);
        slot.node_id = show_node_start(top_layer, "sunduk_show", "sunduk_show", c.x, c.y);
        vorn_engine::PlaySoundByName("g_chest_show", vorn_engine::kDefaultFade);
        // Weights that are all 0 give no prize.
        const int p = prize_draw(e.chest_prize_values);
        slot.prize_type = p;
        if (p >= 0) {
            // Each prize takes three entries in a row, with the minimum second and the maximum
            // third. Prize 2 reads entries 7 and 8.
            slot.prize_min = e.chest_prize_values[3 * p + 1];
            slot.prize_max = e.chest_prize_values[3 * p + 2];
        }
        if (p == prize_coins) chest_opening = 1;
        break;
    }
    field_gravity_step();
    field_highlights_clear();
}

// Starts a key show that opens the doors when it comes to rest, or opens them right away when no
// slot is free.
void game_field::field_key_arrival(int column, int row) {
    const field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    // The number is copied before it is cleared, as the show needs it later. Left on the element
    // it would also keep field_pointer_blink from blinking whatever stands in this cell.
    const int number = e.key_number;
    e.key_number = 0;
    for (key_show_slot& slot : key_shows) {
        if (slot.active) continue;
        keys_doors_pending = 1;
        slot.active = 1;
        slot.key_number = number;
        slot.x = static_cast<float>(c.x);
        slot.y = static_cast<float>(c.y);
        slot.node_id = show_node_start(top_layer, named("rom_klyuch_%1%", number), "key_show", c.x, c.y);
        vorn_engine::PlaySoundByName("g_chest_show", vorn_engine::kDefaultFade);
        return;
    }
    // With every show in use the key opens its doors at once; their wait runs the fall.
    if (field_doors_open(number) > 0) {
        vorn_engine::PlaySoundByName("g_door_open", vorn_engine::kDefaultFade);
    } else {
        field_gravity_step();
    }
}

// An ordinary goal counts for the task and flies to its counter. A sword looks for the nearest
// free trigger cell of the right type and is sent there as a sign.
void game_field::field_goal_arrival(int column, int row) {
    const field_cell& c = cell(column, row);
    const field_element& e = element(column, row);
    if (e.goal_number != goal_sword) {
        task_progress_event(task_goal, 1, 0);
        collect_effects(collect_gem, collect_data_amount, static_cast<float>(c.x), static_cast<float>(c.y),
                        e.goal_number, column, row);
        return;
    }
    field_pos target;
    // Starting from the largest int lets the first cell that qualifies become the nearest so far.
    int nearest = INT_MAX;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& t = cell(col, r);
            if (!t.exists || !t.trigger_cell || t.trigger_type != medusa_trigger || !field_sign_target_free(col, r))
                continue;
            const int d = int_distance(c.x, c.y, t.x, t.y);
            // On equal distances the earlier cell stays, so the upper row wins, then the left
            // column. Distances of 120, 90 and 90 pick the second cell.
            if (d >= nearest) continue;
            nearest = d;
            target = {col, r};
        }
    if (target.column >= 0) field_sign_start(1, column, row, 0, target.column, target.row);
}

// Runs while chest_open_pending is set and opens each chest whose show has come to rest.
void game_field::field_chest_open_update() {
    int active = 0;
    for (chest_show_slot& slot : chest_shows) {
        if (!slot.active) continue;
        // A show is counted even when it opens in this same call, so the chain search starts on a
        // later call. One chest at rest gives 1 now and 0 next time.
        ++active;
        if (show_at_rest(top_layer, slot)) field_chest_open(slot);
    }
    if (active > 0) return;
    chest_open_pending = 0;
    chain_search(true);
}

// Expects x and y to hold the show's last point, as show_at_rest leaves them. Pays the prize
// there, then plays the closing effect on the show's node.
void game_field::field_chest_open(chest_show_slot& slot) {
    vorn_engine::PlaySoundByName("g_chest_prize", vorn_engine::kDefaultFade);
    slot.active = 0;
    const float x = slot.x, y = slot.y;
    // On bonus levels the prize drawn on arrival is replaced by gold, with both ends of the range
    // set to the next value of the chest list.
    if (level_mode == "bonus") {
        slot.prize_type = prize_gold;
        slot.prize_min = slot.prize_max = chest_list_next();
    }
    if (slot.prize_type >= 0) {
        const int amount = random_range(slot.prize_min, slot.prize_max);
        switch (slot.prize_type) {
        case prize_score: res_panel_cell_event_noop(score_event, amount, x, y); break;
        case prize_gold: collect_effects(collect_chest_gold, amount, x, y, 0, 0, 0); break;
        case prize_spec: collect_effects(collect_phoenix, amount, x, y, 0, 0, 0); break;
        case prize_time: res_panel_value_event_noop(time_event, amount, x, y, 0); break;
        // Coins land here, as does a prize type without a case of its own. The amount is added to
        // the pending sum, so chests of 3 and 5 coins waiting together make 8.
        default:
            chest_coins_pending += amount;
            chest_payout_pending = 1;
            res_panel_score_add(coins_event, amount, x, y, 0);
            chest_opening = 0;
            break;
        }
    }
    // The node may have left the list during the flight; the prize is paid all the same and only
    // the closing effect is dropped.
    const vorn_engine::NodePtr node = listed_node(top_layer, slot.node_id);
    if (node) node->StartFx("sunduk_dis");
    vorn_engine::PlaySoundByName("g_chest_dis", vorn_engine::kDefaultFade);
}

// Opens the doors of each key whose show is at rest. The doors are summed over all keys, so the
// door sound plays once per call.
void game_field::field_keys_doors_update() {
    int active = 0, opened = 0;
    for (key_show_slot& slot : key_shows) {
        if (!slot.active) continue;
        ++active;
        if (!show_at_rest(top_layer, slot)) continue;
        slot.active = 0;
        opened += field_doors_open(slot.key_number);
        field_key_open(slot);
    }
    // Shows that ended in this call are still counted, so the flag falls on a later call, as with
    // the chests.
    if (active == 0) keys_doors_pending = 0;
    if (opened > 0) vorn_engine::PlaySoundByName("g_door_open", vorn_engine::kDefaultFade);
}

// Replaces the flying key with a new node at the point where show_at_rest last saw it, so that
// call must come first.
void game_field::field_key_open(key_show_slot& slot) {
    node_instance_remove(top_layer, slot.node_id);
    node_instance_create_at_ex(top_layer, named("rom_klyuch_%1%", slot.key_number), "key_dis", slot.x, slot.y);
    vorn_engine::PlaySoundByName("g_chest_dis", vorn_engine::kDefaultFade);
}

int game_field::field_doors_open(int number) {
    // Only a numbered door of the key's own number opens.
    if (number <= 0) return 0;
    // Counts the doors that really began to open. The callers use it to choose the sound and to
    // know whether a wait is running.
    int opened = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || !c.holds_element || e.kind != kind_door || e.key_number != number) continue;
            // Each door needs a free wait entry to follow its opening animation.
            wait_entry* entry = nullptr;
            for (wait_entry& w : wait_list)
                if (!w.active) {
                    entry = &w;
                    break;
                }
            // Without a free entry the door stays shut with its kind and number untouched, and is
            // not counted.
            if (!entry) continue;
            wait_animations_pending = 1;
            entry->active = 1;
            entry->node_id = node_instance_create_at_ex(top_layer, named("rom_otkriv_dver_%1%", number),
                                                        "rom_otkriv_dver", static_cast<float>(c.x),
                                                        static_cast<float>(c.y));
            // The cell is emptied at once, while the opening animation plays on its own node in
            // top_layer.
            e.present = 0;
            e.key_number = 0;
            e.kind = 0;
            c.holds_element = 0;
            ++opened;
        }
    return opened;
}

// Lowers the flag that field_cell_collect raises on each call.
void game_field::field_chest_prizes_update() { chest_prizes_active = 0; }

// Turns each finished coin flight into a coin element in its target cell. The board falls only
// after the last flight has landed.
void game_field::field_coins_land() {
    int flying = 0;
    for (cell_node_entry& flight : coin_flights) {
        if (!flight.active) continue;
        if (!node_instance_gone(top_layer, flight.node_id)) {
            ++flying;
            continue;
        }
        flight.active = 0;
        const field_cell& c = cell(flight.column, flight.row);
        field_element& e = element(flight.column, flight.row);
        e.kind = kind_coin;
        // A coin has no chip skin, so the one left by the chip it replaces is dropped.
        e.chip_skin = -1;
        e.attracted = 0;
        field_cell_node_build(flight.column, flight.row);
        if (e.node) place_node(e.node, c.x, c.y);
        node_instance_create_at_ex(top_layer, "g_moneta_land", "", static_cast<float>(c.x), static_cast<float>(c.y));
    }
    // With three flights and two of them landed, one is still flying and the fall waits, so the
    // target cells do not shift under it.
    if (flying > 0) return;
    field_gravity_step();
    coins_landing_pending = 0;
}
