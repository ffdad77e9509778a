// The appear wave: ring delays computed outward from the level's start cells, then each
// cell's effect set played once the wave clock reaches it.
#include "game_field.h"
#include "level_services.h"
#include "level_tables.h"

#include "vorn_log.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

namespace {

using vorn_engine::StackValue;

const int unreached = 16;

// The step time of a wave ring, read again for every cell reached.
int ring_step_ms() {
    const StackValue table = game_script_table("levels_fieldappear");
    return table.IsTable() ? table.GetField("time_do_poyavlenie_tile").ToInt() : 0;
}

}  // namespace

void game_field::field_wave_compute() {
    for (field_cell& c : cells) c.wave_countdown = unreached;
    const StackValue entry = level_table_entry("levels_fieldappear");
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
        const int column = starts.GetAt(2 * k).ToInt(), row = starts.GetAt(2 * k + 1).ToInt();
        if (!field_on_grid(column, row)) continue;
        field_cell& c = cell(column, row);
        c.wave_countdown = 0;
        c.wave_delay_ms = 0;
        c.wave_flag = 1;
    }
    int last_delay = 0;
    for (int s = 0;; ++s) {
        bool reached_new = false, pending = false;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col) {
                field_cell& c = cell(col, r);
                if (!c.exists) continue;
                if (!c.wave_flag) pending = true;
                if (c.wave_countdown != s) continue;
                field_neighbours(col, r, 0, 5);
                for (const field_pos& p : neighbours) {
                    if (p.column < 0) continue;
                    field_cell& n = cell(p.column, p.row);
                    if (!n.exists || n.wave_flag) continue;
                    n.wave_flag = 1;
                    n.wave_countdown = s + 1;
                    n.wave_delay_ms = ring_step_ms() * n.wave_countdown;
                    last_delay = n.wave_delay_ms;
                    reached_new = true;
                }
            }
        if (!pending) return;
        // Cells no start cell reaches come with the last ring.
        if (!reached_new) {
            for (field_cell& c : cells)
                if (c.exists && !c.wave_flag) c.wave_delay_ms = last_delay;
            return;
        }
    }
}

void game_field::field_appear_start() { field_appear_wave(); }

void game_field::field_appear_wave() {
    appear_wave_active = 1;
    field_wave_compute();
}

void game_field::field_cell_effects(int column, int row, const char* effect, const char* cloud_effect) {
    field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    if (e.has_overlay && e.overlay_node) e.overlay_node->StartFx(effect);
    if (c.cloud > -1 && c.cloud_node) c.cloud_node->StartFx(cloud_effect);
    if (c.lock_hits > 0 && c.lock_node) c.lock_node->StartFx(effect);
    if (c.tile_node) c.tile_node->StartFx(effect);
    if (c.selected && move_phase > 0 && c.selection_node) c.selection_node->StartFx(effect);
    if (c.monolith_level > -1 && c.monolith_node) c.monolith_node->StartFx(effect);
    if (c.holds_element && e.node) e.node->StartFx(effect);
    for (int d = 0; d < hex_direction_count; ++d)
        if (e.border_shown[d] && e.border_nodes[d]) e.border_nodes[d]->StartFx(effect);
}

void game_field::field_appear_update() {
    bool pending = false;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            if (!c.exists || c.shown) continue;
            if (c.wave_delay_ms <= wave_clock_ms) {
                field_cell_effects(col, r, "Poyavlenie", "Poyavlenie_cloud");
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

void game_field::field_update() {
    board_idle = 1;
    if (!appear_wave_active) {
        // At rest the board waits for the player.
        level_stats_activate();
        return;
    }
    // The ring marks are cleared while a wave runs, ready for the next computation.
    for (field_cell& c : cells) {
        c.wave_flag = 0;
        c.wave_countdown = 20;
    }
    wave_clock_ms += vorn_engine::GetTimerDeltaMs();
    field_appear_update();
}
