// Small effects for a waiting player: a random chip blinks, a flash runs over the chips, the
// chip under the pointer blinks once, the hint's pulse winds down, tile cells light up.
#include "cell_hit_test.h"
#include "game_field.h"
#include "geometry_2d.h"
#include "level_services.h"
#include "level_tables.h"
#include "random_range.h"

#include "vorn_image_node.h"
#include "vorn_input.h"

#include <boost/format.hpp>

namespace {

// The skin of an element without one.
const int no_skin_blink = 20;
// A tile's blink waits this many ms per pixel from the wave's centre.
const int tile_wave_ms_per_pixel = 4;
// The task kind of tiles.
const int tile_task_kind = 1;

// Black chips and chips that hide a bonus are left out, so no blink shows the skin of something
// still covered.
bool blinkable(const field_element& e) { return field_plain_kind(e.kind) && !e.black && !e.hides_bonus; }

}  // namespace

// Returns the id of the blink's node. Callers that keep it in flash_node_id let
// field_pointer_blink see when the blink is over.
int game_field::field_blink_create(int column, int row) {
    const field_cell& c = cell(column, row);
    const field_element& e = element(column, row);
    // A skin of -1 gives "mig_el_20", a skin of 3 gives "mig_el_3".
    const int skin = e.chip_skin < 0 ? no_skin_blink : e.chip_skin;
    return node_instance_create_at_ex(flash_layer, (boost::format("mig_el_%1%") % skin).str(), "mig_el",
                                      field_centre(c.x), field_centre(c.y));
}

// Gathers the cells that may blink, then draws one of them. cell_list is scratch space that
// field_tip_tiles_update fills too, so its contents hold only within one call.
void game_field::field_idle_blink_random() {
    int count = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (cell(col, r).exists && cell(col, r).holds_element && blinkable(element(col, r)))
                cell_list[count++] = field_pos{col, r};
    // An empty list must be turned away before the draw, as there is no index to pick.
    if (count == 0) return;
    const field_pos p = cell_list[random_range(0, count)];
    field_blink_create(p.column, p.row);
}

// Gives each marked chip its own countdown and lets it flash when its delay has passed, which
// makes the flash run over the board.
void game_field::field_flash_marked_update() {
    const int dt = vorn_engine::GetTimerDeltaMs();
    bool waiting = false;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists || !e.flash_marked) continue;
            // A chip the pointer has just blinked leaves the wave without flashing.
            if (e.pointer_blink_shown || !c.holds_element || !blinkable(e)) {
                e.flash_marked = 0;
                continue;
            }
            // With a delay of 100 ms, a start at 0 and frames of 16 ms, the sixth frame reaches 96
            // and waits, and the seventh reaches 112 and flashes.
            e.flash_elapsed_ms += dt;
            if (e.flash_elapsed_ms < e.flash_delay_ms) {
                waiting = true;
                continue;
            }
            e.flash_marked = 0;
            e.flash_node_id = field_blink_create(col, r);
        }
    // Once no chip is waiting, the pause timer restarts from 0. This also happens when nothing was
    // marked at all.
    if (waiting) return;
    flash_wait_pending = 1;
    flash_wait_ms = 0;
}

// Blinks the chip under the pointer once. It can blink again only after another chip has blinked
// or the pointer has left the board.
void game_field::field_pointer_blink() {
    float fx = 0, fy = 0;
    vorn_engine::GetMousePos(&fx, &fy);
    const int mx = static_cast<int>(fx), my = static_cast<int>(fy);
    bool over_board = false;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!cell_hit_test(c.x, c.y, mx, my)) continue;
            // Set before the cell is tested for existence, so a hole in the grid still counts as
            // being over the board and does not reset the flags.
            over_board = true;
            // The flash_node_id test keeps a second blink from starting on a chip that still shows
            // one, from the pointer or from the wave.
            if (!c.exists || c.selected || c.cloud != -1 || !e.present || e.moving || !blinkable(e) ||
                e.key_number != 0 || e.pointer_blink_shown || !node_instance_gone(flash_layer, e.flash_node_id))
                continue;
            // Clearing all the flags first leaves just this chip marked.
            for (field_element& other : elements) other.pointer_blink_shown = 0;
            e.pointer_blink_shown = 1;
            e.flash_node_id = field_blink_create(col, r);
            return;
        }
    if (!over_board)
        for (field_element& e : elements) e.pointer_blink_shown = 0;
}

