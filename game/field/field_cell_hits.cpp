// One hit on one cell's blockers and contents: a lock loses a hit, a tile a layer, a removed
// element is collected, and the rays' queued hits break monoliths level by level.
#include "game_field.h"
#include "level_services.h"
#include "task_kinds.h"

namespace {

// Tiles above this level lose a layer without a new picture: going from 4 to 3 changes only the
// number, going from 3 to 2 rebuilds the node.
const int tile_levels_shown = 2;


}  // namespace

// Does nothing on a cell without a lock, so callers need not test first. The debris is made while
// lock_hits still holds the old count.
void game_field::lock_hit(int column, int row, int slot) {
    field_cell& c = cell(column, row);
    if (c.lock_hits <= 0) return;
    field_lock_debris(column, row);
    --c.lock_hits;
    // The chain's own hits (time 0) are scored with the chain.
    if (element(column, row).hit_times[slot] > 0) field_score_at("score_lock", column, row);
    if (c.lock_hits > 0) field_lock_node_build(column, row);
}

// Takes one layer off the tile. A lock shields it, and so does a hit slot without its bonus flag.
void game_field::field_tile_hit(int column, int row, int slot, int channel) {
    field_cell& c = cell(column, row);
    if (c.lock_hits > 0 || !c.bonus_hit_flags[slot]) return;
    if (c.tile_level > 0) {
        collect_effects(collect_tile, collect_data_amount, field_centre(c.x), field_centre(c.y), 0, column, row);
        task_progress_event(task_tile, 1, 0);
    }
    // A bare cell goes from 0 to -1 and is put back to 0, so an extra hit does no harm.
    if (--c.tile_level < 0) {
        c.tile_level = 0;
        return;
    }
    if (c.tile_level > tile_levels_shown) return;
    field_tile_node_build(column, row, c.tile_level);
    // The first free place in the channel plays the tile's animation. If none is free, the layer
    // is still gone, just without it.
    for (int i = 0; i < field_places; ++i) {
        cell_channel& free_slot = channels[i][channel];
        if (free_slot.in_use) continue;
        free_slot.in_use = 1;
        channel_release_pending = 1;
        field_tile_channel_node(c.tile_level, i);
        return;
    }
}

void game_field::field_cell_collect(int column, int row, int, int mode) {
    // Raised before the tests below, so even a call that collects nothing sets it.
    chest_prizes_active = 1;
    const field_cell& c = cell(column, row);
    if (c.lock_hits > 0 || !c.fall_open || mode != -1) return;
    const int kind = element(column, row).kind;
    if (kind >= 0 && kind <= kind_plain_last) {
        flying_copy(kind, column, row);
    } else if (kind == kind_coin || kind == kind_coin_bundle) {
        collect_effects(kind == kind_coin ? collect_coin : collect_bundle, collect_data_amount, field_centre(c.x), field_centre(c.y), 0,
                        column, row);
        // A bundle counts as one coin for the task, the same as a single coin.
        task_progress_event(task_coin, 1, 0);
    }
}

// Applies the queued hits whose time has come to each monolith. Two due hits on level 1 take it to
// 0 and then to -1 in one call, and what it hid is revealed.
void game_field::field_monolith_hit() {
    int pending = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || c.monolith_level < 0 || c.turn_counter_a <= 0) continue;
            for (int k = 0; k < field_hit_slots && c.monolith_level >= 0; ++k) {
                const int t = e.hit_times[k];
                if (t < 0) continue;
                // Counts hits resolved in this call too, so the phase ends on a later call that
                // finds none.
                ++pending;
                if (chain_clock_ms < t) continue;
                --c.turn_counter_a;
                // The first hit on a trigger monolith gives the extra score and clears
                // trigger_cell, so the next levels break as ordinary ones.
                if (!c.trigger_cell) {
                    field_monolith_debris(col, r);
                } else {
                    field_score_at("score_megamonolith", col, r);
                    field_megamonolith_debris(col, r);
                    c.trigger_cell = 0;
                }
                e.hit_times[k] = -1;
                --c.monolith_level;
                field_score_at("score_monolith", col, r);
                field_monolith_node_build(col, r);
                if (c.monolith_level <= -1) {
                    c.monolith_level = -1;
                    field_reveal_hidden(col, r);
                }
            }
        }
    if (pending > 0) return;
    monolith_hits_pending = 0;
    monolith_recount_pending = 1;
}
