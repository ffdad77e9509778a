// The chain rules while the button is held: which cells may be chained, how a chain starts,
// grows, bridges a one-cell gap and is taken back, what colour it matches, and its cancel.
#include "game_field.h"

#include "vorn_sound.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

const int loudest_select = 8;

bool special_kind(int kind) { return kind >= kind_emerald_first && kind < kind_chest; }

bool selectable(const field_element& e) {
    if (e.kind == kind_goal || e.kind == kind_stone || e.kind == kind_goal_bottom) return false;
    if (e.black || e.hides_bonus) return false;
    return e.kind < kind_chest || e.kind == kind_trigger;
}

void select_sound(int length) {
    vorn_engine::PlaySoundByName((boost::format("g_select_%1%") % std::min(length, loudest_select)).str(),
                                 vorn_engine::kDefaultFade);
}

}  // namespace

// A trigger matches by its colour; one whose skin is no colour in play keeps its kind.
int game_field::chain_kind_of(const field_element& e) const {
    if (e.kind != kind_trigger) return e.kind;
    const int colour = trigger_colour(e);
    return colour >= 0 ? colour : kind_trigger;
}

bool game_field::chip_or_trigger(int entry) const {
    const int kind = elements[field_index(chain[entry].column, chain[entry].row)].kind;
    return field_plain_kind(kind) || kind == kind_trigger;
}

bool game_field::chain_has_chip_or_trigger(int count) const {
    for (int m = 0; m < count; ++m)
        if (chip_or_trigger(m)) return true;
    return false;
}

// Reads the list that the last mode 0 call of field_neighbours left behind. Whoever changes the
// chain's end or chain_kind has to make that call afterwards, or the next cell is checked against
// the old end.
bool game_field::field_in_allowed(int column, int row) const {
    const auto& allowed = neighbours_by_mode[0];
    return std::find(allowed.begin(), allowed.end(), field_pos{column, row}) != allowed.end();
}

// The steps every added cell takes; the caller counts it into chain_length.
void game_field::field_chain_add(int column, int row) {
    cell(column, row).selected = 1;
    if (field_bonus_kind(element(column, row).kind)) field_bonus_explode(column, row, 1);
    chain[chain_length] = chain_entry{1, 0, column, row};
}

void game_field::field_selection_start(int column, int row) {
    const field_element& e = element(column, row);
    chain_skin = -1;
    selected_this_frame = chain_started = 1;
    chain_end_column = column;
    chain_end_row = row;
    chain_kind = chain_kind_of(e);
    if (field_plain_kind(e.kind)) chain_skin = e.chip_skin;
    if (e.kind == kind_trigger) chain_skin = e.trigger_skin;
    chain_length = 0;
    field_neighbours(column, row, chain_kind, 0);
    field_chain_add(column, row);
    chain_length = 1;
    select_sound(1);
}

// chain_length keeps its old value until the end, so in here the new cell is chain[chain_length]
// and the one before it chain[chain_length - 1].
void game_field::field_selection_extend_steps(int column, int row) {
    const field_element& e = element(column, row);
    field_chain_add(column, row);
    // The look starts with the third cell and needs a chip or trigger. Three bonuses in a row stay
    // unlit; a chip added as the fourth lights entries 0 to 3 at once, and after that just the new
    // cell needs it.
    if (chain_length >= 2) {
        if (!chain_highlight && chain_has_chip_or_trigger(chain_length + 1)) {
            chain_highlight = 1;
            for (int m = 0; m <= chain_length; ++m) field_cell_selected_look(chain[m].column, chain[m].row);
        } else if (chain_highlight) {
            field_cell_selected_look(column, row);
        }
    }
    const chain_entry& previous = chain[chain_length - 1];
    // The first chip or trigger gives the chain its skin, so arrows drawn before without one are
    // redrawn. Two bonuses followed by a chip redraw the arrows from 0 to 1 and from 1 to 2.
    if (chain_skin == -1 && (field_plain_kind(e.kind) || e.kind == kind_trigger)) {
        chain_skin = e.kind == kind_trigger ? e.trigger_skin : e.chip_skin;
        for (int m = 1; m <= chain_length; ++m)
            field_arrow(chain[m].column, chain[m].row, chain[m - 1].column, chain[m - 1].row);
    } else {
        field_arrow(column, row, previous.column, previous.row);
    }
    ++chain_length;
    select_sound(chain_length);
}

