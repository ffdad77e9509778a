#include "chain_pick.h"

#include "level_services.h"
#include "level_state.h"

#include <cmath>

namespace {

// Hex neighbours stand one cell apart; the next ring is at least twice as far.
bool cells_touch(const field_pos& a, const field_pos& b) {
    const field_cell& p = board.cell(a.column, a.row);
    const field_cell& q = board.cell(b.column, b.row);
    return std::hypot(static_cast<double>(p.x - q.x), static_cast<double>(p.y - q.y)) < 80.0;
}

// The longest path a greedy walk finds through the group, from each of its cells in turn.
std::vector<field_pos> path_through(const std::vector<field_pos>& group) {
    std::vector<field_pos> best;
    for (size_t start = 0; start < group.size(); ++start) {
        std::vector<bool> used(group.size(), false);
        std::vector<field_pos> path{group[start]};
        used[start] = true;
        for (bool grown = true; grown;) {
            grown = false;
            for (size_t i = 0; i < group.size() && !grown; ++i)
                if (!used[i] && cells_touch(path.back(), group[i])) {
                    used[i] = grown = true;
                    path.push_back(group[i]);
                }
        }
        if (path.size() > best.size()) best = path;
    }
    return best;
}

}  // namespace

bool board_at_rest() {
    const game_field& b = board;
    return field_shown && level_play_enabled && b.board_ready && b.move_phase > 0 && !b.appear_wave_active &&
           !b.failed_wave_active && !b.fire_active && !b.coins_landing_pending && !b.field_any_moving() &&
           !b.field_any_selected() && !b.field_blocked();
}

std::vector<field_pos> chain_pick() {
    board.field_hint_steps_clear();
    board.hint_shown = 0;
    board.chain_search(0);
    std::vector<field_pos> group;
    if (!board.hint_shown || board.hint_chain < 0 || board.hint_chain >= chain_step_rows) return group;
    const field_effect_slot* steps = &board.chain_steps[static_cast<size_t>(board.hint_chain * chain_step_columns)];
    for (int s = 0; s < chain_step_columns && steps[s].active; ++s) group.push_back({steps[s].column, steps[s].row});
    return path_through(group);
}
