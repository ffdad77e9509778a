// The board input's part of the aimed powers (h02_the and boreas, waiting in stage 0): the
// cells a click would strike are marked under the pointer, a held button hides the marks, and
// a release over marks arms them and starts the strike's opening effects.
#include "cell_hit_test.h"
#include "field_hero_power.h"
#include "key_sets.h"
#include "level_services.h"
#include "random_range.h"

#include "vorn_input.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

namespace {

// The mode handed to field_neighbours and then the index into neighbours_by_mode, where the result
// is read; both uses have to agree.
const int positions_only = 5;
const int screen_delay_ms = 700;
// The node name stays empty because pattern_fire_start passes projectile_launch a name built from
// the level. The null sound likewise leaves the sound to pattern_fire_start, as its name depends
// on the level too.
const projectile_look pattern_fire = {"", "g_h02_fire_fire", 0.5236, 50, -50, 0, 0, 0, nullptr};

// The Y of a pattern of 4: with the pointer low the cells above and below-aside, else the mirror.
const hex_direction lower_y[] = {dir_u, dir_d_r, dir_d_l};
// Three directions plus the centre give the pattern of 4; field_aim_pattern picks this table when
// aim_lower_half is 0.
const hex_direction upper_y[] = {dir_d, dir_u_r, dir_u_l};

// Puts the element's nodes back at the cell's own coordinates and replaces the aiming effect with
// "nofx". The hero_target flag is left for the caller to clear.
void element_rest(game_field& f, int column, int row) {
    const field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    // An element without an overlay contributes a null pointer here, so the body has to test the
    // pointer first and then the node it points to.
    for (const vorn_engine::NodePtr* node : {&e.node, e.has_overlay ? &e.overlay_node : nullptr})
        if (node && *node) {
            (*node)->StartFx("nofx");
            place_node(*node, c.x, c.y);
        }
}

// Every mark dropped: marked elements to their cells, every wave count reset.
void marks_drop(game_field& f) {
    // Places are numbered column by column, so the quotient is the column and the remainder the
    // row. If field_rows were 8, place 19 would be column 2, row 3.
    for (int i = 0; i < field_places; ++i) {
        // The flag tells which elements need resting, so it is read before the next line clears
        // it.
        if (f.elements[i].hero_target) element_rest(f, i / field_rows, i % field_rows);
        f.elements[i].hero_target = 0;
        f.cells[i].wave_countdown = -1;
    }
}

// Every present element at rest, unmarked.
void marks_clear(game_field& f) {
    // Unlike marks_drop, this rests present elements whether marked or not, and passes over places
    // without a present element, whose flag and wave count stay as they were.
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = f.cell(col, r);
            if (!c.exists || !c.holds_element || !f.element(col, r).present) continue;
            f.field_cell_rest_look(col, r);
            f.element(col, r).hero_target = 0;
            c.wave_countdown = -1;
        }
}

// Marks one cell. An unlocked chip gets the aiming effect on its nodes; a locked one gets a
// selected lock picture instead, provided lock_form is set. Both get the target node and the
// hero_target flag that aim_release looks for.
void mark(game_field& f, int column, int row, bool lock_form) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    e.hero_target = 1;
    if (c.lock_hits <= 0) {
        for (const vorn_engine::NodePtr* node : {&e.node, e.has_overlay ? &e.overlay_node : nullptr})
            if (node && *node) (*node)->StartFx("Droj_ot_Geroya");
    } else if (lock_form) {
        // The picture number is one below the hits left: a lock with 2 hits shows zamok_select_1.
        c.lock_node = vorn_engine::GetNodeByName((boost::format("zamok_select_%1%") % (c.lock_hits - 1)).str());
        if (c.lock_node) place_node(c.lock_node, c.x, c.y);
    }
    e.hero_target_node = vorn_engine::GetNodeByName("hercules_sbit");
    if (e.hero_target_node) place_node(e.hero_target_node, c.x, c.y);
}

// Tells whether a side cell may join the h02_the pattern. The grid test comes first because the
// index is valid only for places on the grid. Locks are not tested, so locked cells can be struck,
// which is why the pattern calls mark with lock_form set.
bool pattern_cell(const game_field& f, int column, int row) {
    if (!field_on_grid(column, row)) return false;
    const field_cell& c = f.cells[field_index(column, row)];
    const field_element& e = f.elements[field_index(column, row)];
    return c.exists && c.holds_element && e.present && pattern_kind(e.kind) && !e.black && !e.hides_bonus &&
           c.monolith_level < 0 && c.cloud == -1;
}

