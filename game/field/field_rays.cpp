// Lightning rays: one walk for the six hex directions that strikes every open cell on its way,
// one step later each, and ends at the first blocker with a moving lightning and a hit effect;
// the same walk lights or clears the cells a chained bonus would strike.
#include "game_field.h"
#include "level_services.h"

#include <boost/bind/bind.hpp>

#include <cmath>
#include <string>

namespace {

// Walks a lightning ray out from a source cell: field_ray steps it on, classify sorts what lies in
// each cell, and field_ray_visit acts on that class and says whether to stop. Mode 0 strikes,
// changing cells and queuing hit times; the other modes touch just the blast marks. last_hit_time
// links the steps: field_ray clears it, queued hits and crossed holes move it on, and the closing
// hit effect is scheduled by it, so the hit must be queued before that effect is asked for.
const char* const ray_animation = "molniya_move";
const char* const hit_animation = "molniya_popala";
const char* const preview_effect = "Poyavl_Sbit_Bomboy";
const char* const cloud_hit_node = "molniya_popala_d";
const int cloud_hit_dy = -30;
const float polar_radius = 1000.0f;
const float degree = 0.017453333f;

// Hex columns are staggered, so a sideways step changes the row when it leaves a column of one
// parity and keeps it when it leaves the other.
enum step_parity { every_step, from_even, from_odd };

// Per hex direction: the walk, its edge sentinel and angle, and its hit effect.
struct ray_path {
    const char* suffix;
    int column_step, row_step;
    step_parity row_changes;
    // A pair of negative numbers, different for each direction, passed to field_ray_visual in
    // place of a target point when the ray leaves the board; the direction is found again from it.
    int edge_x, edge_y;
    // In degrees with screen y growing downwards, so 270 points up: the sine is -1 and y drops by
    // polar_radius.
    float edge_angle;
    int hit_dy;
};

// Indexed by the hex direction constants, so the rows must keep the order of those constants.
const ray_path ray_paths[hex_direction_count] = {
    {"u", 0, -1, every_step, -1, -2, 270, 30},  {"u_r", 1, -1, from_even, -2, -2, 330, 0},
    {"d_r", 1, 1, from_odd, -2, -3, 30, 0},     {"d", 0, 1, every_step, -1, -3, 90, -30},
    {"d_l", -1, 1, from_odd, -3, -3, 150, 0},   {"u_l", -1, -1, from_even, -3, -2, 210, 0},
};

void ray_step(const ray_path& path, int& column, int& row) {
    const bool even = column % 2 == 0;
    // The parity is that of the column being left, so it is read before the column changes. From
    // column 4, row 5, u_r goes to column 5, row 4, and from there to column 6, still row 4.
    if (path.row_changes == every_step || (path.row_changes == from_even) == even) row += path.row_step;
    column += path.column_step;
}

// What a ray finds in a cell, in the order of the tests.
enum ray_class {
    ray_fresh_stone,
    ray_open,
    ray_fresh_cloud,
    ray_monolith,
    ray_trigger_monolith,
    ray_door,
    ray_black,
    ray_hiding,
    ray_high_kind,
    ray_passed,
    ray_hole,
};

// A level of 0 still stands. Level 1 survives the first count (1 - 1 = 0) and falls at the second
// (1 - 2 = -1); a level of -1 does not stand even with no counts.
bool monolith_stands(const field_cell& c) { return c.monolith_level - c.turn_counter_a >= 0; }

bool low_kind(int kind) { return kind < kind_chest && kind != kind_goal && kind != kind_goal_bottom; }

ray_class classify(const field_cell& c, const field_element& e) {
    if (!c.exists) return ray_hole;
    const bool waiting = e.trigger_action_pending;
    const bool stands = monolith_stands(c);
    const bool open_kind = e.kind <= kind_chest || e.kind == kind_key || (e.kind == kind_trigger && e.trigger_skin == 15);
    const bool open = !waiting && !stands && (c.cloud < 0 || c.cloud_struck) && !e.black && !e.hides_bonus && open_kind;
    // A stone that is already selected counts as open, so a later ray runs on through it instead
    // of stopping.
    if (open) return e.kind == kind_stone && !c.selected && c.holds_element ? ray_fresh_stone : ray_open;
    // Tested before the blockers, so a cell with a pending trigger action lets the ray by even if
    // it has a cloud or a monolith.
    if (waiting) return ray_passed;
    if (c.cloud >= 0 && !c.cloud_struck) return ray_fresh_cloud;
    if (c.monolith_level >= 0 && stands && low_kind(e.kind)) return c.trigger_cell ? ray_trigger_monolith : ray_monolith;
    if (e.kind == kind_door) return ray_door;
    if (!stands && c.holds_element && low_kind(e.kind) && e.black) return ray_black;
    if (!stands && c.holds_element && low_kind(e.kind) && e.hides_bonus) return ray_hiding;
    if (!stands && !e.black && !e.hides_bonus && e.kind > kind_trigger) return ray_high_kind;
    return ray_passed;
}

}  // namespace

