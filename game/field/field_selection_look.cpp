// How the chain shows on the board's own nodes: a cell at rest, a chained cell trembling (a
// lock in its selected form), the arrow from each chain cell to the next, and marked
// elements put back to rest.
#include "game_field.h"

#include "vorn_node_factory.h"

#include <boost/format.hpp>

namespace {

// The arrows of a chain without a chip or trigger.
const int uncoloured_skin = 20;

// The screen direction from P's centre to N's: 0 up, 1 up right, 2 down right, 3 down,
// 4 down left, 5 up left.
int arrow_direction(const field_cell& next, const field_cell& previous) {
    if (next.x == previous.x) return next.y < previous.y ? dir_u : dir_d;
    if (next.x > previous.x) return next.y < previous.y ? dir_u_r : dir_d_r;
    return next.y > previous.y ? dir_d_l : dir_u_l;
}

void look(const vorn_engine::NodePtr& node, const char* effect) {
    if (node) node->StartFx(effect);
}

}  // namespace

void game_field::field_cell_rest_look(int column, int row) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    if (c.lock_hits > 0) {
        field_lock_node_build(column, row);
        return;
    }
    for (const vorn_engine::NodePtr& node : {e.node, e.has_overlay ? e.overlay_node : vorn_engine::NodePtr()})
        if (node) {
            node->StartFx("nofx");
            place_node(node, c.x, c.y);
        }
}

void game_field::field_cell_selected_look(int column, int row) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    if (c.lock_hits > 0) {
        c.lock_node = vorn_engine::GetNodeByName((boost::format("zamok_select_%1%") % (c.lock_hits - 1)).str());
        if (c.lock_node) place_node(c.lock_node, c.x, c.y);
        return;
    }
    look(e.node, "droj_videlen_el");
    if (e.has_overlay) look(e.overlay_node, "droj_videlen_el");
}

void game_field::field_arrow(int next_column, int next_row, int previous_column, int previous_row) {
    const field_cell& p = cell(previous_column, previous_row);
    const int d = arrow_direction(cell(next_column, next_row), p);
    const int skin = chain_skin < 0 ? uncoloured_skin : chain_skin;
    field_element& e = element(previous_column, previous_row);
    e.arrow_node = vorn_engine::GetNodeByName((boost::format("strelka_%1%_%2%") % d % skin).str());
    if (e.arrow_node) place_node(e.arrow_node, p.x, p.y);
    e.arrow_shown = 1;
}

void game_field::field_highlights_clear() {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (element(col, r).reposition_skip) field_cell_rest_look(col, r);
    for (field_element& e : elements) e.reposition_skip = 0;
}