// Tells whether a cell may join the boreas cluster: same kind as the start and no lock, monolith
// or cloud. It takes a ready index, so the caller must have checked the grid already.
bool cluster_cell(const game_field& f, int index, int kind) {
    const field_cell& c = f.cells[index];
    const field_element& e = f.elements[index];
    return c.exists && c.holds_element && e.present && e.kind == kind && c.lock_hits <= 0 && c.monolith_level < 0 &&
           c.cloud == -1 && !e.black && !e.hides_bonus;
}

void mouse_position(int& mx, int& my) {
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    mx = static_cast<int>(x);
    my = static_cast<int>(y);
}

// Builds the cluster when the pointer enters a new cell. A wave count of 0 belongs to the cell the
// present marks started from, so resting on it does not rebuild the marks and restart their
// effects in each frame.
void aim_boreas(game_field& f, int column, int row) {
    const field_cell& c = f.cell(column, row);
    const int kind = f.element(column, row).kind;
    const bool plain = field_plain_kind(kind);
    if (c.wave_countdown != 0 && plain && c.lock_hits <= 0 && c.monolith_level < 0) {
        f.field_aim_cluster(column, row);
        f.hero_target_mode = 1;
    }
    // This test also covers clouds and trigger cells, which the one above does not, so marks just
    // made from such a cell are taken off again within the same call.
    if (!plain || c.monolith_level >= 0 || c.cloud != -1 || c.lock_hits > 0 || c.trigger_cell) marks_drop(f);
}

// The pattern depends on the cell and also on which side of c.y the pointer is, so crossing that
// line inside one cell has to rebuild it.
void aim_pattern(game_field& f, int column, int row, int my) {
    const field_cell& c = f.cell(column, row);
    const bool lower = my > c.y;
    const bool strikeable = pattern_kind(f.element(column, row).kind);
    // Clearing sets the centre's wave count back to -1, and that lets the next test pass. Without
    // it, a pointer moving from the upper to the lower side of the same cell would keep the old
    // side cells marked.
    if (lower != (f.aim_lower_half != 0) || !strikeable || c.monolith_level >= 0 || c.cloud != -1 || c.trigger_cell)
        marks_clear(f);
    if (c.wave_countdown != 0 && strikeable && c.monolith_level < 0 && c.cloud == -1) {
        // Set before the call, since field_aim_pattern reads it to choose between lower_y and
        // upper_y.
        f.aim_lower_half = lower;
        f.field_aim_pattern(column, row);
        f.hero_target_mode = 1;
    }
}

// Updates the marks for the pointer's present position. While the board is in an appear or failed
// wave, or move_phase is not positive, or no candidate lies under the pointer, marks are cleared
// instead of set.
void aim_follow_pointer(game_field& f) {
    if (f.appear_wave_active || f.failed_wave_active || f.move_phase <= 0) {
        marks_clear(f);
        return;
    }
    int mx = 0, my = 0;
    mouse_position(mx, my);
    const field_pos under = f.field_candidate_under(mx, my);
    // A negative column means that no candidate cell was found.
    if (under.column < 0) {
        marks_clear(f);
        return;
    }
    if (f.fire_kind == fire_boreas)
        aim_boreas(f, under.column, under.row);
    else
        aim_pattern(f, under.column, under.row, my);
}

// The strike point of h02_the: the centre of the last grid place under the pointer.
void pattern_fire_start(game_field& f) {
    int mx = 0, my = 0;
    mouse_position(mx, my);
    // Every grid place, existing or not, in scan order: the last hit counts.
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = f.cell(col, r);
            if (!cell_hit_test(c.x, c.y, mx, my)) continue;
            f.fire_strike_x = field_centre(c.x);
            f.fire_strike_y = field_centre(c.y);
        }
    // The strike point must be settled by the scan above before it is announced and used as the
    // projectile's end.
    heroes_fire_target_notify(f.fire_strike_x, f.fire_strike_y);
    // The id is kept because pattern_step waits until this instance is gone before it starts the
    // explosion.
    f.fire_strike_id = projectile_launch(pattern_fire, by_level("g_h02_fire_fire_%1%", f.fire_level), f.fire_strike_x,
                                         f.fire_strike_y);
    if (f.fire_level >= 1 && f.fire_level <= 3)
        vorn_engine::PlaySoundByName(by_level("g_h02_fire_fire_%1%", f.fire_level), vorn_engine::kDefaultFade);
    // Has to be reset for each strike: left at 1, pattern_step would neither wait for the
    // projectile nor create the explosion.
    f.fire_strike_expl_started = 0;
}

void boreas_fire_start(game_field& f) {
    node_instance_create_at(panel_instances, by_level("g_hero_boreas_fire_eagles_%1%", f.fire_level),
                            "g_hero_boreas_fire_eagles");
    node_instance_create_at(panel_instances, by_level("g_hero_boreas_fire_vortex_%1%", f.fire_level),
                            "g_hero_boreas_vortex");
    // The eagles and the vortex start at once, the screen effect 700 ms later. The names are bound
    // as std::string, so the delayed call holds its own copies.
    level_delayed_calls.Add(boost::bind(&screen_effect_spawn, std::string("g_hero_boreas_fire_screen"),
                                        std::string("g_hero_boreas_screen")),
                            screen_delay_ms);
}