// Ends the hint chip by chip. The first pass settles chips whose pulse has finished, the second
// frees the hint's slots, and the hint is over when none is active.
void game_field::field_hint_step() {
    // A hint row outside the table is no hint at all.
    if (hint_chain < 0 || hint_chain >= chain_step_rows) {
        hint_shown = 0;
        return;
    }
    // chain_steps is one flat table, with chain_step_columns slots for each hint chain.
    field_effect_slot* const row = &chain_steps[hint_chain * chain_step_columns];
    for (int s = 0; s < chain_step_columns; ++s) {
        if (!field_on_grid(row[s].column, row[s].row)) continue;
        field_cell& c = cell(row[s].column, row[s].row);
        const vorn_engine::NodePtr& node = element(row[s].column, row[s].row).node;
        // A chip still in its pulse is left for a later call, so it is not pulled back to its
        // place halfway through.
        if (!c.exists || !c.holds_element || !c.hint_mark || !node || !node_animation_done(node)) continue;
        place_node(node, c.x, c.y);
        if (node->GetFx()) node->GetFx()->Stop();
        c.hint_mark = 0;
    }
    bool active_left = false;
    for (int s = 0; s < chain_step_columns; ++s) {
        if (!row[s].active) continue;
        // A slot stays active as long as its cell carries the hint mark; a slot off the grid is
        // freed at once.
        if (field_on_grid(row[s].column, row[s].row) && cell(row[s].column, row[s].row).hint_mark) {
            active_left = true;
            continue;
        }
        row[s].active = row[s].step_expanded = 0;
    }
    if (!active_left) hint_shown = 0;
}

// Counts the cells that still have tiles, sets the pause before the next tip, and shows either a
// wave or a flash on all tiles together.
void game_field::field_tip_tiles_update() {
    int n = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (cell(col, r).exists && cell(col, r).tile_level > 0) cell_list[n++] = field_pos{col, r};
    bool wave = true;
    // When tiles are not an open task, the wave is used whatever their number, except in weapon
    // mode.
    if (!tasks_has_open(tile_task_kind, 0) && level_mode != "weapon") {
        tip_tile_pause_ms = g_interface_int("tip_tile_wavepause", 1);
    } else {
        // The more tiles are left, the sooner they are pointed out again.
        tip_tile_pause_ms = g_interface_int("tip_tile_flash_time");
        // The first limit exceeded wins, so the limits must fall from step to step for the later
        // ones to matter. With limits 30, 20 and 10, 25 tiles take step 2.
        for (int step = 1; step <= 3; ++step)
            if (n > g_interface_int("tip_tile_num", step)) {
                tip_tile_pause_ms = g_interface_int("tip_tile_wavepause", step);
                break;
            }
        wave = n > g_interface_int("tip_tile_flashnum");
    }
    // Comes after the pause is set, so the pause is refreshed even on a board without tiles.
    if (n == 0) return;
    if (!wave) {
        for (int i = 0; i < n; ++i) {
            const field_cell& c = cell(cell_list[i].column, cell_list[i].row);
            node_instance_create_at_ex(tile_tip_layer, "mig_tile_flash", "mig_tile_flash", field_centre(c.x),
                                       field_centre(c.y));
        }
        return;
    }
    const field_pos centre = cell_list[random_range(0, n)];
    const field_cell& o = cell(centre.column, centre.row);
    for (int i = 0; i < n; ++i) {
        const field_cell& c = cell(cell_list[i].column, cell_list[i].row);
        // The cast gives an empty pointer for a missing node or one of another type, and that tile
        // sits out the wave.
        const auto node = std::dynamic_pointer_cast<vorn_engine::AlphaWindowNode>(c.tile_flash_node);
        if (!node) continue;
        // Rings spreading from the centre: the frames and the effect both wait by distance.
        const int hold = tile_wave_ms_per_pixel * int_distance(o.x, o.y, c.x, c.y);
        node->GetCounter().Reset(hold);
        node->StartFx("mig_tile_anim");
        if (node->GetFx()) node->GetFx()->SetPause(static_cast<float>(hold), 0);
    }
}
