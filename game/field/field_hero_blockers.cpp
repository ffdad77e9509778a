// The blocker-breaking powers: h04_bel smashes stones, h05_her takes monolith levels and then
// breaks locks, h07_jas turns stones, then black chips, into bombs. Each target waits its
// first pause, its projectile falls, and the hit lands when the projectile is gone.
#include "field_hero_power.h"
#include "field_strike.h"
#include "level_services.h"
#include "random_range.h"
#include "task_kinds.h"

#include "vorn_sound.h"

namespace {

const projectile_look stone_fire = {"g_h04_fire_fire", "g_h04_fire_fire", 0.5236, 80, -80, 0, 0, 0, "g_h04_fire_fire"};
// The angle 0.7854 is 45 degrees, so the path goes as far sideways as down. The 0, 8 and 100 give
// a random hold in steps of 100 ms, so projectiles launched together do not fall in unison.
const projectile_look blocked_fire = {"g_h05_fire_fire", "g_h05_fire_fire", 0.7854, 90, -100, 0, 8, 100, "g_h05_fire_fire"};
const projectile_look bomb_fire = {"g_h07_fire_fire", "g_h02_fire_fire", 0.7854, 100, -100, 0, 8, 100, "g_h07_fire_fire"};

// Common to all three kinds. The attracted test leaves out cells already chosen, so one cell is
// not picked twice by the same power.
bool candidate_base(const game_field& f, int i) { return f.cells[i].exists && !f.elements[i].attracted && f.cells[i].cloud == -1; }

bool stone_target(const game_field& f, int i) { return f.cells[i].holds_element && f.elements[i].kind == kind_stone; }
// Level 0 is still a monolith, its last level; -1 means there is none.
bool monolith_target(const game_field& f, int i) { return f.cells[i].monolith_level >= 0 && !f.cells[i].trigger_cell; }
bool lock_target(const game_field& f, int i) { return f.cells[i].lock_hits > 0; }
bool present_stone(const game_field& f, int i) { return f.elements[i].present && f.elements[i].kind == kind_stone; }
// A locked black chip does not qualify.
bool black_chip(const game_field& f, int i) {
    const field_element& e = f.elements[i];
    return e.present && field_plain_kind(e.kind) && e.black && f.cells[i].lock_hits == 0;
}

using candidate_test = bool (*)(const game_field&, int);

// A kind's targets: the first list, or the second when the first is empty.
struct blocker_row {
    int kind;
    candidate_test first;
    // May be null, for a kind without a second choice; candidates_list then counts 0.
    candidate_test second;
    const projectile_look* fire;
    // The target's point goes to the panel before its projectile falls.
    bool notifies;
};

// The first row is also the fallback of row_of. The three kinds here match those that fire_kinds
// sends to the blocker functions, so a new one needs a row in both tables.
const blocker_row blocker_rows[] = {
    {fire_stones, stone_target, nullptr, &stone_fire, false},
    {fire_blocked, monolith_target, lock_target, &blocked_fire, true},
    {fire_bombs, present_stone, black_chip, &bomb_fire, true},
};

const blocker_row& row_of(int kind) {
    for (const blocker_row& row : blocker_rows)
        if (row.kind == kind) return row;
    return blocker_rows[0];
}

// Lists the candidates in scan order; their count.
int candidates_list(game_field& f, candidate_test test) {
    // Entries of cell_list from count onwards are left over from earlier lists and must not be
    // read.
    int count = 0;
    if (!test) return 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (candidate_base(f, field_index(col, r)) && test(f, field_index(col, r))) f.cell_list[count++] = {col, r};
    return count;
}

// Clears both flags together, since some tests here read present and others holds_element. The
// kind stays as it was.
void element_off(game_field& f, int column, int row) {
    f.element(column, row).present = 0;
    f.cell(column, row).holds_element = 0;
}

// Effects, debris and shake come while the stone is still on the board; the cell is emptied after
// them, and one stone is reported to the tasks.
void stone_hit(game_field& f, int column, int row) {
    const field_cell& c = f.cell(column, row);
    node_instance_create_at_ex(panel_instances, "g_h04_fire_expl", "", field_centre(c.x), field_centre(c.y));
    vorn_engine::PlaySoundByName("g_h04_fire_expl", vorn_engine::kDefaultFade);
    f.field_stone_debris(column, row);
    field_strike_shake(f, column, row, true);
    element_off(f, column, row);
    task_progress_event(task_stone, 1, 0);
}

// One hit takes one layer: a monolith level if there is one, otherwise one lock hit. A trigger
// cell's monolith is passed over, leaving just its lock to be hit.
void blocked_hit(game_field& f, int column, int row) {
    field_cell& c = f.cell(column, row);
    const float x = field_centre(c.x), y = field_centre(c.y);
    if (c.monolith_level >= 0 && !c.trigger_cell) {
        node_instance_create_at_ex(panel_instances,
                                   c.monolith_level == 0 ? "g_hero_heracles_fire_expl_mon1" : "g_hero_heracles_fire_expl_mon2",
                                   "g_hero_heracles_fire_expl", x, y);
        // The effect and the debris belong to the level being broken, so they come before the
        // decrement, while the node is rebuilt after it to show what is left.
        f.field_monolith_debris(column, row);
        --c.monolith_level;
        f.monolith_recount_pending = 1;
        f.field_monolith_node_build(column, row);
        element_off(f, column, row);
        // From level 1 the first hit leaves level 0 and the monolith stands. The next brings it to
        // -1, and only then is what lies beneath revealed and the board flagged as settled.
        if (c.monolith_level <= -1) {
            c.monolith_level = -1;
            f.field_reveal_hidden(column, row);
            f.board_settled = 1;
        }
    } else if (c.lock_hits > 0) {
        node_instance_create_at_ex(panel_instances, "g_hero_heracles_fire_expl_lock", "g_hero_heracles_fire_expl", x, y);
        field_strike_shake(f, column, row, true);
        f.field_lock_debris(column, row);
        // A lock with 2 hits goes to 1 and gets a new node; going from 1 to 0 builds none.
        if (--c.lock_hits > 0) f.field_lock_node_build(column, row);
    }
}

// Clears whatever blocks the cell and puts a bomb there. The old contents go first because their
// debris and task report depend on the kind that is overwritten further down.
void bomb_hit(game_field& f, int column, int row) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    node_instance_create_at_ex(panel_instances, "g_h07_fire_expl", "g_hero_athena_fire_expl", field_centre(c.x),
                               field_centre(c.y));
    // All levels go in a single hit, unlike blocked_hit, which takes them one at a time.
    if (c.monolith_level >= 0) {
        f.field_monolith_debris(column, row);
        c.monolith_level = -1;
        f.field_monolith_node_build(column, row);
        f.monolith_recount_pending = 1;
    }
    if (e.kind == kind_stone) {
        f.field_stone_debris(column, row);
        task_progress_event(task_stone, 1, 0);
        element_off(f, column, row);
    }
    if (field_plain_kind(e.kind) && e.black) {
        e.black = 0;
        f.field_blackchip_debris(column, row);
    }
    // Start and end of the fall are both set to the cell, so the bomb inherits no movement from
    // the former element.
    e.fall_from_x = e.fall_to_x = c.x;
    e.fall_from_y = e.fall_to_y = c.y;
    // Has to follow the stone branch, where element_off cleared these same two flags.
    c.holds_element = 1;
    e.present = 1;
    e.kind = kind_bomb;
    e.chip_skin = -1;
    e.moving = 0;
    e.turn_flag = 0;
    // Built last, when the kind and flags already describe a bomb, because the call receives
    // nothing but the coordinates.
    f.field_cell_node_build(column, row);
    if (e.node) place_node(e.node, c.x, c.y);
}