// Turns the marks into targets. projectile_target_step reads the first pause, which is drawn per
// element so that eagles leave at different moments; pattern_step reads the second, which is the
// same for the whole pattern.
void aim_release(game_field& f) {
    int armed = 0;
    for (int i = 0; i < field_places; ++i) {
        field_element& e = f.elements[i];
        if (!f.cells[i].exists || !f.cells[i].holds_element || !e.hero_target) continue;
        e.hero_timer_ms = 0;
        e.hero_pause1_ms = random_range(f.fire_range_lo, f.fire_range_hi);
        e.hero_pause2_ms = f.fire_pause_ms;
        e.hero_step = 0;
        ++armed;
    }
    // A click on nothing keeps the power waiting.
    if (armed == 0) return;
    // Both aimed updates do nothing in stage 0, so this is what sets the strike going.
    f.fire_stage = 1;
    f.hero_target_mode = 0;
    heroes_fire_armed();
    if (f.fire_kind == fire_boreas)
        boreas_fire_start(f);
    else
        pattern_fire_start(f);
}

}  // namespace

// Spreads a wave from the start cell, with wave_countdown as the distance and -1 as not yet
// reached. Cells of another kind are numbered too and pass the wave on, so the marks go to the
// nearest chips of the same kind, which need not touch one another.
void game_field::field_aim_cluster(int column, int row) {
    marks_drop(*this);
    const int kind = element(column, row).kind;
    // Comes after marks_drop, which sets all counts to -1; this 0 is the seed that round d = 0
    // looks for.
    cell(column, row).wave_countdown = 0;
    mark(*this, column, row, false);
    int marked = 1;
    for (int d = 0;; ++d) {
        bool reached = false;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col) {
                if (cell(col, r).wave_countdown != d) continue;
                reached = true;
                field_neighbours(col, r, 0, positions_only);
                for (const field_pos& p : neighbours_by_mode[positions_only]) {
                    // A cell that has a number is skipped, so it keeps its shortest distance and
                    // is not marked twice.
                    if (!field_on_grid(p.column, p.row) || cell(p.column, p.row).wave_countdown != -1) continue;
                    cell(p.column, p.row).wave_countdown = d + 1;
                    if (!cluster_cell(*this, field_index(p.column, p.row), kind)) continue;
                    mark(*this, p.column, p.row, false);
                    // Stops in mid-ring once enough chips are marked. With fire_count 5 and two
                    // matches at distance 1, three are marked, and the first two matches found at
                    // distance 2 complete the five.
                    if (++marked >= fire_count) return;
                }
            }
        // The wave ends when no existing cell is left unnumbered, or when no cell carried the
        // number d and so nothing can spread further.
        bool left = false;
        for (const field_cell& c : cells) left = left || (c.exists && c.wave_countdown == -1);
        if (!left || !reached) return;
    }
}

// Marks the centre without testing it, as aim_pattern has done that, then the sides that pass
// pattern_cell. A side that is off the grid or unfit is left out and not replaced, so a pattern at
// the edge is smaller.
void game_field::field_aim_pattern(int column, int row) {
    marks_drop(*this);
    cell(column, row).wave_countdown = 0;
    mark(*this, column, row, true);
    field_neighbours(column, row, 0, positions_only);
    // Indexed by hex_direction, which lets the direction tables pick the side cells directly.
    const std::array<field_pos, hex_direction_count> around = neighbours_by_mode[positions_only];
    auto mark_side = [&](hex_direction d) {
        if (pattern_cell(*this, around[d].column, around[d].row)) mark(*this, around[d].column, around[d].row, true);
    };
    // A count of 4 takes three sides and 7 takes all six; any other count, such as the 1 of the
    // first level, leaves the centre alone.
    if (fire_count == 4) {
        for (hex_direction d : aim_lower_half ? lower_y : upper_y) mark_side(d);
    } else if (fire_count == 7) {
        for (int d = 0; d < hex_direction_count; ++d) mark_side(static_cast<hex_direction>(d));
    }
}

// Runs once per frame while an aimed power waits. Following the pointer comes before the release
// test, so on a frame where the button is up and has just been released, the marks hidden during
// the hold are set afresh and then armed.
void game_field::field_hero_aim() {
    if (!keys_click.AnyDown()) aim_follow_pointer(*this);
    if (keys_click.AnyDown()) {
        selected_this_frame = 0;
        marks_clear(*this);
    }
    if (keys_click.AnyReleased()) aim_release(*this);
}