vorn_engine::LuaVector field_polar_point(float x, float y, float angle) {
    return vorn_engine::LuaVector{x + polar_radius * std::cos(angle * degree), y + polar_radius * std::sin(angle * degree)};
}

// Looks at the signs of the differences, not at the slope; a smaller y is higher on the screen.
// Equal y gives -1, as none of the six directions is horizontal.
int field_screen_direction(int x1, int y1, int x2, int y2) {
    if (y2 == y1) return -1;
    const bool up = y2 < y1;
    if (x2 == x1) return up ? dir_u : dir_d;
    if (x2 > x1) return up ? dir_u_r : dir_d_r;
    return up ? dir_u_l : dir_d_l;
}

void game_field::field_hit_time_add(int base_from_last, int delay_ms, int source_column, int source_row,
                                    int target_column, int target_row) {
    const field_element& source = element(source_column, source_row);
    // The first hit of a ray counts from the source's first hit time, later ones from the hit
    // before. With the source at 200 and a delay of 50, three open cells in a row get 250, 300 and
    // 350.
    const int time = (base_from_last == 0 ? source.hit_times[0] : last_hit_time) + delay_ms;
    std::array<int, field_hit_slots>& times = element(target_column, target_row).hit_times;
    // The hit takes the first slot that holds -1. When no slot is free the hit is dropped and
    // last_hit_time stays as it was.
    for (int k = 0; k < field_hit_slots; ++k) {
        if (times[k] != -1) continue;
        times[k] = time;
        if (source.kind >= kind_magnet && source.kind <= kind_bomb) cell(target_column, target_row).bonus_hit_flags[k] = 1;
        last_hit_time = time;
        return;
    }
}

void game_field::field_ray_visual(int x1, int y1, int x2, int y2, int hold) {
    int direction = -1;
    vorn_engine::LuaVector end{static_cast<float>(x2), static_cast<float>(y2)};
    // Two negative coordinates are an edge pair, not a point; a pair that no direction has draws
    // nothing.
    if (x2 < 0 && y2 < 0) {
        for (int d = 0; d < hex_direction_count; ++d)
            if (ray_paths[d].edge_x == x2 && ray_paths[d].edge_y == y2) direction = d;
        if (direction < 0) return;
        end = field_polar_point(static_cast<float>(x1), static_cast<float>(y1), ray_paths[direction].edge_angle);
    } else {
        direction = field_screen_direction(x1, y1, x2, y2);
        if (direction < 0) return;
    }
    const int id = node_instance_create_at_ex2(top_layer, std::string("molniya_") + ray_paths[direction].suffix,
                                               ray_animation, static_cast<float>(x1), static_cast<float>(y1), end.x,
                                               end.y);
    const int slot = node_instance_find(top_layer, id);
    if (slot < 0 || !top_layer.nodes[slot] || !top_layer.nodes[slot]->GetFx()) return;
    // The callers here pass the source's first hit time as the hold.
    top_layer.nodes[slot]->GetFx()->SetPause(static_cast<float>(hold), 0);
}

// The hit effect comes when the last queued hit falls due.
void game_field::field_ray_effect(const std::string& node, int x, int y) {
    // boost::bind copies its arguments, so the delayed call does not depend on this function's
    // parameters still being alive.
    level_delayed_calls.Add(boost::bind(&board_effect_spawn, node, std::string(hit_animation),
                                        static_cast<float>(x), static_cast<float>(y)),
                            last_hit_time);
}

void game_field::field_preview_mark(int column, int row, int mode) {
    field_cell& c = cell(column, row);
    // A cell already marked is not started again, so crossing rays do not restart its effect.
    if (mode == 1 && !c.blast_marked && c.blast_mark_node) c.blast_mark_node->StartFx(preview_effect);
    if (mode == 2 && c.blast_mark_node) c.blast_mark_node->StartFx("nofx");
    c.blast_marked = 1;
}

