// The kombo knock-out: once the board has settled, every chain that the kombo-mode search
// finds beside a kombo is struck with hits that spread from the kombo by distance, and the
// kombo is used up.
#include "game_field.h"
#include "geometry_2d.h"
#include "level_services.h"
#include "task_kinds.h"

#include <algorithm>

namespace {

// Works out, for a present kombo, which found chains lie beside it and when each of their cells is
// hit. field_kombo_knock empties the shared chain table, lets chain_search refill it in kombo
// mode, then passes the rows that have a kombo neighbour to chain_knock_out. That step raises
// kombo_running and leaves the longest hit delay in kombo_wait_ms. kombo_used_up runs last, and
// the table is emptied again before the mode is switched off.
const int kombo_neighbour_mode = 6;
const int ms_per_pixel = 15;


// Each used step loses its use and its cell's search mark; the rows end at the first unused one.
void chain_table_clear(game_field& f) {
    for (int row = 0; row < chain_step_rows; ++row) {
        field_effect_slot* steps = &f.chain_steps[row * chain_step_columns];
        if (!steps[0].active) return;
        for (int s = 0; s < chain_step_columns && steps[s].active; ++s) {
            steps[s].active = steps[s].step_expanded = 0;
            if (field_on_grid(steps[s].column, steps[s].row)) f.cell(steps[s].column, steps[s].row).search_mark = 0;
        }
    }
}

bool chain_beside_kombo(game_field& f, const field_effect_slot* steps) {
    for (int s = 0; s < chain_step_columns && steps[s].active; ++s) {
        // The result comes back in the shared f.neighbours, so each call overwrites the last one;
        // a negative column marks an unused entry.
        f.field_neighbours(steps[s].column, steps[s].row, 0, kombo_neighbour_mode);
        for (const field_pos& p : f.neighbours)
            if (p.column >= 0) return true;
    }
    return false;
}

void chain_knock_out(game_field& f, const field_effect_slot* steps, int kx, int ky) {
    for (int s = 0; s < chain_step_columns && steps[s].active; ++s) {
        field_cell& c = f.cell(steps[s].column, steps[s].row);
        field_element& e = f.element(steps[s].column, steps[s].row);
        c.bonus_hit_flags[0] = 1;
        // A time of -1 marks a free slot. With none free, no hit is scheduled and the wait is not
        // extended, but the cell is still marked below. A cell 62 pixels from the kombo is hit
        // after 62 * 15 = 930 ms.
        const auto free_slot = std::find(e.hit_times.begin(), e.hit_times.end(), -1);
        if (free_slot != e.hit_times.end()) {
            *free_slot = int_distance(kx, ky, c.x, c.y) * ms_per_pixel;
            f.kombo_wait_ms = std::max(f.kombo_wait_ms, *free_slot);
        }
        // Must come before the next line, which sets selected: after it, struck could never be
        // raised.
        if (!c.selected) c.struck = 1;
        c.selected = c.combo_element = 1;
        f.chain_clock_ms = 0;
        f.move_phase = 0;
        f.kombo_running = 1;
    }
}

void kombo_used_up(game_field& f, int column, int row) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    c.bonus_hit_flags[0] = 1;
    f.field_tile_hit(column, row, 0, f.current_channel);
    c.bonus_hit_flags[0] = 0;
    task_progress_event(task_combo, 1, 0);
    e.present = 0;
    node_instance_create_at_ex(f.effect_layer, "spr_pri_sbit_kombo", "spr_pri_sbit_kombo", field_centre(c.x), field_centre(c.y));
    // Copies holds_element before it is cleared, so the place opens for falling elements if the
    // kombo was held there.
    c.fall_open = c.holds_element;
    c.holds_element = 0;
    if (!heroes_charge_chip(e.chip_skin, field_centre(c.x), field_centre(c.y)))
        node_instance_create_at_ex(f.effect_layer, "sbitiy_kombo", "sbitiy_kombo", field_centre(c.x), field_centre(c.y));
}

}  // namespace

void game_field::field_kombo_knock() {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& k = cell(col, r);
            if (!k.exists || !element(col, r).present || element(col, r).kind != kind_kombo) continue;
            chain_table_clear(*this);
            kombo_search_mode = 1;
            kombo_wait_ms = kombo_elapsed_ms = 0;
            chain_search(1);
            field_channel_pick();
            for (int row = 0; row < chain_step_rows; ++row) {
                const field_effect_slot* steps = &chain_steps[row * chain_step_columns];
                if (steps[0].active && chain_beside_kombo(*this, steps)) chain_knock_out(*this, steps, k.x, k.y);
            }
            // chain_knock_out raises this flag, so the test has to follow the loop over the
            // chains; while it is 0 the kombo stays on the board.
            if (kombo_running) kombo_used_up(*this, col, r);
            chain_table_clear(*this);
            kombo_search_mode = 0;
        }
}
