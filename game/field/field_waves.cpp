// The board's waves: the appear and level-end waves, ring delays computed outward from the
// level's start cells and each cell's effect set played once the wave clock reaches it; and
// the hide and show waves of view mode, played on every shown cell at once.
#include "game_field.h"
#include "level_services.h"
#include "level_tables.h"

#include "vorn_log.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

namespace {

using vorn_engine::StackValue;

// Start value of wave_countdown, held until the flood in field_wave_compute gives the cell its
// ring number.
const int unreached = 16;

// The effects of each wave and the nodes the cell effect set differs on.
const field_wave_look appear_look{"Poyavlenie", "Poyavlenie_cloud", true, true, false};
// Differs from the appear look in one switch: on a cell with a monolith only the monolith plays,
// and the element under it stays still.
const field_wave_look level_end_look{"Poyavl_LevelFailed", "Poyavl_LevelFailed_cloud", false, true, false};
const field_wave_look show_look{"Poyavl_Show", "Poyavl_Show_cloud", false, true, false};
// Needs no selection effect, because field_hide_wave deselects every cell before it plays this
// look. The tile blink is put to rest here, since hidden tiles must not go on flashing.
const field_wave_look hide_look{"Poyavl_Hide", "Poyavl_Hide_cloud", false, false, true};

// The step time of a wave ring, read again for every cell reached.
int ring_step_ms() {
    const StackValue table = game_script_table("levels_fieldappear");
    // Without the table the step is 0, so every ring gets delay 0 and the whole board plays in the
    // same frame.
    return table.IsTable() ? table.GetField("time_do_poyavlenie_tile").ToInt() : 0;
}

}  // namespace

// Floods outward from the start cells one ring per pass and writes each existing cell's
// wave_delay_ms, which the two update methods compare with wave_clock_ms. With a step of 40 ms,
// ring 3 plays at 120 ms. It uses the shared neighbours array, so a caller must not expect its
// contents to survive.
void game_field::field_wave_compute() {
    // A wave that ended in its first frame left its flags set: the frame cycle clears them only
    // in the frames after.
    for (field_cell& c : cells) {
        c.wave_countdown = unreached;
        c.wave_flag = 0;
    }
    const StackValue entry = level_table_entry("levels_fieldappear");
    // A missing entry is passed on as it is, so the one IsTable test below catches both a missing
    // entry and a missing start list.
    const StackValue starts = entry.IsTable() ? entry.GetAt(1) : entry;
    if (!starts.IsTable()) {
        // Without start cells the whole board appears at once.
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("level [%1%]: no levels_fieldappear entry, the board appears at once") % level_name);
        appear_start_count = 0;
        for (field_cell& c : cells) {
            c.wave_countdown = 0;
            c.wave_delay_ms = 0;
        }
        return;
    }
    appear_start_count = starts.GetAt(1).ToInt();
    for (int k = 1; k <= appear_start_count; ++k) {
        // The list holds the count at 1 and then column and row pairs: start 1 is read from
        // positions 2 and 3, start 2 from 4 and 5.
        const int column = starts.GetAt(2 * k).ToInt(), row = starts.GetAt(2 * k + 1).ToInt();
        if (!field_on_grid(column, row)) continue;
        field_cell& c = cell(column, row);
        c.wave_countdown = 0;
        c.wave_delay_ms = 0;
        // The flag means that a delay is assigned; it keeps a later ring from overwriting the
        // start cell's 0.
        c.wave_flag = 1;
    }
    int last_delay = 0;
    for (int s = 0;; ++s) {
        bool reached_new = false, pending = false;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col) {
                field_cell& c = cell(col, r);
                if (!c.exists) continue;
                // Noted before this pass has finished marking, so a cell reached later in the same
                // pass still counts as pending. That costs one more pass and changes no delay.
                if (!c.wave_flag) pending = true;
                // Cells marked during this pass carry s + 1 and are skipped here, so one pass
                // cannot run through several rings.
                if (c.wave_countdown != s) continue;
                // Mode 5 drops only positions off the grid, so the wave passes through locks,
                // clouds and monoliths; missing cells are sorted out below.
                field_neighbours(col, r, 0, 5);
                for (const field_pos& p : neighbours) {
                    if (p.column < 0) continue;
                    field_cell& n = cell(p.column, p.row);
                    if (!n.exists || n.wave_flag) continue;
                    n.wave_flag = 1;
                    n.wave_countdown = s + 1;
                    n.wave_delay_ms = ring_step_ms() * n.wave_countdown;
                    // Rings are handled in rising order, so the latest value is also the largest.
                    last_delay = n.wave_delay_ms;
                    reached_new = true;
                }
            }
        if (!pending) return;
        // Cells no start cell reaches come with the last ring.
        if (!reached_new) {
            // If no start cell lies on an existing place, the first pass already ends here with
            // last_delay 0, and the whole board plays at once.
            for (field_cell& c : cells)
                if (c.exists && !c.wave_flag) c.wave_delay_ms = last_delay;
            return;
        }
    }
}

void game_field::field_appear_start() { field_appear_wave(); }

void game_field::field_appear_wave() {
    // The clock is not reset here, unlike in field_failed_wave_prepare, so the delays count from
    // whatever wave_clock_ms holds.
    appear_wave_active = 1;
    field_wave_compute();
}

