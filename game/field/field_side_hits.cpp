// Blockers beside a released chain: each black chip, monolith and cloud that touches a cell
// of the chain whose own hit is still to come takes one hit, however many chain cells it
// touches.
#include "game_field.h"
#include "level_services.h"
#include "level_tables.h"

bool game_field::field_chain_neighbour(int column, int row, int slot) {
    field_neighbours(column, row, 0, 3);
    for (const field_pos& p : neighbours) {
        if (p.column < 0) continue;
        const field_cell& c = cell(p.column, p.row);
        if (c.selected && !c.turn_flag_on && element(p.column, p.row).hit_times[slot] == 0) return true;
    }
    return false;
}

void game_field::field_chain_side_hits(int slot) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || e.trigger_action_pending || !field_chain_neighbour(col, r, slot)) continue;
            if (e.black && c.cloud == -1) {
                e.black = 0;
                field_blackchip_debris(col, r);
                field_score_at("score_blackchip", col, r);
                field_cell_node_build(col, r);
                if (e.node) place_node(e.node, c.x, c.y);
            }
            if (c.monolith_level >= 0 && c.cloud == -1 && !c.trigger_cell) {
                field_monolith_debris(col, r);
                --c.monolith_level;
                field_score_at("score_monolith", col, r);
                field_monolith_node_build(col, r);
                if (c.monolith_level < 0) {
                    monolith_recount_pending = 1;
                    c.monolith_level = -1;
                    field_reveal_hidden(col, r);
                }
            }
            if (c.cloud >= 0) {
                field_cloud_destroy(col, r);
                c.cloud = -1;
            }
        }
}
