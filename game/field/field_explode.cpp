// Bomb and bonus explosions: the struck bombs blast the ring around them (the mega bomb two
// rings), the struck lightning bonuses fire their rays, and what they strike may go off in
// turn; the same pass lights or clears the cells a chained bonus would strike.
#include "game_field.h"
#include "level_services.h"
#include "task_kinds.h"

#include <boost/bind/bind.hpp>

#include <array>
#include <string>
#include <vector>

namespace {

const int ray_delay_ms = 150;
// A blast's hit comes just after the bomb's own; a bomb it strikes waits for its own flash.
const int blast_hit_after_ms = 2;
const int struck_bomb_wait_ms = 700;

bool bomb_kind(int kind) { return kind == kind_bomb || kind == kind_mega_bomb; }

// The rays of lightning kinds 26..30, in firing order.
const std::array<std::vector<hex_direction>, 5> bonus_rays = {{
    {dir_u_r, dir_d_l},
    {dir_u, dir_d},
    {dir_d_r, dir_u_l},
    {dir_u_r, dir_d_r, dir_d_l, dir_u_l},
    {dir_u, dir_u_r, dir_d_r, dir_d, dir_d_l, dir_u_l},
}};

}  // namespace

void game_field::field_blast_cell(int column, int row, int bomb_column, int bomb_row, int mode) {
    field_cell& c = cell(column, row);
    const field_element& e = element(column, row);
    if (!c.exists || c.scattered || e.trigger_action_pending || e.kind == kind_trigger || e.kind == kind_port_closed ||
        e.kind == kind_port_exit)
        return;
    if (mode != 0) {
        field_preview_mark(column, row, mode);
        return;
    }
    if (c.cloud < 0 || c.cloud_struck) {
        c.selected = 1;
        if (e.kind <= kind_plain_last && e.present) {
            c.scattered = 1;
            const field_cell& bomb = cell(bomb_column, bomb_row);
            const int direction = field_screen_direction(bomb.x, bomb.y, c.x, c.y);
            if (direction >= 0) c.scatter_direction = direction;
        }
        if (c.monolith_level >= 0 && !c.trigger_cell) {
            ++c.turn_counter_a;
            monolith_hits_pending = 1;
        }
    } else {
        c.cloud_struck = c.selected = 1;
    }
    const int t = element(bomb_column, bomb_row).hit_times[0] + blast_hit_after_ms;
    std::array<int, field_hit_slots>& times = element(column, row).hit_times;
    for (int k = 0; k < field_hit_slots; ++k) {
        if (times[k] == t) {
            last_hit_time = t;
            break;
        }
        if (times[k] != -1) continue;
        times[k] = t;
        c.bonus_hit_flags[k] = 1;
        last_hit_time = t;
        if (bomb_kind(e.kind) && c.cloud < 0) times[k] += struck_bomb_wait_ms;
        break;
    }
    rays_active = 1;
    if (c.lock_hits > 0) ++c.turn_counter_b;
}

// One cell; true when a bomb or bonus went off there.
bool game_field::field_bonus_explode_cell(int column, int row, int mode) {
    const field_cell& c = cell(column, row);
    field_element& e = element(column, row);
    if (!c.exists || !c.selected || !c.holds_element || c.lock_hits != 0 || e.hides_bonus || e.turn_flag ||
        c.cloud >= 0)
        return false;
    if (bomb_kind(e.kind)) {
        if (mode == 0) {
            task_progress_event(task_bomb, 1, 0);
            e.turn_flag = 1;
            chain_clock_ms = 0;
            last_hit_time = 0;
            const std::string name = e.kind == kind_bomb ? "vzriv_bomba" : "vzriv_megabomba";
            level_delayed_calls.Add(
                boost::bind(&bomb_blast_spawn, name, name, static_cast<float>(c.x), static_cast<float>(c.y)),
                e.hit_times[0]);
        }
        field_neighbours(column, row, 0, 4);
        const std::array<field_pos, hex_direction_count> ring = neighbours;
        for (const field_pos& p : ring)
            if (field_on_grid(p.column, p.row)) field_blast_cell(p.column, p.row, column, row, mode);
        if (e.kind == kind_mega_bomb) {
            field_neighbours(column, row, 0, 9);
            const std::array<field_pos, hex_direction_count> centres = neighbours;
            for (const field_pos& centre : centres) {
                if (!field_on_grid(centre.column, centre.row)) continue;
                field_neighbours(centre.column, centre.row, 0, 4);
                const std::array<field_pos, hex_direction_count> outer = neighbours;
                for (const field_pos& p : outer)
                    if (field_on_grid(p.column, p.row)) field_blast_cell(p.column, p.row, column, row, mode);
            }
        }
        return mode == 0;
    }
    if (e.kind < kind_lightning_first || e.kind > kind_lightning_last) return false;
    if (mode == 0) {
        task_progress_event(task_lightning, 1, 0);
        e.turn_flag = 1;
        chain_clock_ms = 0;
    }
    for (hex_direction direction : bonus_rays[e.kind - kind_lightning_first])
        field_ray(direction, column, row, ray_delay_ms, mode);
    return mode == 0;
}

void game_field::field_bonus_explode(int column, int row, int mode) {
    if (column != -1 && row != -1) {
        if (field_on_grid(column, row)) field_bonus_explode_cell(column, row, mode);
        return;
    }
    // Each firing starts the scan again: what it struck may go off too, each bonus once.
    for (bool fired = true; fired;) {
        fired = false;
        for (int r = 0; r < field_rows && !fired; ++r)
            for (int col = 0; col < field_columns && !fired; ++col) fired = field_bonus_explode_cell(col, r, mode);
    }
}
