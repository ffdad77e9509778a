// The chain search: a breadth-first fill from every plain chip and trigger keeps each group of
// three or more cells that could be drawn as one chain. It answers whether the player still
// has a move, picks the hint, and the re-deal recolours a board without moves.
#include "game_field.h"
#include "level_chips.h"
#include "level_services.h"
#include "random_range.h"

#include "vorn_sound.h"

namespace {

const int search_neighbours = 2;
const int kombo_neighbours = 7;
const int shortest_chain = 3;
// Elements from this kind on may join several chains.
const int shared_kind_first = 10;

}  // namespace

// The mark is released while the step is still active, because active is what tells that its
// column and row are in use.
void game_field::chain_search_row_clear(int chain_row) {
    for (int s = 0; s < chain_step_columns; ++s) {
        field_effect_slot& step = chain_steps[chain_row * chain_step_columns + s];
        if (step.active && field_on_grid(step.column, step.row)) cell(step.column, step.row).search_mark = 0;
        step.active = step.step_expanded = 0;
    }
}

// The row serves as both queue and result: s walks the steps already found while count appends new
// ones behind them. The caller must have put the start into step 0 and marked its cell. With a
// start that has two matching neighbours, count goes from 1 to 3, then those two are expanded in
// turn, until nothing new turns up or the row is full.
void game_field::chain_search_grow(int chain_row, int colour, int mode) {
    field_effect_slot* steps = &chain_steps[chain_row * chain_step_columns];
    int count = 1;
    for (int s = 0; s < count && count < chain_step_columns; ++s) {
        if (steps[s].step_expanded) continue;
        field_neighbours(steps[s].column, steps[s].row, colour, mode);
        for (const field_pos& p : neighbours) {
            if (p.column < 0 || cell(p.column, p.row).search_mark || count >= chain_step_columns) continue;
            steps[count] = {1, p.column, p.row, 0};
            ++count;
            // Shared kinds stay unmarked until their own expansion, so another cell expanded
            // earlier can append the same one again. The steps of a row are therefore not
            // guaranteed to be distinct cells.
            if (element(p.column, p.row).kind < shared_kind_first) cell(p.column, p.row).search_mark = 1;
        }
        steps[s].step_expanded = 1;
        cell(steps[s].column, steps[s].row).search_mark = 1;
    }
    // Takes the marks off the shared elements so that later starts can run through them too; one
    // such element beside two colours can then belong to both groups.
    for (int s = 0; s < count; ++s)
        if (element(steps[s].column, steps[s].row).kind >= shared_kind_first) {
            steps[s].step_expanded = 0;
            cell(steps[s].column, steps[s].row).search_mark = 0;
        }
    // Wiping a short group frees its row and its marks, so a later start can take the same row and
    // reach the same cells.
    if (count < shortest_chain) {
        chain_search_row_clear(chain_row);
        return;
    }
    ++chains_found;
}

// Needs the rows as the fill left them, so chain_search calls it before the clean-up. The first
// row that holds a trigger wins; without a trigger the row is drawn at random.
void game_field::chain_search_hint() {
    hint_shown = 1;
    hint_chain = -1;
    for (int row = 0; row < chain_step_rows && hint_chain < 0; ++row)
        for (int s = 0; s < chain_step_columns; ++s) {
            const field_effect_slot& step = chain_steps[row * chain_step_columns + s];
            if (!step.active) break;
            if (element(step.column, step.row).kind == kind_trigger) {
                hint_chain = row;
                break;
            }
        }
    if (hint_chain < 0) hint_chain = random_range(0, chains_found);
    if (hint_chain < 0 || hint_chain >= chain_step_rows) return;
    field_effect_slot* steps = &chain_steps[hint_chain * chain_step_columns];
    for (int s = 0; s < chain_step_columns && steps[s].active; ++s)
        if (cell(steps[s].column, steps[s].row).selected) {
            // The player is drawing on the chain: the hint is withdrawn.
            hint_shown = 0;
            for (int t = 0; t < chain_step_columns && steps[t].active; ++t) {
                const vorn_engine::NodePtr& node = element(steps[t].column, steps[t].row).node;
                if (node && node->GetFx()) node->GetFx()->Stop();
                cell(steps[t].column, steps[t].row).search_mark = 0;
            }
            for (int t = 0; t < chain_step_columns; ++t) steps[t].active = steps[t].step_expanded = 0;
            return;
        }
    for (int s = 0; s < chain_step_columns && steps[s].active; ++s) {
        const vorn_engine::NodePtr& node = element(steps[s].column, steps[s].row).node;
        if (node) node->StartFx("g_tip");
    }
}