// One visited cell; true when the ray stops there.
bool game_field::field_ray_visit(int direction, int source_column, int source_row, int column, int row, int delay_ms,
                                 int mode, int t0) {
    field_cell& c = cell(column, row);
    const field_element& e = element(column, row);
    const ray_class found = classify(c, e);
    if (found == ray_passed) return false;
    if (found == ray_hole) {
        // A hole costs a step of time, while a passed cell costs none. With t0 at 200 and a delay
        // of 50, a hole next to the source moves the time to 250 and the open cell behind it is
        // hit at 300.
        if (mode == 0) last_hit_time = (last_hit_time != 0 ? last_hit_time : t0) + delay_ms;
        return false;
    }
    if (found == ray_open) {
        // A stone held in an open cell was selected earlier, or classify would have called it
        // fresh, so it gets no second hit.
        const bool queues = !(e.kind == kind_stone && c.holds_element);
        // A lock of 2 stops two rays, each adding to turn_counter_b below; the third finds 2 - 2 =
        // 0 and goes through.
        const bool lock_stops = c.lock_hits > 0 && c.lock_hits - c.turn_counter_b > 0;
        if (mode != 0) {
            if (queues) field_preview_mark(column, row, mode);
            return false;
        }
        if (queues) {
            // Must come before selected is set: a cell that was selected beforehand keeps its
            // struck flag as it was.
            if (!c.selected) c.struck = 1;
            c.selected = 1;
            field_hit_time_add(last_hit_time, delay_ms, source_column, source_row, column, row);
        }
        if (!lock_stops) return false;
        ++c.turn_counter_b;
    } else {
        if (mode != 0) {
            field_preview_mark(column, row, mode);
            return true;
        }
        if (found == ray_fresh_stone || found == ray_black || found == ray_hiding) c.selected = c.struck = 1;
        if (found == ray_fresh_cloud) c.cloud_struck = c.selected = 1;
        // A trigger monolith also stops the ray and gets a hit time, but its counter is not raised
        // here.
        if (found == ray_monolith) {
            ++c.turn_counter_a;
            monolith_hits_pending = 1;
        }
        field_hit_time_add(last_hit_time, delay_ms, source_column, source_row, column, row);
    }
    const field_cell& source = cell(source_column, source_row);
    field_ray_visual(source.x, source.y, c.x, c.y, t0);
    rays_active = 1;
    if (found == ray_fresh_cloud)
        field_ray_effect(cloud_hit_node, c.x, c.y + cloud_hit_dy);
    else
        field_ray_effect(std::string("molniya_popala_") + ray_paths[direction].suffix, c.x,
                         c.y + ray_paths[direction].hit_dy);
    return true;
}

void game_field::field_ray(int direction, int column, int row, int delay_ms, int mode) {
    const ray_path& path = ray_paths[direction];
    int& first_hit = element(column, row).hit_times[0];
    const bool had_none = first_hit == -1;
    // first_hit refers to the slot that field_hit_time_add reads as the base time, so during the
    // walk it must hold 0 and not the -1 of an empty slot, which would make the times 1 too small.
    if (had_none) first_hit = 0;
    const int t0 = first_hit;
    last_hit_time = 0;
    bool stopped = false;
    int c = column, r = row;
    while (!stopped) {
        // The step comes before the visit, so the source cell itself is not struck.
        ray_step(path, c, r);
        if (!field_on_grid(c, r)) break;
        stopped = field_ray_visit(direction, column, row, c, r, delay_ms, mode, t0);
    }
    if (mode == 0 && !stopped) {
        const field_cell& source = cell(column, row);
        field_ray_visual(source.x, source.y, path.edge_x, path.edge_y, t0);
        rays_active = 1;
    }
    // A preview leaves no hit behind either: a bonus taken back out of the chain and struck
    // later in the turn must go off when it is struck, not at once.
    if (had_none) first_hit = -1;
}

void game_field::field_ray_u(int column, int row, int delay_ms, int mode) { field_ray(dir_u, column, row, delay_ms, mode); }
void game_field::field_ray_u_r(int column, int row, int delay_ms, int mode) {
    field_ray(dir_u_r, column, row, delay_ms, mode);
}
void game_field::field_ray_d_r(int column, int row, int delay_ms, int mode) {
    field_ray(dir_d_r, column, row, delay_ms, mode);
}
void game_field::field_ray_d(int column, int row, int delay_ms, int mode) { field_ray(dir_d, column, row, delay_ms, mode); }
void game_field::field_ray_d_l(int column, int row, int delay_ms, int mode) {
    field_ray(dir_d_l, column, row, delay_ms, mode);
}
void game_field::field_ray_u_l(int column, int row, int delay_ms, int mode) {
    field_ray(dir_u_l, column, row, delay_ms, mode);
}