// Does not test whether the cell exists; the callers do that. Each node is checked before use,
// because a cell has only the nodes its content needs. Levels of -1 for cloud and monolith mean
// none, so level 0 still plays.
void game_field::field_cell_effects(int column, int row, const field_wave_look& look) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    if (e.has_overlay && e.overlay_node) e.overlay_node->StartFx(look.effect);
    if (c.cloud > -1 && c.cloud_node) c.cloud_node->StartFx(look.cloud_effect);
    if (c.lock_hits > 0 && c.lock_node) c.lock_node->StartFx(look.effect);
    if (c.tile_node) c.tile_node->StartFx(look.effect);
    if (look.tile_flash_rests && c.tile_flash_node) c.tile_flash_node->StartFx("noalpha");
    if (look.selection && c.selected && move_phase > 0 && c.selection_node) c.selection_node->StartFx(look.effect);
    if (c.monolith_level > -1 && c.monolith_node) c.monolith_node->StartFx(look.effect);
    // Under a monolith only the appear wave shows the element; the others play the monolith.
    const bool element_plays = look.element_under_monolith || c.monolith_level == -1;
    if (c.holds_element && element_plays && e.node) e.node->StartFx(look.effect);
    for (int d = 0; d < hex_direction_count; ++d)
        if (e.border_shown[d] && e.border_nodes[d]) e.border_nodes[d]->StartFx(look.effect);
}

// Only reads wave_clock_ms and leaves advancing it to others. The board becomes ready in the frame
// in which the last cell starts its effect, without waiting for that effect to end.
void game_field::field_appear_update() {
    bool pending = false;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            if (!c.exists || c.shown) continue;
            if (c.wave_delay_ms <= wave_clock_ms) {
                field_cell_effects(col, r, appear_look);
                // Keeps the effect from restarting each frame, and later tells the view mode waves
                // which cells to play.
                c.shown = 1;
            } else {
                pending = true;
            }
        }
    if (pending) return;
    appear_wave_active = 0;
    board_ready = 1;
    flash_suspended = 0;
}

void game_field::field_failed_wave_start() {
    // Makes the update call below prepare the wave first, so the start cells already play within
    // this call.
    failed_wave_flag = 1;
    field_failed_wave_update();
}

// Brings the board to rest before the delays are computed. Arrows and selections are cleared on
// every place, the marks and their nodes only where a cell exists.
void game_field::field_failed_wave_prepare() {
    for (int i = 0; i < field_places; ++i) {
        field_cell& c = cells[i];
        field_element& e = elements[i];
        c.wave_countdown = unreached;
        e.arrow_shown = 0;
        c.selected = 0;
        if (!c.exists) continue;
        e.flash_marked = 0;
        c.blast_marked = 0;
        if (c.blast_mark_node) c.blast_mark_node->StartFx("nofx");
        if (c.tile_flash_node) c.tile_flash_node->StartFx("noalpha");
    }
    board_ready = 0;
    node_instance_remove_all(tile_tip_layer);
    node_instance_remove_all(effect_layer);
    node_instance_remove_all(flash_layer);
    // Cleared so that the following updates do not prepare again and set the clock back to 0.
    failed_wave_flag = 0;
    failed_wave_active = 1;
    flash_blocked = 1;
    wave_clock_ms = 0;
    field_wave_compute();
}

void game_field::field_failed_wave_update() {
    if (failed_wave_flag) field_failed_wave_prepare();
    wave_clock_ms += vorn_engine::GetTimerDeltaMs();
    bool pending = false;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            // Only existence counts here, not shown, so a cell the appear wave had not reached yet
            // plays the level-end effect too.
            if (!c.exists || c.failed_wave_done) continue;
            if (wave_clock_ms >= c.wave_delay_ms) {
                field_cell_effects(col, r, level_end_look);
                c.failed_wave_done = 1;
            } else {
                pending = true;
            }
        }
    if (pending) return;
    failed_wave_active = 0;
    // The preparation does not reset these flags; left set, they would make the next level-end
    // wave skip every cell.
    for (field_cell& c : cells)
        if (c.exists) c.failed_wave_done = 0;
}

void game_field::field_show_wave() {
    board_ready = 1;
    // Lifts the suspension that field_flash_stop set when the board was hidden.
    flash_suspended = 0;
    field_shown_cells_play(show_look);
}

void game_field::field_hide_wave() {
    for (int i = 0; i < field_places; ++i) {
        elements[i].arrow_shown = 0;
        cells[i].selected = 0;
    }
    board_ready = 0;
    node_instance_remove_all(tile_tip_layer);
    node_instance_remove_all(effect_layer);
    field_flash_stop();
    // field_hint_steps_clear leaves a hint row outside the table alone.
    field_hint_steps_clear();
    hint_shown = 0;
    field_shown_cells_play(hide_look);
}

// Ignores the ring delays. Neither view mode wave changes shown, so showing plays exactly the
// cells that hiding played, as long as nothing else alters the flag in between.
void game_field::field_shown_cells_play(const field_wave_look& look) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (cell(col, r).exists && cell(col, r).shown) field_cell_effects(col, r, look);
}
