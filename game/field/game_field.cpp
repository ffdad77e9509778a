// The board object, its neighbour rule with the eleven filter modes, and its small queries.
#include "game_field.h"

#include "level_chips.h"

#include <initializer_list>

game_field board;

namespace {

// Wider than field_plain_kind: everything below 10 passes, including goal items, stones and
// kind_none, so callers that need a chip must rule those out themselves.
bool is_plain(int kind) { return kind < kind_emerald_first; }

// The open upper end takes in every code from 40 up: chests, kombos, keys, doors, triggers and
// ports. That is why the modes below that accept triggers test for them first.
bool is_bottom_or_fixed(int kind) {
    return kind == kind_goal || kind == kind_stone || kind == kind_goal_bottom || kind >= kind_chest;
}

}  // namespace

int game_field::trigger_colour(const field_element& e) const {
    return e.kind == kind_trigger ? level_colour_of_skin(e.trigger_skin) : -1;
}

// True means the neighbour is dropped. The position must be on the grid, since field_index checks
// nothing; field_neighbours tests that first.
bool game_field::neighbour_filtered(int column, int row, int kind, int mode) const {
    const field_cell& c = cells[field_index(column, row)];
    const field_element& e = elements[field_index(column, row)];
    const bool missing = !c.exists;
    const bool empty = missing || !c.holds_element;
    const bool trigger = e.kind == kind_trigger;
    const int colour = trigger_colour(e);
    // Only a kind below 10 can clash with a trigger's colour: kind 3 is refused by a trigger of
    // colour 5, while a bomb, kind 31, is accepted by any trigger.
    const bool wrong_trigger_colour = colour >= 0 && kind < kind_emerald_first && kind != colour;
    const bool covered = c.monolith_level > -1 || c.cloud > -1;
    const bool hidden = e.black || e.hides_bonus;
    switch (mode) {
    case 0:
    case 1: {
        if (empty) return true;
        if (trigger) return wrong_trigger_colour;
        // With no chain yet, the reference falls back to the neighbour itself, so chain[-1] is
        // never read.
        const field_element& last =
            chain_length > 0 ? elements[field_index(chain[chain_length - 1].column, chain[chain_length - 1].row)]
                             : e;
        // After a coin bundle the chain may go on with a chip of any colour.
        const bool after_bundle = chain_length > 0 && last.kind == kind_coin_bundle;
        return is_bottom_or_fixed(e.kind) || e.key_number > 0 ||
               (is_plain(e.kind) && is_plain(kind) && e.kind != kind && !after_bundle) || covered;
    }
    case 2:
        if (empty) return true;
        if (trigger) return wrong_trigger_colour;
        // Stricter than modes 0 and 1: a bundle does not free the colour, black or bonus-hiding
        // elements are refused, and a special kind does not take a plain chip. For kind 31 next to
        // a chip of kind 3, mode 0 keeps the neighbour and mode 2 drops it.
        return is_bottom_or_fixed(e.kind) || e.key_number > 0 || (is_plain(e.kind) && kind >= kind_emerald_first) ||
               (is_plain(e.kind) && is_plain(kind) && e.kind != kind) || covered || hidden;
    case 7:
        if (trigger) return empty || wrong_trigger_colour;
        // Written as the negation of what is kept: an uncovered chip of exactly the given kind, 0
        // to 6, without a key.
        return !(!empty && e.kind >= 0 && e.kind <= kind_plain_last && e.kind == kind && e.key_number <= 0 &&
                 !covered && !hidden);
    case 3: return missing || e.key_number > 0 || hidden;
    case 4: return missing || e.key_number > 0;
    case 6: return missing || e.kind != kind_kombo;
    case 8: return missing;
    case 10:
        // Locks rule a chip out here, but clouds and monoliths are not tested.
        return missing || e.attracted || e.overlay_stays || e.kind > kind_plain_last || !e.present ||
               !c.holds_element || c.lock_hits > 0;
    default: return false;  // 5 and 9: positions only
    }
}

void game_field::field_neighbours(int column, int row, int kind, int mode) {
    // Odd columns sit half a cell lower, so their upper side neighbours share the row.
    const int h = column % 2 == 0 ? row - 1 : row;
    const field_pos raw[hex_direction_count] = {{column, row - 1},    {column + 1, h}, {column + 1, h + 1},
                                                {column, row + 1},    {column - 1, h + 1}, {column - 1, h}};
    for (int d = 0; d < hex_direction_count; ++d) {
        field_pos p = raw[d];
        // A dropped neighbour stays in its slot as (-1, -1), so the index always equals the hex
        // direction. Callers must skip these entries.
        if (!field_on_grid(p.column, p.row) || neighbour_filtered(p.column, p.row, kind, mode)) p = field_pos();
        neighbours[d] = p;
    }
    // The copy outlives later calls with other modes, while neighbours itself is overwritten by
    // every call.
    if (mode >= 0 && mode < neighbour_modes) neighbours_by_mode[mode] = neighbours;
}

void game_field::field_channel_pick() {
    current_channel = 0;
    for (int k = 0; k < field_channel_count; ++k) {
        bool used = false;
        // One cell using channel k is enough to make k taken for the whole board.
        for (const auto& cell_channels : channels) used = used || cell_channels[k].in_use;
        if (!used) {
            current_channel = k;
            return;
        }
    }
}

void game_field::field_channels_release() {
    for (auto& cell_channels : channels)
        for (cell_channel& channel : cell_channels) channel.in_use = 0;
    channel_release_pending = 0;
}

bool game_field::field_chest_show_active() const {
    for (const chest_show_slot& slot : chest_shows)
        if (slot.active) return true;
    return false;
}

void game_field::field_flash_stop() {
    node_instance_remove_all(flash_layer);
    for (int i = 0; i < field_places; ++i)
        if (cells[i].exists) elements[i].flash_marked = 0;
    // Stays set until a finished appear wave or the show wave clears it.
    flash_suspended = 1;
}

void game_field::game_field_clear_grid() {
    board_reset = 1;
    // The other fields of the cell keep their old values, so exists must be tested before they are
    // trusted.
    for (field_cell& c : cells) c.exists = 0;
    keep_empty.fill(0);
}

void game_field_destroy() {
    for (node_instance_list* layer : {&board.effect_layer, &board.top_layer, &board.hero_layer, &board.floor_layer,
                                      &board.border_layer, &board.tile_tip_layer, &board.flash_layer})
        node_instance_list_destroy(*layer);
    // Overwriting the records with fresh ones drops their node references now; board is a global,
    // so its own destructor would run only after main has ended.
    board.cells.fill(field_cell());
    board.elements.fill(field_element());
    for (auto& cell_channels : board.channels) cell_channels.fill(cell_channel());
}
