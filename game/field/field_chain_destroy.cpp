// The destruction of a turn: each frame the queued hits that chain_clock_ms has reached are
// resolved cell by cell (the element's steps, then the tile and lock under an emptied cell,
// then a struck cloud), the released chain is scored once, its tail turns into coins, and the
// phase ends when nothing is left queued.
#include "game_field.h"
#include "level_services.h"
#include "level_tables.h"
#include "player_progress.h"
#include "task_kinds.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <algorithm>

namespace {

// Differs from the constant of the same name in field_arrivals.cpp; each is seen only in its own
// file.
const int score_event = 5;
// The highest entry of the chain score table that is read; longer chains use it too.
const int score_chain_entries = 15;
const int time_bonus_event = 2;
const int time_bonus_amount = 100;
const int overlay_feather = 0;
// Kinds 9 up to this one are collected as they go.
const int collected_kind_last = 19;
// The overlay ranges must stay apart, as field_element_hit tests them one after another and takes
// the first that fits.
const int overlay_sign_first = 1, overlay_sign_last = 10;
const int overlay_trigger_first = 11, overlay_trigger_last = 13;
// Coins by chain length: from this length on, one more coin each.
const int coin_lengths[] = {5, 7, 9};

// Tests a range, so it depends on the order of the kinds: one added between these two would count
// as a bonus as well.
bool bonus_or_bomb(int kind) { return kind >= kind_lightning_first && kind <= kind_mega_bomb; }
// A hit does not remove these kinds. They leave through field_bottom_arrival when they reach the
// bottom of their column.
bool stays_until_bottom(int kind) {
    return kind == kind_goal || kind == kind_goal_bottom || kind == kind_chest || kind == kind_key;
}

// Kinds other than the two bombs get the lightning sound.
const char* bonus_sound(int kind) {
    if (kind == kind_bomb) return "g_bomb_expl";
    if (kind == kind_mega_bomb) return "g_megabomb_expl";
    return "g_lightning";
}


// field_coin_step gives no coins on this level, however long the chain is.
bool first_level() {
    return player_progress.play_lap == 0 && player_progress.chapter == 0 && player_progress.level_common == 0 &&
           !castle_level_flag;
}

}  // namespace

// Looks up the points under the key, applies the multiplier and shows them at the centre of the
// cell.
void game_field::field_score_at(const char* key, int column, int row) {
    const field_cell& c = cell(column, row);
    res_panel_cell_event_noop(score_event, g_interface_int(key) * score_multiplier, field_centre(c.x), field_centre(c.y));
}

// Scores the whole chain in one sum. It must run before the first hit changes anything, because it
// reads the kinds, tiles and locks as they stand.
void game_field::field_chain_score() {
    if (!chain_score_pending) return;
    const int length = std::min(chain_length, field_places);
    // A chain of 4 reads entry 5; one of 14 or more reads entry 15.
    int score = g_interface_int("score_chain", std::min(length + 1, score_chain_entries));
    for (int m = 0; m < length; ++m) {
        const field_cell& c = cell(chain[m].column, chain[m].row);
        if (bonus_or_bomb(element(chain[m].column, chain[m].row).kind)) score += g_interface_int("score_chain_bonus");
        if (c.tile_level > 0) score += g_interface_int("score_chain_tile");
        if (c.lock_hits > 0) score += g_interface_int("score_lock");
    }
    // The multiplier covers the extras too: 50 for the chain and 20 for a bonus at multiplier 2
    // make 140.
    score *= score_multiplier;
    if (length > 0) {
        const field_cell& last = cell(chain[length - 1].column, chain[length - 1].row);
        res_panel_cell_event_noop(score_event, score, field_centre(last.x), field_centre(last.y));
        if (score_multiplier > 1) weapon_panel_event_noop(score_multiplier, field_centre(last.x), field_centre(last.y));
    }
    // Makes every later call return at once until a new chain is released. Clearing coin_step_done
    // then lets field_coin_step run for this chain.
    chain_score_pending = 0;
    coin_step_done = 0;
}

// A black chip turns plain, then a bonus under a black chip shows; both only without a lock.
void game_field::field_element_clear_black(int column, int row) {
    field_element& e = element(column, row);
    // The order matters: the black cover goes first, then the hidden bonus, and one call can clear
    // both.
    for (byte field_element::*flag : {&field_element::black, &field_element::hides_bonus}) {
        if (cell(column, row).lock_hits > 0 || !(e.*flag)) continue;
        // A goal element keeps its black flag here.
        if (flag == &field_element::black && e.kind == kind_goal) continue;
        e.*flag = 0;
        field_blackchip_debris(column, row);
        field_score_at("score_blackchip", column, row);
        field_cell_node_build(column, row);
        if (e.node) place_node(e.node, cell(column, row).x, cell(column, row).y);
    }
}

