// The fall: every gap of a column takes the nearest falling element above it, the cells left
// empty at the top are listed for the refill, and a board that has come to rest is searched
// for moves.
#include "game_field.h"
#include "level_services.h"
#include "node_instances.h"

#include <algorithm>

namespace {

const char* const fall_effect = "padenie_el_na_pole";
const char* const port_fall_effect = "padenie_el_v_port";

// These kinds stay in their cell; field_gravity_step decides for each whether it blocks the
// column, passes elements on or is looked past.
bool never_falls(int kind) {
    return kind == kind_door || kind == kind_trigger || kind == kind_port_closed || kind == kind_port_exit;
}

// For monolith_level and cloud the empty value is -1, so level 0 still covers the cell; a lock
// covers it only while hits remain. A covered cell neither gives up its element nor takes a new
// one.
bool covered(const field_cell& c) { return c.lock_hits > 0 || c.monolith_level != -1 || c.cloud != -1; }

// Trigger arrays end at their first -1.
void clear_to_end(std::array<int, field_places>& values) {
    // Anything behind the first -1 counts as unused and is left as it is.
    for (int& v : values) {
        if (v == -1) break;
        v = -1;
    }
}

}  // namespace

// Starts the visible part of a fall on a clone of the source's node. The target's fall_from and
// via_port values must be set before the call. Without a source node the element still moves, but
// nothing is animated.
void game_field::field_fall_anim(int target_column, int source_column, int source_row, int target_row) {
    field_element& target = element(target_column, target_row);
    const field_element& source = element(source_column, source_row);
    target.bounce_pending = 1;
    target.node = source.node ? source.node->Clone(true) : vorn_engine::NodePtr();
    if (!target.node) return;
    const float x0 = static_cast<float>(target.fall_from_x), y0 = static_cast<float>(target.fall_from_y);
    if (!target.via_port) {
        const field_cell& c = cell(target_column, target_row);
        target.node->StartFx(fall_effect);
        target.node->GetFx()->StartMode(x0, y0, static_cast<float>(c.x), static_cast<float>(c.y), vorn_engine::Fx::START_RESTART_ALL);
    } else {
        // An element arriving through a port first falls to the port's cell, not to its own;
        // entry_port_cell holds the column, then the row.
        const int port = field_index(target.entry_port_cell[0], target.entry_port_cell[1]);
        target.node->StartFx(port_fall_effect);
        target.node->GetFx()->StartMode(x0, y0, static_cast<float>(cells[port].x), static_cast<float>(cells[port].y),
                                        vorn_engine::Fx::START_RESTART_ALL);
    }
}

// Moves what the element is, not how it is shown: node, fall coordinates, present and moving are
// the caller's work. Source and target must differ, because the source's flags are cleared after
// copying.
void game_field::field_element_carry(int source_column, int source_row, int target_column, int target_row) {
    field_element& from = element(source_column, source_row);
    field_element& to = element(target_column, target_row);
    cell(source_column, source_row).holds_element = 0;
    cell(target_column, target_row).holds_element = 1;
    to.kind = from.kind;
    to.chip_skin = from.chip_skin;
    to.black = from.black;
    to.hides_bonus = from.hides_bonus;
    to.has_overlay = from.has_overlay;
    to.overlay_kind = from.overlay_kind;
    to.goal_number = from.goal_number;
    from.black = from.hides_bonus = from.has_overlay = 0;
    from.overlay_kind = -1;
    // has_overlay has just been copied, so it already speaks for the moved element. The overlay
    // gets its own clone, as the main node does.
    if (to.has_overlay && from.overlay_node) {
        to.overlay_node = from.overlay_node->Clone(true);
        to.overlay_node->StartFx("nofx");
    }
    // The swap hands the target's old variant to the vacated element; other kinds leave both
    // values alone.
    if (to.kind == kind_stone) std::swap(to.variant, from.variant);
    // Clearing in the other case keeps the prizes of a chest that stood here earlier from sticking
    // to a chip that falls in.
    if (to.kind == kind_chest)
        std::swap(to.chest_prize_values, from.chest_prize_values);
    else
        to.chest_prize_values.fill(0);
    // Other code tests key_number without asking for a key, such as aimed_targets_rest, so a
    // leftover number would change how the new element is treated.
    if (to.kind == kind_key)
        std::swap(to.key_number, from.key_number);
    else
        to.key_number = 0;
    // Trigger data is wiped and not carried over: whatever lands here must not inherit the trigger
    // settings of an earlier element.
    to.trigger_effect = to.trigger_cell_count = 0;
    for (auto* values : {&to.trigger_values_a, &to.trigger_values_b, &to.trigger_cell_columns, &to.trigger_cell_rows})
        clear_to_end(*values);
}

