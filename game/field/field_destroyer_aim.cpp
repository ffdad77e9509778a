// The aim of the destroyer and of h03_per's arrows: strike targets chosen phase by phase for
// the level's open tasks (goal items, tiles, chests, feathers, stones, chip colours, coins),
// then keys, chests, tiles and plain chips. The destroyer marks up to five.
#include "field_aim.h"
#include "game_field.h"
#include "level_services.h"
#include "random_range.h"
#include "task_kinds.h"

#include <array>

namespace {

// The set of neighbours that aim_attempt requests and field_attract_mark reads back; both must use
// the same mode.
const int aim_neighbour_mode = 5;
const int no_task = -1;
const int chip_skins = 15;

// pick_direct shoots at the candidate itself. pick_neighbour uses the candidate as an anchor and
// shoots at a cell next to it.
enum pick_kind { pick_direct, pick_neighbour };

// The second range ends at 19 and the third starts at 22, so 20 and 21 between them are left out.
bool destroyable(int kind) {
    return kind <= kind_plain_last || (kind >= kind_time && kind <= 19) || (kind >= 22 && kind <= kind_coin_bundle);
}

// Locks are not looked at here; phases that need an unlocked chip test lock_hits themselves.
bool free_element(const field_element& e) { return !e.black && !e.hides_bonus; }

// An element already on the move (pulled by the magnet) is gone before any shot could land.
bool aimable(const field_cell& c, const field_element& e) {
    // Refusing attracted elements keeps one target from being chosen twice and also retires an
    // anchor that aim_attempt has already tried.
    return c.exists && c.holds_element && !e.attracted && !e.moving;
}

// A chip of a colour whose chip task is open.
bool chip_task_open(int skin) { return skin >= 0 && skin < chip_skins && tasks_has_open(task_chip, skin); }

// Opens the chip phase as soon as one colour is wanted; the phase's candidate test then checks the
// colour of each chip.
bool any_chip_task_open() {
    for (int skin = 0; skin < chip_skins; ++skin)
        if (chip_task_open(skin)) return true;
    return false;
}

bool kind_in(int kind, int first, int last) { return kind >= first && kind <= last; }

bool goal_over_free_element(const game_field& f, int column, int row) {
    // A goal in the last row has nothing below it. This also guarantees that row + 1 is on the
    // grid when clear_sky looks there.
    if (row + 1 >= field_rows) return false;
    const int below = field_index(column, row + 1);
    const field_cell& c = f.cells[below];
    const field_element& e = f.elements[below];
    return c.exists && c.holds_element && destroyable(e.kind) && free_element(e);
}

// A lock does not rule the cell out, unlike in the feather and chip phases.
bool tile_target(const field_cell& c, const field_element& e) {
    return c.tile_level > 0 && destroyable(e.kind) && free_element(e);
}

// One step of the priority list: the phase runs only while its task is open, and candidate filters
// the cells that aimable has let through.
struct aim_phase {
    int task;  // no_task: always passes; task_chip: any open chip colour
    pick_kind pick;
    bool (*candidate)(const game_field& f, int column, int row);
};

const field_cell& cell_of(const game_field& f, int column, int row) { return f.cells[field_index(column, row)]; }
const field_element& element_of(const game_field& f, int column, int row) {
    return f.elements[field_index(column, row)];
}

// Phase 0's task kind is carried by no slot, and phase 6 looks for kinds no element has: both
// find nothing, and the next phase runs. The arrows also pass over clouded cells in every phase
// but the feather's.
const aim_phase aim_phases[] = {
    {0, pick_neighbour, [](const game_field& f, int c, int r) { return element_of(f, c, r).kind == kind_goal_bottom; }},
    {task_goal, pick_neighbour,
     [](const game_field& f, int c, int r) {
         return element_of(f, c, r).kind == kind_goal && goal_over_free_element(f, c, r);
     }},
    {task_tile, pick_direct,
     [](const game_field& f, int c, int r) { return tile_target(cell_of(f, c, r), element_of(f, c, r)); }},
    {task_chest, pick_neighbour, [](const game_field& f, int c, int r) { return element_of(f, c, r).kind == kind_chest; }},
    {task_phoenix, pick_direct,
     [](const game_field& f, int c, int r) {
         const field_element& e = element_of(f, c, r);
         // The overlay must be of kind 0 and the element under it must itself be a permitted,
         // unlocked target, because the shot lands on that cell.
         return e.has_overlay && e.overlay_kind == 0 && destroyable(e.kind) && free_element(e) &&
                cell_of(f, c, r).lock_hits == 0;
     }},
    {task_stone, pick_neighbour, [](const game_field& f, int c, int r) { return element_of(f, c, r).kind == kind_stone; }},
    {task_monolith, pick_neighbour,
     [](const game_field& f, int c, int r) { return kind_in(element_of(f, c, r).kind, 81, 84); }},
    {task_chip, pick_direct,
     [](const game_field& f, int c, int r) {
         const field_element& e = element_of(f, c, r);
         // An open task for one colour does not admit the others: with only skin 3 wanted, a chip
         // of skin 4 is passed over here and can still be taken by the last phase.
         return chip_task_open(e.chip_skin) && free_element(e) && cell_of(f, c, r).lock_hits == 0;
     }},
    {task_coin, pick_direct,
     [](const game_field& f, int c, int r) {
         return kind_in(element_of(f, c, r).kind, kind_coin, kind_coin_bundle);
     }},
    {task_goal, pick_neighbour, [](const game_field& f, int c, int r) { return element_of(f, c, r).kind == kind_goal; }},
    {no_task, pick_neighbour, [](const game_field& f, int c, int r) { return element_of(f, c, r).kind == kind_key; }},
    {no_task, pick_neighbour, [](const game_field& f, int c, int r) { return element_of(f, c, r).kind == kind_chest; }},
    {no_task, pick_direct,
     [](const game_field& f, int c, int r) { return tile_target(cell_of(f, c, r), element_of(f, c, r)); }},
    {no_task, pick_direct,
     [](const game_field& f, int c, int r) {
         const field_element& e = element_of(f, c, r);
         return e.kind <= kind_plain_last && free_element(e) && cell_of(f, c, r).lock_hits == 0;
     }},
};
const int phase_count = static_cast<int>(sizeof(aim_phases) / sizeof(aim_phases[0]));
// These three constants are positions in aim_phases, counted from 0. Adding, removing or moving a
// phase before them means changing them too.
const int phase_without_below = 6;
const int phase_goal_over_element = 1;
const int phase_feather = 4;

bool task_open(int task) {
    if (task == no_task) return true;
    if (task == task_chip) return any_chip_task_open();
    return tasks_has_open(task, 0);
}

// Below, down-right, down-left, up-right, up-left, above.
const std::array<int, hex_direction_count> neighbour_order = {dir_d, dir_d_r, dir_d_l, dir_u_r, dir_u_l, dir_u};

// Puts the element at the start of the sequence that aimed_target_step runs. hero_pause2_ms is
// left to the caller, since direct and neighbour targets take it from different settings.
void target_mark(game_field& f, field_element& e) {
    e.attracted = 1;
    e.hero_timer_ms = 0;
    e.hero_pause1_ms = random_range(f.fire_range_lo, f.fire_range_hi);
    e.hero_step = 0;
}

// Must be asked after the phase's candidate test: for the goal phase it reads row + 1, which only
// that test has shown to be on the grid.
bool clear_sky(const game_field& f, const aim_rules& rules, int phase, int column, int row) {
    if (!rules.clear_sky || phase == phase_feather) return true;
    if (f.cells[field_index(column, row)].cloud != -1) return false;
    return phase != phase_goal_over_element || f.cells[field_index(column, row + 1)].cloud == -1;
}

// One attempt of the current phase: true when it marked a target.
bool aim_attempt(game_field& f, int& phase, const aim_rules& rules) {
    while (phase < phase_count && !task_open(aim_phases[phase].task)) ++phase;
    if (phase >= phase_count) return false;
    const aim_phase& p = aim_phases[phase];
    // cell_list is shared scratch space, refilled from the start on each attempt; only its first n
    // entries count.
    int n = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = f.cell(col, r);
            if (aimable(c, f.element(col, r)) && p.candidate(f, col, r) &&
                clear_sky(f, rules, phase, col, r))
                f.cell_list[n++] = {col, r};
        }
    // An exhausted phase is left for good and the attempt marks nothing. With a single tile to
    // hit, the first attempt marks it, the second finds n at 0 and moves on, and the number of
    // marked targets stays 1.
    if (n == 0) {
        ++phase;
        return false;
    }
    const field_pos chosen = f.cell_list[random_range(0, n)];
    field_element& e = f.element(chosen.column, chosen.row);
    if (p.pick == pick_direct) {
        target_mark(f, e);
        e.hero_pause2_ms = rules.direct_pause_ms;
        return true;
    }
    // Marking the anchor keeps it from being drawn again. field_aim_targets takes the mark off
    // goals, stones, chests and keys at the end, so they are not shot at.
    e.attracted = 1;
    // Works as a reply flag: field_attract_mark sets it to 0 when it has marked a neighbour and
    // leaves it at 1 when the cell does not fit.
    f.fire_seek_neighbour = 1;
    // Has to come before the loop, which reads the neighbours through field_attract_mark.
    f.field_neighbours(chosen.column, chosen.row, 0, aim_neighbour_mode);
    for (int direction : neighbour_order) {
        if (direction == dir_d && phase == phase_without_below) continue;
        f.field_attract_mark(direction);
        if (!f.fire_seek_neighbour) return true;
    }
    // No neighbour fitted. The phase stays, and the next attempt draws among the remaining
    // anchors. Each attempt either marks an element or leaves a phase, so the search comes to an
    // end.
    return false;
}

}  // namespace