// Works through one hit on the element: score and sounds, special kinds, removal, overlay,
// collection, and last the tile, the black cover and the lock. The kind stays set after removal,
// so the later steps can still test it.
void game_field::field_element_hit(int column, int row, int slot) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    const float x = field_centre(c.x), y = field_centre(c.y);
    // The chain's own hits have time 0 and are already paid by field_chain_score; only later ones
    // score here.
    const bool outside = e.hit_times[slot] > 0;
    // Both states are taken before anything changes, so all steps of this hit judge the element as
    // it was when struck.
    const bool locked = c.lock_hits > 0;
    const bool hidden = e.black || e.hides_bonus;
    field_ports_update(false);
    // Called on every hit but does its work only on the first one after the chain is released,
    // before any element is removed.
    field_chain_score();
    if (bonus_or_bomb(e.kind) && !e.hides_bonus && outside) {
        field_score_at("score_chain_bonus", column, row);
        vorn_engine::PlaySoundByName(bonus_sound(e.kind), vorn_engine::kDefaultFade);
    }
    // Only the position is stored here, with a flag for the later step that acts on it.
    if (e.kind == kind_magnet) {
        fly_away_pending = 1;
        magnet_x = c.x;
        magnet_y = c.y;
    } else if (e.kind == kind_destroyer) {
        // A state other than 0 also keeps field_destruction_end from moving on to the next phase.
        blast_hits_state = 1;
        destroyer_x = c.x;
        destroyer_y = c.y;
    }
    if (field_plain_kind(e.kind) && c.struck && !c.combo_element && !locked && outside) {
        field_score_at("score_flying_bomb", column, row);
        vorn_engine::PlaySoundByName("g_lightning_delete", vorn_engine::kDefaultFade);
    }
    if (field_plain_kind(e.kind) && c.combo_element && outside) field_score_at("score_element_combo", column, row);
    if (e.kind == kind_stone) {
        field_stone_debris(column, row);
        task_progress_event(task_stone, 1, 0);
    }
    if (e.kind == kind_trigger) field_trigger_charge(column, row);
    if (e.kind == kind_time && !locked) res_panel_value_event_noop(time_bonus_event, time_bonus_amount, x, y, 0);
    c.turn_flag_on = 1;
    // A locked, covered or bottom-bound element survives the hit.
    if (!locked && !stays_until_bottom(e.kind) && !hidden) {
        e.present = 0;
        // Must come before holds_element is cleared, as it takes over the old value;
        // field_cell_collect needs it to be set.
        c.fall_open = c.holds_element;
        c.holds_element = 0;
    }
    if (e.kind >= kind_goal_bottom && e.kind <= collected_kind_last && !hidden) field_cell_collect(column, row, 0, -1);
    if (e.has_overlay && !locked && !hidden) {
        if (e.overlay_kind == overlay_feather) {
            collect_effects(collect_phoenix, 1, x, y, 0, column, row);
            task_progress_event(task_phoenix, 1, 0);
        } else if (e.overlay_kind >= overlay_sign_first && e.overlay_kind <= overlay_sign_last) {
            field_sign_start(0, column, row, e.overlay_kind, 0, 0);
        } else if (e.overlay_kind >= overlay_trigger_first && e.overlay_kind <= overlay_trigger_last) {
            field_trigger_type_charge(e.overlay_kind);
        }
        // Cleared so that another hit on the same element cannot give the overlay's reward twice.
        e.has_overlay = 0;
        e.overlay_kind = -1;
    }
    if (e.kind == kind_coin && !locked && !e.hides_bonus) {
        collect_effects(collect_coin, collect_data_amount, x, y, 0, column, row);
        if (!castle_level_flag) task_progress_event(task_coin, 1, 0);
    } else if (e.kind == kind_coin_bundle && !locked) {
        collect_effects(collect_bundle, collect_data_amount, x, y, 0, column, row);
        task_progress_event(task_coin, 1, 0);
        vorn_engine::PlaySoundByName("g_lightning_delete", vorn_engine::kDefaultFade);
    }
    if (field_plain_kind(e.kind) && !hidden && !locked) {
        // A chip taken by a hero charges that hero and is not collected as well. Either way it
        // counts for the chip task.
        if (heroes_charge_chip(e.chip_skin, x, y))
            c.scattered = 0;
        else
            field_cell_collect(column, row, 0, -1);
        task_progress_event(task_chip, 1, e.chip_skin);
    }
    // A stone or a covered element takes the hit itself and spares the tile below.
    if (e.kind != kind_stone && !hidden) field_tile_hit(column, row, slot, current_channel);
    field_element_clear_black(column, row);
    // Comes last so that a lock on its final hit still shields the element, the tile and the cover
    // from this same hit.
    lock_hit(column, row, slot);
}