void game_field::chain_search_clean_up(int no_moves_test) {
    const bool keep_hint = !no_moves_test && hint_shown && hint_chain >= 0 && hint_chain < chain_step_rows;
    for (int row = 0; row < chain_step_rows; ++row) {
        field_effect_slot* steps = &chain_steps[row * chain_step_columns];
        // A withdrawn hint leaves a gap among the rows; the rows after it are cleaned too.
        if (!steps[0].active) continue;
        for (int s = 0; s < chain_step_columns && steps[s].active; ++s) {
            field_cell& c = cell(steps[s].column, steps[s].row);
            // Released for the kept hint as well: a mark left behind would stop the next fill from
            // starting on the cell or passing through it.
            c.search_mark = 0;
            if (keep_hint && row == hint_chain) {
                c.hint_mark = 1;
                continue;
            }
            steps[s].active = steps[s].step_expanded = 0;
        }
    }
}

// Scans row by row and grows a group from each start it accepts. Plain chips of a kept group carry
// marks, so they are not taken as starts again.
void game_field::chain_search_fill(int mode) {
    int colour = 0;
    for (int r = 0; r < field_rows && chains_found < chain_step_rows; ++r)
        for (int col = 0; col < field_columns && chains_found < chain_step_rows; ++col) {
            const field_cell& c = cell(col, r);
            const field_element& e = element(col, r);
            const bool chip = e.kind >= 0 && e.kind <= kind_plain_last;
            if (!c.exists || !c.holds_element || c.search_mark || !(chip || e.kind == kind_trigger) || e.black ||
                e.hides_bonus || c.cloud != -1)
                continue;
            int chain_row = 0;
            while (chain_row < chain_step_rows && chain_steps[chain_row * chain_step_columns].active) ++chain_row;
            // Rows can still be occupied from an earlier search while chains_found restarts at 0,
            // so the table can be full before the loop conditions notice.
            if (chain_row == chain_step_rows) continue;
            // A trigger of a skin not in play keeps the previous start's colour.
            const int trigger = chip ? -1 : level_colour_of_skin(e.trigger_skin);
            if (chip) colour = e.kind;
            if (trigger >= 0) colour = trigger;
            chain_steps[chain_row * chain_step_columns] = {1, col, r, 0};
            cell(col, r).search_mark = 1;
            chain_search_grow(chain_row, colour, mode);
        }
}

// Runs a fill without disturbing the groups already stored. The rows free beforehand are noted, so
// with row 2 occupied the new groups land in 0, 1, 3 and so on, and just those are copied out and
// cleared. The old chains_found is put back at the end.
std::vector<std::vector<field_pos>> game_field::chain_groups() {
    const int found = chains_found;
    std::vector<std::vector<field_pos>> groups;
    std::vector<int> free_rows;
    for (int row = 0; row < chain_step_rows; ++row)
        if (!chain_steps[row * chain_step_columns].active) free_rows.push_back(row);
    chains_found = 0;
    chain_search_fill(search_neighbours);
    for (int row : free_rows) {
        const field_effect_slot* steps = &chain_steps[row * chain_step_columns];
        if (!steps[0].active) continue;
        std::vector<field_pos> group;
        for (int s = 0; s < chain_step_columns && steps[s].active; ++s) group.push_back({steps[s].column, steps[s].row});
        groups.push_back(group);
        chain_search_row_clear(row);
    }
    chains_found = found;
    return groups;
}

void game_field::chain_search(int no_moves_test) {
    hint_idle_ms = 0;
    chains_found = 0;
    // Bonus mode skips the clean-up below, so the rows and marks of the previous search are wiped
    // here instead.
    if (level_mode == "bonus")
        for (int row = 0; row < chain_step_rows; ++row) chain_search_row_clear(row);
    chain_search_fill(kombo_search_mode ? kombo_neighbours : search_neighbours);
    if (!kombo_search_mode) {
        if (!no_moves_test && chains_found > 0) chain_search_hint();
        if (no_moves_test && chains_found == 0) {
            if (!chest_open_pending && !chest_payout_pending &&
                (level_mode != "puzzle" || (!tasks_all_complete() && turns_left > 0))) {
                no_moves_state = 1;
                no_moves_elapsed_ms = 0;
            }
            // From here on the count no longer tells that nothing was found; no_moves_state
            // carries that result when the checks above let it be set.
            chains_found = 1;
        }
        if (level_mode != "bonus") chain_search_clean_up(no_moves_test);
    }
    vorn_engine::PlaySoundByName("g_hint", vorn_engine::kDefaultFade);
}

void game_field::field_redeal() {
    no_moves_state = 0;
    no_moves_elapsed_ms = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            if (!c.exists) continue;
            c.selected = 0;
            const field_element& e = element(col, r);
            if (!c.holds_element || e.kind < 0 || e.kind > kind_plain_last || e.black || e.hides_bonus ||
                e.has_overlay || c.monolith_level != -1 || c.cloud != -1 || c.lock_hits >= 1)
                continue;
            element(col, r).present = 0;
            c.fall_open = 1;
            c.holds_element = 0;
            if (board_reset) field_cell_collect(col, r, 1, -1);
            field_element_put(col, r, random_range(0, level_chips.count));
        }
    board_reset = 0;
    // The search runs in test mode and can set no_moves_state again, which is why that was cleared
    // at the top: a new board without moves is reported like the first.
    if (!field_bottom_waiting()) chain_search(1);
}