// Advances one target; true while it counts as busy after this frame.
bool target_step(game_field& f, const blocker_row& row, int column, int r, int dt) {
    // Returns false on the frame the projectile is gone, having cleared attracted. From the next
    // scan on, is_target skips the cell, so the hit lands once.
    if (projectile_target_step(f, column, r, dt, *row.fire, row.notifies)) return true;
    if (row.kind == fire_stones)
        stone_hit(f, column, r);
    else if (row.kind == fire_blocked)
        blocked_hit(f, column, r);
    else
        bomb_hit(f, column, r);
    return false;
}

// Asked again each frame, so a stone or blocked target that no longer fits stops holding up the
// power. Bombs accept whatever the cell holds by then, as bomb_hit replaces it anyway.
bool is_target(const game_field& f, int kind, int i) {
    const field_cell& c = f.cells[i];
    if (!c.exists || !f.elements[i].attracted) return false;
    if (kind == fire_stones) return c.holds_element && f.elements[i].kind == kind_stone;
    if (kind == fire_blocked) return (c.monolith_level >= 0 && !c.trigger_cell) || c.lock_hits > 0;
    return !c.trigger_cell;
}

}  // namespace

// Picks the targets one by one and lists the candidates anew for each pick, since the last choice
// has become attracted. With a count of 3, two monoliths and five locks, both monoliths are taken
// and then one lock.
void hero_blockers_start(game_field& f, const vorn_engine::StackValue& entry) {
    const blocker_row& row = row_of(f.fire_kind);
    f.fire_count = hero_power_int(entry, "fire_num", f.fire_level);
    for (int t = 0; t < f.fire_count; ++t) {
        int count = candidates_list(f, row.first);
        if (count == 0) count = candidates_list(f, row.second);
        // With too few candidates the power has fewer targets; with none at all, the first update
        // finds nothing busy and goes straight to the closing wait.
        if (count == 0) continue;
        const field_pos p = f.cell_list[random_range(0, count)];
        field_element& e = f.element(p.column, p.row);
        e.attracted = 1;
        f.fire_range_lo = hero_power_int(entry, "fire_timeout", 1);
        f.fire_range_hi = hero_power_int(entry, "fire_timeout", 2);
        e.hero_timer_ms = 0;
        // Drawn per target, so the projectiles start at different times.
        e.hero_pause1_ms = random_range(f.fire_range_lo, f.fire_range_hi);
        e.hero_step = 0;
    }
}

void hero_blockers_update(game_field& f, int dt) {
    if (f.fire_stage == 0) {
        const blocker_row& row = row_of(f.fire_kind);
        int busy = 0;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col)
                if (is_target(f, row.kind, field_index(col, r))) busy += target_step(f, row, col, r, dt);
        // The last hit does not count as busy, so the closing wait begins in that same frame.
        if (busy == 0) f.fire_stage = 1;
    }
    if (f.fire_stage == 1) hero_fire_closing(f, dt);
}