// Refuses locked cells, cells of kind_none and the kinds from kind_time to kind_mega_bomb.
bool game_field::field_coin_cell_suitable(int column, int row) const {
    const int i = field_index(column, row);
    const int kind = elements[i].kind;
    if (cells[i].lock_hits > 0 || kind == kind_none || (kind >= kind_time && kind <= kind_mega_bomb)) return false;
    // On bonus levels, from row 2 down, a cell right under a standing chest gets no coin.
    if (level_mode == "bonus" && row >= 2) {
        const int above = field_index(column, row - 1);
        if (cells[above].exists && cells[above].holds_element && elements[above].present &&
            elements[above].kind == kind_chest)
            return false;
    }
    return true;
}

// Runs its work once for each scored chain, after the chain's own hits have all been resolved, and
// places the coins from the tail back.
void game_field::field_coin_step() {
    if (coin_step_done != 0) return;
    for (int i = 0; i < field_places; ++i) {
        const field_cell& c = cells[i];
        if (!c.exists || !c.selected || c.monolith_level != -1 || c.cloud != -1) continue;
        // One unresolved hit of time 0 is enough to wait for a later frame, otherwise a coin could
        // be placed and then destroyed by the chain that earned it.
        for (int k = 0; k < field_hit_slots; ++k)
            if (elements[i].hit_times[k] == 0 && !elements[i].hit_flags[k]) return;
    }
    const int length = std::min(chain_length, field_places);
    coin_step_done = length;
    int coins = 0;
    // A chain of 4 earns nothing, 5 earns one coin, 7 two, and 9 or more three.
    if (!first_level())
        for (int from : coin_lengths) coins += length >= from;
    for (int m = length - 1; m >= 0 && coins > 0; --m) {
        const int column = chain[m].column, row = chain[m].row;
        // An unsuitable cell is passed over without using up a coin, so the coin moves one step
        // nearer to the chain's start.
        if (!field_coin_cell_suitable(column, row)) continue;
        --coins;
        field_cell& c = cell(column, row);
        field_element& e = element(column, row);
        // The emptied cell is filled again here, so it holds an element before its node is built
        // below.
        e.present = 1;
        e.kind = kind_coin;
        e.chip_skin = -1;
        c.holds_element = 1;
        // Without a free entry the coin is still placed, only its appearing effect and sound are
        // left out.
        for (cell_node_entry& entry : follow_list) {
            if (entry.active) continue;
            entry = {1,
                     node_instance_create_at_ex(effect_layer, "rom_poyavl_moneta", "rom_poyavl_moneta", field_centre(c.x),
                                                field_centre(c.y)),
                     column, row};
            vorn_engine::PlaySoundByName("g_coin_app", vorn_engine::kDefaultFade);
            break;
        }
        field_cell_node_build(column, row);
        if (e.node) place_node(e.node, c.x, c.y);
    }
}

// Closes the destruction: leftover kind_none elements become kind 0, the rays are switched off and
// the turn moves on.
void game_field::field_destruction_end() {
    for (int i = 0; i < field_places; ++i)
        if (elements[i].kind == kind_none) elements[i].kind = 0;
    rays_active = 0;
    // While a destroyer's blast is under way the phase stays where it is.
    if (blast_hits_state == 0) ++move_phase;
    field_ports_update(false);
    // With trigger actions still waiting, the bonus handover is not made here.
    if (!trigger_actions_pending) field_bonus_handover();
    field_highlights_clear();
}

// Called each frame. Resolves the hits that are due, then tries the coins, and ends the phase when
// no hit is queued and the monoliths are done.
void game_field::field_chain_destroy() {
    int pending = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            // A bare monolith is left to field_monolith_hit. One under a cloud stays in, as its
            // cloud can still be struck.
            if (!c.exists || !c.selected || (c.monolith_level != -1 && c.cloud == -1)) continue;
            for (int k = 0; k < field_hit_slots; ++k) {
                const int t = e.hit_times[k];
                if (t < 0 || e.hit_flags[k]) continue;
                // Hits resolved in this frame are counted as well, so the end is reached on a
                // later frame at the earliest.
                ++pending;
                if (t > chain_clock_ms) continue;
                // Marks the hit as used, so it is applied once; field_coin_step reads the same
                // flag to know that the chain is finished.
                e.hit_flags[k] = 1;
                if (c.holds_element && c.cloud == -1) field_element_hit(col, r, k);
                // An emptied cell takes the same hit on its tile, then on its lock.
                if (!c.holds_element && c.cloud == -1) {
                    if (c.tile_level > 0) field_tile_hit(col, r, k, current_channel);
                    lock_hit(col, r, k);
                }
                // A cloud takes the hit in place of what lies under it. Once it is cleared here, a
                // later slot that is already due can reach the element in the same frame.
                if (c.cloud != -1 && c.cloud_struck) {
                    field_cloud_destroy(col, r);
                    c.cloud = -1;
                    c.cloud_struck = 0;
                }
            }
        }
    // Must follow the loop, so that it sees the hits resolved in this frame.
    field_coin_step();
    if (pending == 0 && !monolith_hits_pending) field_destruction_end();
}