// Takes the first unused entry and derives the count from its position, which is right only while
// the list is filled from the front after a full reset. With all entries used the cell is dropped.
void game_field::field_refill_list_add(int column, int row) {
    for (int i = 0; i < field_places; ++i) {
        if (refill_list[i].used) continue;
        refill_list[i] = {1, column, row};
        refill_count = i + 1;
        return;
    }
}

void game_field::field_element_move(int column, int source_row, int target_row) {
    field_cell& to_cell = cell(column, target_row);
    field_element& from = element(column, source_row);
    field_element& to = element(column, target_row);
    field_element_carry(column, source_row, column, target_row);
    // An element still falling goes on from where it is on screen.
    if (from.moving && !node_animation_done(from.node)) {
        // Starting from the old destination would make the element jump: one bound for y 300 but
        // seen at 240 goes on from 240.
        to.fall_from_x = static_cast<int>(from.node->GetFx()->GetX());
        to.fall_from_y = static_cast<int>(from.node->GetFx()->GetY());
    } else {
        // An element at rest stands where its last fall ended.
        to.fall_from_x = from.fall_to_x;
        to.fall_from_y = from.fall_to_y;
    }
    to.fall_to_x = to_cell.x;
    to.fall_to_y = to_cell.y;
    from.present = from.moving = 0;
    to.present = to.moving = 1;
    // These entries find their element by cell, so without the new row they would point at the
    // emptied one.
    for (cell_node_entry& entry : follow_list)
        if (entry.active && entry.column == column && entry.row == source_row) entry.row = target_row;
    // Comes last because it reads the fall_from coordinates set above.
    field_fall_anim(column, column, source_row, target_row);
}

// Besides falling elements, pending keys and doors, awaited animations and running effects count
// as unrest, so moves are not searched on a board about to change.
bool game_field::field_settled() const {
    for (int i = 0; i < field_places; ++i)
        if (cells[i].exists && cells[i].holds_element && elements[i].moving) return false;
    return !field_bottom_waiting() && !keys_doors_pending && !wait_animations_pending && !sign_running && !medusa_running && !rays_active;
}

// Works from the bottom row up, so a cell emptied by a move is itself visited later in the same
// pass. With a gap in row 5 and chips in rows 4 and 3, the first drops to 5, the second to 4, and
// row 3 then looks further up. One call thus shifts a whole column.
void game_field::field_gravity_step() {
    refill_count = 0;
    // field_refill_list_add depends on this reset, as it looks for the first unused entry.
    for (refill_entry& entry : refill_list) entry.used = 0;
    for (int r = field_rows - 1; r >= 0; --r)
        for (int col = field_columns - 1; col >= 0; --col) {
            field_cell& target = cell(col, r);
            if (!target.exists || target.holds_element || covered(target)) continue;
            bool handled = false;
            for (int above = r - 1; above >= 0 && !handled; --above) {
                const field_cell& c = cell(col, above);
                const field_element& e = element(col, above);
                // A missing cell ends the search without handling the gap, so the gap goes on the
                // refill list like one at the top.
                if (!c.exists) break;
                if (c.holds_element && !covered(c) && !never_falls(e.kind)) {
                    field_element_move(col, above, r);
                    handled = true;
                } else if (c.holds_element && e.kind == kind_port_exit) {
                    // The port takes over supplying this gap, so it is not listed for the refill.
                    field_port_passage(e.port_number);
                    handled = true;
                } else if (covered(c) || (e.kind == kind_trigger && c.holds_element) ||
                           (e.kind == kind_door && e.key_number > 0 && c.holds_element) ||
                           e.kind == kind_port_closed || e.kind == kind_port_exit) {
                    // Something above blocks the column. The gap stays empty and is not refilled,
                    // since new elements would otherwise appear beneath the obstacle.
                    target.fall_open = 0;
                    handled = true;
                }
            }
            if (handled || element(col, r).via_port) continue;
            field_refill_list_add(col, r);
        }
    // Puzzle levels get no new elements; their gaps stay open. Elsewhere the stage advances once
    // per step, before the draws, however many cells are listed.
    if (level_mode != "puzzle" && refill_count > 0) {
        field_refill_stage_advance();
        int feather_chance = 0, feather_count = 0;
        for (int b = 0; b < refill_count; ++b) field_refill_draw(b, feather_chance, feather_count);
        field_feathers_after_refill(feather_chance, feather_count);
    }
    // Elements moved in this step still have moving set, so the search waits for a later step in
    // which all have landed.
    if (field_settled()) chain_search(1);
    field_ports_update(false);
}