// Tries one neighbour, given by its direction. Expects the neighbours of the anchor to be in place
// for aim_neighbour_mode and fire_seek_neighbour to be 1.
void game_field::field_attract_mark(int i) {
    const field_pos p = neighbours_by_mode[aim_neighbour_mode][i];
    if (!field_on_grid(p.column, p.row)) return;
    const field_cell& c = cell(p.column, p.row);
    field_element& e = element(p.column, p.row);
    // A clouded neighbour is refused here whatever aim_rules says, so this holds for the destroyer
    // too.
    if (!aimable(c, e) || !destroyable(e.kind) || !free_element(e) || c.cloud != -1)
        return;
    target_mark(*this, e);
    e.hero_pause2_ms = fire_attract_pause_ms;
    fire_seek_neighbour = 0;
}

// Sets up a whole strike before choosing targets: target_mark and field_attract_mark read the
// ranges and pauses set here, and field_destroyer_hits starts from stage 0 with its timer at 0.
void game_field::field_destroyer_aim() {
    field_flash_stop();
    field_hint_take_down();
    board_idle = 0;
    fire_count = 5;
    fire_range_lo = 500;
    fire_range_hi = 1000;
    fire_attract_pause_ms = 500;
    // The closing pause: strikes_closing lets the board fall once the timer has reached this many
    // milliseconds after the last target is done.
    fire_lasttimeout_ms = 2000;
    fire_stage = 0;
    fire_timer_ms = 0;
    field_aim_targets(*this, aim_rules{500, false});
}

void field_aim_targets(game_field& f, const aim_rules& rules) {
    int phase = 0;
    // Past the last phase nothing is left to find: the remaining targets are dropped.
    for (int marked = 0; marked < f.fire_count && phase < phase_count;) marked += aim_attempt(f, phase, rules);
    // aimed_targets_step shoots at whatever is attracted, so the anchors must lose their mark
    // before the strikes begin.
    for (int i = 0; i < field_places; ++i) {
        const int kind = f.elements[i].kind;
        if (f.cells[i].exists && f.cells[i].holds_element &&
            (kind == kind_goal || kind == kind_stone || kind == kind_goal_bottom || kind == kind_chest ||
             kind == kind_key))
            f.elements[i].attracted = 0;
    }
}
