#include "standin_field.h"

#include "cell_hit_test.h"
#include "game_field.h"
#include "key_sets.h"
#include "level_services.h"
#include "standin_record.h"

#include "input.h"
#include "vorn_input.h"

#include <vector>

namespace {

const int chip_task_kind = 8;
// Neighbours of the same plain kind, not covered nor hidden.
const int same_chip_mode = 7;

bool plain_chip_at(int column, int row) {
    const field_cell& c = board.cell(column, row);
    const field_element& e = board.element(column, row);
    return c.exists && c.holds_element && e.present && e.kind >= 0 && e.kind <= kind_plain_last;
}

field_pos chip_under_mouse() {
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    for (int column = 0; column < field_columns; ++column)
        for (int row = 0; row < field_rows; ++row) {
            const field_cell& c = board.cell(column, row);
            if (plain_chip_at(column, row) && cell_hit_test(c.x, c.y, static_cast<int>(x), static_cast<int>(y)))
                return {column, row};
        }
    return {};
}

// The chip and every like chip joined to it.
std::vector<field_pos> like_group(field_pos start) {
    const int kind = board.element(start.column, start.row).kind;
    std::vector<field_pos> group{start};
    std::vector<bool> seen(field_places, false);
    seen[field_index(start.column, start.row)] = true;
    for (size_t i = 0; i < group.size(); ++i) {
        board.field_neighbours(group[i].column, group[i].row, kind, same_chip_mode);
        for (const field_pos& p : board.neighbours) {
            if (p.column < 0 || seen[field_index(p.column, p.row)]) continue;
            seen[field_index(p.column, p.row)] = true;
            group.push_back(p);
        }
    }
    return group;
}

}  // namespace

void field_input_update() {
    static const vorn_engine::KeyGroup click = key_group({platform::HGEK_LBUTTON});
    standin_record("field_input_update");
    if (!click.AnyReleased() || !level_accepts_input()) return;
    const field_pos chip = chip_under_mouse();
    if (chip.column < 0) return;
    const std::vector<field_pos> group = like_group(chip);
    level_stats_chain_made();
    level_stats_chain_length(static_cast<int>(group.size()));
    level_stats_chain_bonuses(0);
    for (const field_pos& p : group) task_progress_event(chip_task_kind, 1, board.element(p.column, p.row).chip_skin);
}
