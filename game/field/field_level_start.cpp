// The level start: the per-turn state reset, the node layers given their render layers, the
// build, the random fill of the cells left empty, the borders and every start value of the
// turn; and the board's clearing when the level is left.
#include "game_field.h"
#include "level_chips.h"
#include "level_tables.h"
#include "random_range.h"

namespace {

// Brings the board from whatever the last level left to the first turn. field_level_start clears
// turn marks, chain and node layers, then field_level_start_sequence checks the tables, builds,
// fills, draws the borders and sets the start values. The fill has to follow the build, since the
// presets decide which cells are taken or must stay empty. game_field_clear is the counterpart for
// leaving a level and handles layers and signs.
void reset_turn_marks(field_cell& c, field_element& e) {
    c.selected = c.struck = c.scattered = 0;
    c.turn_flag_on = 1;
    c.turn_counter_a = c.turn_counter_b = 0;
    c.bonus_hit_flags.fill(0);
    e.turn_flag = 0;
    e.reposition_skip = 0;
    e.hit_times.fill(-1);
    e.hit_flags.fill(0);
}

}  // namespace

// The string argument is ignored. The result is that of the sequence, so false means the level's
// tables did not pass the check.
bool game_field::field_level_start(const std::string&) {
    chain_started = rays_active = fire_active = pointer_chain_open = 0;
    for (int i = 0; i < field_places; ++i) reset_turn_marks(cells[i], elements[i]);
    chain.fill(chain_entry());
    chain_length = 0;
    node_instance_list_reset(floor_layer, 5);
    node_instance_list_reset(tile_tip_layer, 6);
    node_instance_list_reset(border_layer, 7);
    node_instance_list_reset(flash_layer, 9);
    node_instance_list_reset(effect_layer, 10);
    node_instance_list_reset(top_layer, 17);
    node_instance_list_reset(hero_layer, 18);
    return field_level_start_sequence();
}

bool game_field::field_level_start_sequence() {
    blink_pause_ms =
        random_range(g_interface_int("effect_chip_flash_time", 1), g_interface_int("effect_chip_flash_time", 2));
    game_field_clear_grid();
    appear_wave_active = failed_wave_flag = failed_wave_active = 0;
    monolith_count = 0;
    // A failed check returns before the build: by then the grid has been cleared, but the start
    // values further down have not been set.
    if (!field_level_tables_check()) return false;
    field_level_build();
    field_fill_empty_cells();
    field_borders_build_all(0, 0);
    chain.fill(chain_entry());
    chain_length = 0;
    // Elements under a monolith are left out, and so are held cells without a node, such as those
    // from preset code 300.
    for (int i = 0; i < field_places; ++i)
        if (cells[i].exists && cells[i].holds_element && cells[i].monolith_level == -1 && elements[i].node)
            elements[i].node->StartFx("nofx");
    for (field_element& e : elements) e.action_elapsed_ms = 0;
    // The build already updated the ports, but the random fill has since put chips below exits,
    // which can turn an open port into a closed one.
    field_ports_update(true);

    board_settled = 1;
    // The hint waits its whole delay on every new board, whatever time the last one stood idle.
    hint_shown = 0;
    hint_idle_ms = 0;
    selected_this_frame = 0;
    chain_clock_ms = 0;
    move_phase = 3;
    monolith_hits_pending = 0;
    last_hit_time = 0;
    channel_release_pending = 0;
    for (refill_entry& entry : refill_list) entry.used = 0;
    chest_prizes_active = 0;
    blink_elapsed_ms = 0;
    chain_score_pending = 1;
    board_reset = 1;
    score_multiplier = 0;
    last_chain_colour = -1;
    fire_active = 0;
    tip_chest_elapsed_ms = tip_monolith_elapsed_ms = tip_stone_elapsed_ms = 0;
    hero_target_mode = 0;
    tip_tile_elapsed_ms = 0;
    tip_tile_pause_ms = g_interface_int("tip_tile_wavepause", 1);
    chain_skin = -1;
    chain_highlight = 0;
    blackchip_check_pending = 0;
    chest_open_pending = keys_doors_pending = wait_animations_pending = 0;
    sign_running = sign_starting = medusa_running = 0;
    field_signs_clear();
    coins_landing_pending = trigger_actions_pending = 0;
    no_moves_state = no_moves_elapsed_ms = 0;
    arrival_check_pending = 1;
    // The first chip flash wave comes 5000 ms after the board is ready.
    flash_wait_pending = 1;
    flash_wait_ms = 0;
    flash_blocked = flash_suspended = 0;
    fall_sound_elapsed_ms = 0;
    fall_sound_recent = 0;
    coin_fly_pending = 0;
    coin_fly_amount = 0;
    chest_payout_pending = chest_coins_pending = 0;
    reposition_pending = 0;
    monolith_recount_pending = 0;
    destroy_sound_count = 0;
    port_transfer_pending = 0;
    fly_away_pending = 0;
    fly_away_count = 0;
    magnet_x = magnet_y = -1;
    blast_hits_state = 0;
    coin_step_done = 1;
    kombo_search_mode = 0;
    // refill_listed reads entries below this count that are marked used, so with both cleared no
    // cell of the new board counts as already listed.
    refill_count = 0;
    destroyer_x = destroyer_y = -1;
    chest_opening = 0;
    board_ready = 0;
    chest_shows.fill(chest_show_slot());
    key_shows.fill(key_show_slot());
    wait_list.fill(wait_entry());
    coin_flights.fill(cell_node_entry());
    // Entries name a column and row; one left active would attach itself to whatever element now
    // stands on that cell.
    follow_list.fill(cell_node_entry());
    return true;
}