// Cuts the chain behind the given cell, which becomes its new end, then rebuilds what depended on
// the lost cells: blast marks, arrows, skin, highlight and kind. A cell that is not in the chain
// changes nothing.
void game_field::field_selection_take_back(int column, int row) {
    int i = 0;
    while (i < chain_length && !(chain[i].column == column && chain[i].row == row)) ++i;
    if (i >= chain_length) return;
    for (field_cell& c : cells) c.blast_marked = 0;
    for (int m = 0; m <= i; ++m) field_bonus_explode(chain[m].column, chain[m].row, 2);
    // Bundles are looked for in the new end and the removed cells because adding one directly
    // replaces chain_kind, which then has to be worked out anew.
    bool bundle = element(column, row).kind == kind_coin_bundle;
    for (int m = i + 1; m < field_places && chain[m].active; ++m) {
        bundle = bundle || element(chain[m].column, chain[m].row).kind == kind_coin_bundle;
        cell(chain[m].column, chain[m].row).selected = 0;
        field_cell_rest_look(chain[m].column, chain[m].row);
        // The arrow to a cell belongs to the element before it, so this also hides the arrow
        // leaving the new end.
        element(chain[m - 1].column, chain[m - 1].row).arrow_shown = 0;
        chain[m].active = 0;
    }
    chain_length = i + 1;
    if (chain_skin >= 0) {
        bool drawn = false;
        for (int m = 1; m < chain_length; ++m)
            if (chip_or_trigger(m) || chip_or_trigger(m - 1)) {
                field_arrow(chain[m].column, chain[m].row, chain[m - 1].column, chain[m - 1].row);
                drawn = true;
            }
        // Without a chip or trigger left, the skin goes back to -1 and the arrows are redrawn
        // uncoloured. Entry 0 is tested apart, since the loop above does not run for a chain of
        // one.
        if (!drawn && !chip_or_trigger(0)) {
            chain_skin = -1;
            for (int m = 1; m < chain_length; ++m)
                field_arrow(chain[m].column, chain[m].row, chain[m - 1].column, chain[m - 1].row);
        }
    }
    const bool has_chip = chain_has_chip_or_trigger(chain_length);
    if (chain_length < 3 || !has_chip) {
        chain_highlight = 0;
        for (int m = 0; m < chain_length; ++m) field_cell_rest_look(chain[m].column, chain[m].row);
    }
    chain_end_column = column;
    chain_end_row = row;
    const field_element& x = element(column, row);
    if (special_kind(x.kind) && !has_chip) chain_kind = x.kind;
    if (bundle) {
        if (field_plain_kind(x.kind) || x.kind == kind_trigger) {
            chain_kind = x.kind;
        } else {
            chain_kind = x.kind;
            // The nearest chip or trigger going back from the end decides the kind; with none left
            // the end's own kind stands.
            for (int m = chain_length - 1; m >= 0; --m)
                if (chip_or_trigger(m)) {
                    chain_kind = chain_kind_of(element(chain[m].column, chain[m].row));
                    break;
                }
        }
    }
    field_neighbours(column, row, chain_kind, 0);
    selected_this_frame = 1;
}

// Joins a target that the end does not touch through a cell next to both: it must be in the
// target's mode 1 list and in the end's allowed list. Returns false with the chain unchanged when
// none fits.
bool game_field::field_selection_bridge(int column, int row) {
    const field_element& x = element(column, row);
    if (chain_kind_of(x) != chain_kind && x.kind != chain_kind) return false;
    field_neighbours(column, row, chain_kind, 1);
    for (const field_pos& b : neighbours_by_mode[1]) {
        if (!field_on_grid(b.column, b.row) || !field_in_allowed(b.column, b.row)) continue;
        const field_element& e = element(b.column, b.row);
        if (cell(b.column, b.row).selected || e.black || e.hides_bonus || e.kind == kind_trigger) continue;
        // Order matters: the gap cell goes first, so the arrows run from the old end to it and
        // from it to the target.
        field_selection_extend_steps(b.column, b.row);
        field_selection_extend_steps(column, row);
        chain_end_column = column;
        chain_end_row = row;
        selected_this_frame = 1;
        field_neighbours(column, row, chain_kind, 0);
        return true;
    }
    return false;
}

void game_field::field_selection(int column, int row) {
    const field_element& x = element(column, row);
    if (!selectable(x)) return;
    const field_cell& c = cell(column, row);
    const bool at_end = column == chain_end_column && row == chain_end_row;
    if (!chain_started) {
        field_selection_start(column, row);
        return;
    }
    if (c.selected) {
        if (!at_end && !selected_this_frame) field_selection_take_back(column, row);
        return;
    }
    if (!selected_this_frame && chain_length < field_places && field_in_allowed(column, row)) {
        field_selection_extend_steps(column, row);
        // A plain colour, once set, survives added bonuses, while a chain begun on a bonus takes
        // the kind of the cell just added. A coin bundle replaces the kind in either case.
        if (chain_kind >= kind_emerald_first || x.kind == kind_coin_bundle) chain_kind = chain_kind_of(x);
        chain_end_column = column;
        chain_end_row = row;
        selected_this_frame = 1;
        field_neighbours(column, row, chain_kind, 0);
        return;
    }
    // A bridge adds two cells, so two entries of chain must be free.
    if (!at_end && chain_length <= field_places - 2) field_selection_bridge(column, row);
}

// Returns the length from before the reset. While fire_active is set the chain is left as it is.
int game_field::field_selection_cancel() {
    const int length = chain_length;
    if (fire_active) return length;
    for (int m = 0; m < field_places && chain[m].active; ++m) {
        field_cell_rest_look(chain[m].column, chain[m].row);
        element(chain[m].column, chain[m].row).arrow_shown = 0;
        cell(chain[m].column, chain[m].row).selected = 0;
        chain[m].active = 0;
    }
    move_phase = 2;
    chain_length = 0;
    chain_skin = -1;
    chain_highlight = 0;
    return length;
}
