#include "chain_pick.h"

#include "level_services.h"
#include "level_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Hex neighbours stand one cell apart; the next ring is at least twice as far.
bool cells_touch(const field_pos& a, const field_pos& b) {
    const field_cell& p = board.cell(a.column, a.row);
    const field_cell& q = board.cell(b.column, b.row);
    return std::hypot(static_cast<double>(p.x - q.x), static_cast<double>(p.y - q.y)) < 80.0;
}

// The longest path a greedy walk finds through the group, from each of its cells in turn. A
// bonus may stand in a group more than once; a path goes through it once.
std::vector<field_pos> path_through(const std::vector<field_pos>& steps) {
    std::vector<field_pos> group;
    for (const field_pos& p : steps)
        if (std::none_of(group.begin(), group.end(),
                         [&](const field_pos& q) { return q.column == p.column && q.row == p.row; }))
            group.push_back(p);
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

// How much a chain helps the chests down: a cell under a chest in its column lowers it a row
// and counts most; a cell lower than a chest elsewhere stirs the chips it may fall onto, the
// more the nearer its column.
int chest_score(const std::vector<field_pos>& path) {
    const int lowered = 100, beside = 10, elsewhere = 1;
    int score = 0;
    for (int column = 0; column < field_columns; ++column)
        for (int row = 0; row < field_rows; ++row) {
            if (board.element(column, row).kind != kind_chest) continue;
            for (const field_pos& p : path) {
                if (p.row <= row) continue;
                const int apart = std::abs(p.column - column);
                score += apart == 0 ? lowered : apart == 1 ? beside : elsewhere;
            }
        }
    return score;
}

// In a battle, chests that reach the bottom strike the monster: the path that helps them down
// most, or none when no path comes under one.
std::vector<field_pos> battle_path() {
    std::vector<field_pos> best;
    int most = 0;
    for (const std::vector<field_pos>& group : board.chain_groups()) {
        std::vector<field_pos> path = path_through(group);
        const int score = path.size() >= 3 ? chest_score(path) : 0;
        if (score > most) most = score, best = std::move(path);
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
    if (level_mode == "battle") {
        std::vector<field_pos> path = battle_path();
        if (!path.empty()) return path;
    }
    board.field_hint_steps_clear();
    board.hint_shown = 0;
    board.chain_search(0);
    std::vector<field_pos> group;
    if (!board.hint_shown || board.hint_chain < 0 || board.hint_chain >= chain_step_rows) return group;
    const field_effect_slot* steps = &board.chain_steps[static_cast<size_t>(board.hint_chain * chain_step_columns)];
    for (int s = 0; s < chain_step_columns && steps[s].active; ++s) group.push_back({steps[s].column, steps[s].row});
    return path_through(group);
}