void game_field::field_fill_one(int column, int row) {
    field_cell& c = cell(column, row);
    // Leaves preset elements, monoliths and barred places alone, which also makes a second call on
    // a filled cell harmless. Whether the cell exists is not tested here, so callers must do it.
    if (c.holds_element || c.monolith_level != -1 || keep_empty[field_index(column, row)]) return;
    field_element& e = element(column, row);
    c.holds_element = 1;
    // Start and end of the fall are both the cell itself, so the new chip has no distance to
    // travel.
    e.fall_from_x = e.fall_to_x = c.x;
    e.fall_from_y = e.fall_to_y = c.y;
    e.present = 1;
    e.moving = e.turn_flag = e.black = e.hides_bonus = e.attracted = 0;
    e.variant = -1;
    e.key_number = 0;
    e.hero_pair_id = e.hero_flight_id = -1;
    e.hit_times.fill(-1);
    e.hit_flags.fill(0);
    // The kind is an index into the level's colours and the skin is looked up from it: kind 2
    // takes skins[2].
    e.kind = random_range(0, level_chips.count);
    e.chip_skin = level_chips.skins[e.kind];
    // Receives just the position and so has to read the element; kind, skin and variant must be
    // set before it.
    field_cell_node_build(column, row);
    place_node(e.node, c.x, c.y);
}

void game_field::field_fill_empty_cells() {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = cell(col, r);
            if (!c.exists) continue;
            const field_element& e = element(col, r);
            // Targets can lie ahead of the scan. One filled here keeps its chip when the scan gets
            // there, because field_fill_one returns for a held cell.
            if (c.holds_element && e.kind == kind_trigger && e.trigger_effect == 1)
                for (int i = 0; i < e.trigger_cell_count; ++i) {
                    const int tc = e.trigger_cell_columns[i], tr = e.trigger_cell_rows[i];
                    if (field_on_grid(tc, tr) && cell(tc, tr).exists) field_fill_one(tc, tr);
                }
            field_fill_one(col, r);
        }
}

// Touches no cell or element itself; those are reset by the next start, in reset_turn_marks and
// the build.
void game_field::game_field_clear() {
    for (node_instance_list* layer :
         {&top_layer, &hero_layer, &effect_layer, &floor_layer, &border_layer, &flash_layer, &tile_tip_layer})
        node_instance_remove_all(*layer);
    // A sign or sword still running when the level is left must not act on the next board.
    field_signs_clear();
}
