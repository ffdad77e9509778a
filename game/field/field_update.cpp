// The board's frame: waves, the turn machine (settle, arrival recheck, refall, end of turn,
// fall, destruction), the pending board activities in their fixed order, the monolith
// recount, chip flash, black chips, the no-moves sequence and the idle work.
#include "game_field.h"
#include "geometry_2d.h"
#include "level_services.h"
#include "level_tables.h"
#include "random_range.h"
#include "task_kinds.h"

#include "vorn_node_factory.h"
#include "vorn_sound.h"
#include "vorn_timer.h"

#include <algorithm>

namespace {

// Landings that start their bounce within this gap of the last fall sound stay silent, so a whole
// row coming down plays one sound.
const int fall_sound_gap_ms = 100;
// Frame time that must add up before field_chip_flash lays out the flash.
const int flash_first_wait_ms = 5000;

// Row of the refill tables that holds the stages, weights, number of tries and cap for black
// chips.
const int blackchip_slot = 20;
// The chest and stone tips show only while this few are left to collect.
const int tip_remaining_min = 1, tip_remaining_max = 6;
// Trigger cells of this type are not counted as monoliths by field_monolith_recount.
const int medusa_trigger = 14;

// The kinds that field_bottom_waiting looks for at the lower end of a column.
bool bottom_group(int kind) {
    return kind == kind_goal || kind == kind_stone || kind == kind_goal_bottom || kind == kind_chest || kind == kind_key;
}

bool puzzle_mode() { return level_mode == "puzzle"; }

// A missing node or effect counts as finished, so an element without a picture cannot hold up the
// settle pass for ever.
bool finished(const vorn_engine::NodePtr& node) {
    return !node || !node->GetFx() || node_animation_done(node);
}

// On these puzzle levels a charged hero or a chip flying to one calls off the no-moves sequence.
const char* const puzzle_levels_kept_by_heroes[] = {"level_castle_puzzle_07", "level_castle_puzzle_09",
                                                    "level_castle_puzzle_15"};

}  // namespace

// While this holds, field_update skips settling, refall and the move phases. Trigger actions block
// only from phase 1 up, so destruction in phase 0 goes on beside them.
bool game_field::field_blocked() const {
    return keys_doors_pending || sign_running || medusa_running || wait_animations_pending || coins_landing_pending ||
           (trigger_actions_pending && move_phase >= 1);
}

bool game_field::field_any_moving() const {
    for (int i = 0; i < field_places; ++i)
        if (cells[i].exists && cells[i].holds_element && elements[i].moving) return true;
    return false;
}

bool game_field::field_any_selected() const {
    for (const field_cell& c : cells)
        if (c.exists && c.selected) return true;
    return false;
}

// Looks for an element of the bottom group in the last row or directly above a cell that does not
// exist.
bool game_field::field_bottom_waiting() const {
    for (int col = 0; col < field_columns; ++col)
        for (int r = 0; r < field_rows; ++r) {
            const int i = field_index(col, r);
            if (!cells[i].exists || !cells[i].holds_element || !bottom_group(elements[i].kind)) continue;
            // The last row is tested first, so the cell below is read only where there is one.
            if (r == field_rows - 1 || !cells[field_index(col, r + 1)].exists) return true;
        }
    return false;
}

void game_field::field_chain_clear() {
    for (chain_entry& entry : chain) {
        // Active entries are taken to be packed at the front; anything after the first inactive
        // one is left as it is.
        if (!entry.active) break;
        entry.active = entry.flag = 0;
    }
    chain_length = 0;
}

void game_field::field_hint_steps_clear() {
    // A hint row outside the table is no hint at all.
    if (hint_chain < 0 || hint_chain >= chain_step_rows) return;
    for (int s = 0; s < chain_step_columns; ++s) {
        // The table is stored flat, one row of chain_step_columns entries for each chain.
        field_effect_slot& step = chain_steps[hint_chain * chain_step_columns + s];
        if (field_on_grid(step.column, step.row)) cell(step.column, step.row).hint_mark = 0;
        step.active = step.step_expanded = 0;
    }
}

// Stops the effects before field_hint_steps_clear runs, because that wipes the hint marks which
// tell whose effect to stop.
void game_field::field_hint_take_down() {
    if (!hint_shown) return;
    if (hint_chain >= 0 && hint_chain < chain_step_rows)
        for (int s = 0; s < chain_step_columns; ++s) {
            const field_effect_slot& step = chain_steps[hint_chain * chain_step_columns + s];
            if (!field_on_grid(step.column, step.row)) continue;
            const field_cell& c = cell(step.column, step.row);
            const vorn_engine::NodePtr& node = element(step.column, step.row).node;
            if (c.exists && c.holds_element && c.hint_mark && node) node->StartFx("nofx");
        }
    field_hint_steps_clear();
    hint_shown = 0;
}

// Walks the whole list even after finding a running effect, so that finished entries are released
// on the way. Only when none is left does the board fall; an empty list falls at once.
void game_field::field_wait_animations_then_fall() {
    bool active = false;
    for (wait_entry& entry : wait_list) {
        if (!entry.active) continue;
        if (node_instance_gone(top_layer, entry.node_id))
            entry.active = 0;
        else
            active = true;
    }
    if (active) return;
    wait_animations_pending = 0;
    field_gravity_step();
}

// Marks the plain visible chips for a flash that runs outwards from cell (0, 0) at 5 ms per pixel:
// a chip 120 pixels away starts after 600 ms.
void game_field::field_flash_layout() {
    const field_cell& origin = cell(0, 0);
    for (int i = 0; i < field_places; ++i) {
        const field_cell& c = cells[i];
        field_element& e = elements[i];
        if (!c.exists || !c.holds_element || e.kind < 0 || e.kind > kind_plain_last || e.black || e.hides_bonus) continue;
        e.flash_marked = 1;
        e.flash_elapsed_ms = 0;
        e.flash_delay_ms = 5 * int_distance(origin.x, origin.y, c.x, c.y);
    }
}

// Moves effects along with the elements they belong to. An entry ends when its effect is gone;
// while the element has no running effect, the follower stays where it was.
void game_field::field_follow_update() {
    for (cell_node_entry& entry : follow_list) {
        if (!entry.active) continue;
        if (node_instance_gone(effect_layer, entry.node_id) || !field_on_grid(entry.column, entry.row)) {
            entry.active = 0;
            continue;
        }
        const vorn_engine::NodePtr& node = element(entry.column, entry.row).node;
        if (!node || !node->GetFx() || node->GetFx()->IsFinished()) continue;
        const int slot = node_instance_find(effect_layer, entry.node_id);
        if (slot >= 0 && effect_layer.nodes[slot])
            effect_layer.nodes[slot]->SetPosition(node->GetFx()->GetX(), node->GetFx()->GetY(), false);
    }
}

// Brings moving elements whose effect has finished one step further: they fly off the board, start
// their bounce, or come to rest. busy goes up for running rays and, in puzzle mode, for moving
// elements, and a count above zero holds back field_refall.
void game_field::field_settle_pass(int& busy) {
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            field_cell& c = cell(col, r);
            field_element& e = element(col, r);
            if (!c.exists) continue;
            if (e.flash_node_id > -1 && node_instance_gone(flash_layer, e.flash_node_id)) e.flash_node_id = -1;
            if (rays_active) ++busy;
            // An element passing through a port is left out here and is not counted as busy.
            if (!e.present || !e.moving || e.via_port) continue;
            if (puzzle_mode()) ++busy;
            board_idle = 0;
            if (!finished(e.node)) continue;
            if (fly_away_pending) {
                e.present = e.moving = 0;
                e.chip_skin = -1;
                c.holds_element = 0;
                // The last element to fly away ends the flight and, unless destroyer strikes are
                // open, starts the fall in this same frame.
                if (--fly_away_count <= 0) {
                    fly_away_pending = 0;
                    // Destroyer strikes still running start the fall when they close.
                    if (blast_hits_state == 0) move_phase = 1;
                }
            } else if (e.bounce_pending) {
                // The element keeps its moving flag through the bounce and comes to rest on a
                // later pass, once this effect has finished too.
                if (e.node) e.node->StartFx("padenie_el_na_pole_podskok");
                e.bounce_pending = 0;
                if (!fall_sound_recent) {
                    fall_sound_elapsed_ms = 0;
                    fall_sound_recent = 1;
                    vorn_engine::PlaySoundByName("g_fall", vorn_engine::kDefaultFade);
                }
            } else {
                // The element is at rest and placed exactly on its cell before the arrival check
                // and the port update look at it.
                e.moving = 0;
                if (e.node) {
                    e.node->StartFx("nofx");
                    place_node(e.node, c.x, c.y);
                }
                field_bottom_arrival(col, r);
                field_ports_update(false);
            }
        }
}

// Repeats the gravity step after a fall until the board needs no more. It works only between
// field_fall, which sets board_settled, and the step that clears it again.
void game_field::field_refall(int busy) {
    // In puzzle mode any running activity postpones even the kombo hold, while elsewhere these
    // conditions are tested only before the gravity step.
    if (puzzle_mode() && (fire_active || blast_hits_state != 0 || keys_doors_pending || sign_running ||
                          medusa_running || wait_animations_pending || coins_landing_pending || trigger_actions_pending))
        return;
    if (busy != 0 || !board_settled) return;
    board_idle = 0;
    field_kombo_knock();
    // The hold runs on the frame time, once a frame, until the knocked kombos' hits are due.
    kombo_elapsed_ms += vorn_engine::GetTimerDeltaMs();
    const bool hold_over = kombo_elapsed_ms >= kombo_wait_ms;
    if (hold_over) {
        kombo_wait_ms = 0;
        kombo_elapsed_ms = 1;
    }
    if (hold_over && !kombo_running && !fire_active && blast_hits_state == 0 && !field_blocked()) {
        field_gravity_step();
        // Keeps this method from running again until something sets board_settled.
        board_settled = 0;
        board_reset = 1;
        // The search is skipped while an element waits at the bottom, since its removal will
        // change the board again. Otherwise it repeats until chains_found is no longer 0, so
        // chain_search has to raise that for the loop to end.
        if (!field_bottom_waiting()) {
            chains_found = 0;
            while (chains_found == 0) chain_search(1);
        }
    }
    // A knocked kombo starts destruction of its own, so the refall is dropped and the flag is used
    // up.
    if (kombo_running) {
        board_settled = 0;
        kombo_running = 0;
    }
}

// Clears the marks of the finished turn from all existing cells and moves to phase 3, in which
// none of the turn steps in field_update runs.
void game_field::field_end_of_turn() {
    monolith_recount_pending = 1;
    board_idle = 0;
    move_phase = 3;
    chain_started = rays_active = 0;
    for (int i = 0; i < field_places; ++i) {
        field_cell& c = cells[i];
        field_element& e = elements[i];
        if (!c.exists) continue;
        // The fall target goes back to the cell itself, so the next fall starts from a clean
        // position.
        e.fall_to_x = c.x;
        e.fall_to_y = c.y;
        c.selected = c.struck = c.scattered = 0;
        c.turn_flag_on = 1;
        c.turn_counter_a = c.turn_counter_b = 0;
        e.turn_flag = e.reposition_skip = 0;
        e.hit_times.fill(-1);
        e.hit_flags.fill(0);
        c.bonus_hit_flags.fill(0);
    }
    field_chain_clear();
}

// Makes the first gravity step of the turn, drops the chain and hands over to field_refall through
// board_settled. Phase 2 leads to field_end_of_turn on the next unblocked frame, and one round of
// black chip tries is requested.
void game_field::field_fall() {
    board_idle = 0;
    field_gravity_step();
    for (int i = 0; i < field_places; ++i)
        if (cells[i].exists) {
            cells[i].selected = 0;
            elements[i].arrow_shown = 0;
        }
    field_chain_clear();
    move_phase = 2;
    board_settled = 1;
    blackchip_check_pending = 1;
}

// Advances the clock of the chain, then applies monolith hits before the chain's own destruction.
void game_field::field_destruction() {
    board_idle = 0;
    chain_clock_ms += vorn_engine::GetTimerDeltaMs();
    if (monolith_hits_pending) field_monolith_hit();
    field_chain_destroy();
    // Comes after the destruction, so coins it has gathered leave in the same frame as a single
    // flight.
    if (coin_fly_pending) {
        field_coin_fly(0, 0, coin_fly_amount);
        coin_fly_pending = 0;
        coin_fly_amount = 0;
    }
}

// Each flag is read only when its turn comes, so a step that raises a later flag has it served in
// the same frame. Changing the order would delay such work by a frame.
void game_field::field_pending_steps() {
    if (chest_open_pending) field_chest_open_update();
    if (keys_doors_pending) field_keys_doors_update();
    if (wait_animations_pending) field_wait_animations_then_fall();
    if (coins_landing_pending) field_coins_land();
    if (trigger_actions_pending) field_trigger_actions();
    if (port_transfer_pending) field_port_transfer();
}

// Compares the monoliths now on the board with the last count. Going from 7 to 5 reports two task
// events; going from 5 to 8 adds three to the level's total.
void game_field::field_monolith_recount() {
    int n = 0;
    for (const field_cell& c : cells) {
        if (!c.exists) continue;
        // A trigger cell counts as one monolith whatever its level, except for the medusa type.
        if ((c.monolith_level >= 0 && !c.trigger_cell) || (c.trigger_cell && c.trigger_type != medusa_trigger)) ++n;
    }
    for (int missing = n; missing < monolith_count; ++missing) task_progress_event(task_monolith, 1, 0);
    if (n > monolith_count) target_totals[total_monolith] += n - monolith_count;
    // Only a board left without monoliths completes the monolith tasks.
    if (n <= 0) tasks_monoliths_cleared();
    monolith_count = n;
    monolith_recount_pending = 0;
}

// The first flash waits until enough frame time has passed; from then on each call only updates
// the marked chips. Time does not count while flashing is blocked or the board is not ready.
void game_field::field_chip_flash() {
    if (level_view_mode() || flash_blocked || flash_suspended || !board_ready) return;
    if (!flash_wait_pending) {
        field_flash_marked_update();
        return;
    }
    flash_wait_ms += vorn_engine::GetTimerDeltaMs();
    if (flash_wait_ms < flash_first_wait_ms) return;
    flash_wait_pending = 0;
    field_flash_layout();
}

// Runs once after each fall, as soon as nothing moves, and makes the number of tries set for the
// current stage.
void game_field::field_blackchip_tries() {
    if (!blackchip_check_pending || field_any_moving()) return;
    blackchip_check_pending = 0;
    int count = 0;
    for (int i = 0; i < field_places; ++i)
        if (cells[i].exists && cells[i].holds_element && elements[i].black) ++count;
    // Keeps the stage inside the table: -1 becomes 0, and a stage past the end becomes the last
    // one.
    const int stage = std::min(std::max(refill_stage[blackchip_slot], 0), refill_stage_max - 1);
    for (int t = 0; t < refill_extra[blackchip_slot][stage]; ++t) {
        if (count >= refill_cap[blackchip_slot]) break;
        // A higher weight makes a spawn more likely, since only a roll above it fails. A failed
        // roll still uses up its try.
        if (random_range(0, 101) > refill_weight[blackchip_slot][stage]) continue;
        field_blackchip_spawn();
        // Each spawn changes the board, so chains are searched again, unless the board is about to
        // change anyway.
        if (!field_bottom_waiting() && !wait_animations_pending && !keys_doors_pending && !sign_running &&
            !medusa_running)
            chain_search(1);
        ++count;
    }
}

// State 1 waits before the message, state 2 waits while it is shown, then the board is redealt or,
// in puzzle mode, the puzzle's own ending runs.
void game_field::field_no_moves() {
    const int dt = vorn_engine::GetTimerDeltaMs();
    if (no_moves_state == 1) {
        no_moves_elapsed_ms += dt;
        if (no_moves_elapsed_ms < g_interface_int("nomoves_pause_1")) return;
        if (puzzle_mode()) {
            const bool kept_by_heroes =
                std::find(std::begin(puzzle_levels_kept_by_heroes), std::end(puzzle_levels_kept_by_heroes),
                          level_name) != std::end(puzzle_levels_kept_by_heroes) &&
                (heroes_any_charged() || heroes_chip_in_flight());
            // Completed tasks, an active sign or medusa, or the heroes of the listed levels cancel
            // the sequence before the message appears.
            if (tasks_all_complete() || kept_by_heroes || sign_running || sign_starting || medusa_running) {
                no_moves_state = 0;
                return;
            }
        }
        no_moves_state = 2;
        no_moves_elapsed_ms = 0;
        node_instance_create(top_layer, "nt_g_int_no_moves", "", false, false, 0, 0, 0, 0);
        vorn_engine::PlaySoundByName("g_no_moves", vorn_engine::kDefaultFade);
    } else if (no_moves_state == 2) {
        no_moves_elapsed_ms += dt;
        if (no_moves_elapsed_ms < g_interface_int("nomoves_pause_2")) return;
        if (!puzzle_mode()) {
            field_redeal();
            return;
        }
        // Reset before the call, so that the next frame does not end the puzzle a second time.
        no_moves_state = 0;
        no_moves_elapsed_ms = 0;
        puzzle_no_moves();
    }
}

namespace {

struct board_tip {
    int task;
    const char* time_key;
    const char* count_key;
    const char* node;
    // Pointer to the tip's own timer in game_field, which lets one loop serve all the tips.
    int game_field::*elapsed;
    // Chest and stone tips wait for the last few to collect.
    bool needs_few_left;
};

const board_tip board_tips[] = {
    {task_monolith, "tip_monolith_time", "tip_monolith_num", "pokaz_monolit", &game_field::tip_monolith_elapsed_ms, false},
    {task_chest, "tip_chest_time", "tip_chest_num", "pokaz_sunduk", &game_field::tip_chest_elapsed_ms, true},
    {task_stone, "tip_stone_time", "tip_stone_num", "pokaz_kamen", &game_field::tip_stone_elapsed_ms, true},
};

bool tip_cell(const board_tip& tip, const field_cell& c, const field_element& e) {
    if (!c.exists) return false;
    // Monoliths are judged by the cell alone, because they stand without an element.
    if (tip.task == task_monolith) return c.monolith_level >= 0;
    const int kind = tip.task == task_chest ? kind_chest : kind_stone;
    return c.holds_element && e.present && e.kind == kind;
}

}  // namespace

// Each tip has its own timer, which advances only while its task is open and the board is idle.
// When it runs out, the matching cells are pointed out if they are few enough.
void game_field::field_board_tips() {
    const int dt = vorn_engine::GetTimerDeltaMs();
    for (const board_tip& tip : board_tips) {
        if (!tasks_has_open(tip.task, 0)) continue;
        int& elapsed = this->*tip.elapsed;
        if (tip.needs_few_left) {
            const int left = tasks_remaining(tip.task, 0);
            // With 0 or 7 left the timer starts over; with 1 to 6 it keeps counting.
            if (left < tip_remaining_min || left > tip_remaining_max) {
                elapsed = 0;
                continue;
            }
        }
        elapsed += dt;
        if (elapsed < g_interface_int(tip.time_key)) continue;
        // Restarted before the count is checked, so a tip refused for too many cells waits a full
        // period again.
        elapsed = 0;
        int count = 0;
        for (int i = 0; i < field_places; ++i) count += tip_cell(tip, cells[i], elements[i]);
        if (count > g_interface_int(tip.count_key)) continue;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col)
                if (tip_cell(tip, cell(col, r), element(col, r)))
                    node_instance_create_at_ex(effect_layer, tip.node, tip.node, static_cast<float>(cell(col, r).x),
                                               static_cast<float>(cell(col, r).y));
    }
}

// The request is used up even when something is moving, so it is not repeated later by itself.
void game_field::field_reposition() {
    if (!reposition_pending) return;
    reposition_pending = 0;
    if (field_any_moving()) return;
    for (int i = 0; i < field_places; ++i) {
        const field_cell& c = cells[i];
        field_element& e = elements[i];
        if (!c.exists || !c.holds_element || !e.present || e.reposition_skip) continue;
        // The overlay's node may be stale when has_overlay is off, so it is taken only with the
        // flag set.
        for (const vorn_engine::NodePtr* node : {&e.node, e.has_overlay ? &e.overlay_node : nullptr})
            if (node && *node) {
                (*node)->StartFx("nofx");
                place_node(*node, c.x, c.y);
            }
    }
}

// Tile tips and blinking run whether or not the board is idle; tips, repositioning and statistics
// need an idle board, and the last two also need the no-moves sequence to be off.
void game_field::field_idle_work() {
    if (level_view_mode() || trigger_actions_pending || !board_ready) return;
    const int dt = vorn_engine::GetTimerDeltaMs();
    tip_tile_elapsed_ms += dt;
    if (tip_tile_elapsed_ms >= tip_tile_pause_ms) {
        field_tip_tiles_update();
        tip_tile_elapsed_ms = 0;
    }
    blink_elapsed_ms += dt;
    if (blink_elapsed_ms >= blink_pause_ms) {
        field_idle_blink_random();
        blink_elapsed_ms = 0;
        // The next blink waits a new random time between the two configured limits.
        blink_pause_ms =
            random_range(g_interface_int("effect_chip_flash_time", 1), g_interface_int("effect_chip_flash_time", 2));
    }
    if (!board_idle) return;
    field_board_tips();
    if (no_moves_state != 0) return;
    field_reposition();
    level_stats_activate();
}

// Runs one frame of the board. Waves come first and hold everything but signs and chest prizes;
// otherwise the turn machine runs, then the activities that may be blocking it, then the idle
// work, which depends on what the earlier steps left in board_idle.
void game_field::field_update() {
    const int dt = vorn_engine::GetTimerDeltaMs();
    // 1. Waves; while one runs the turn stands still.
    if (appear_wave_active) {
        wave_clock_ms += dt;
        field_appear_update();
    }
    if (failed_wave_active) {
        wave_clock_ms += dt;
        field_failed_wave_update();
    }
    // Tested again after the updates, so a wave that has just ended lets the turn run in this same
    // frame.
    if (appear_wave_active || failed_wave_active) {
        for (field_cell& c : cells) {
            c.wave_flag = 0;
            c.wave_countdown = 20;
        }
    } else {
        // Idle is assumed anew each frame, and any step that finds work lowers it before
        // field_idle_work reads it.
        board_idle = 1;
        // Placed before the blocked test, so destruction by hero fire goes on while the turn
        // itself is blocked.
        if (fire_active && move_phase == 0) field_destruction();
        // Chest payout waits until no cell is selected and nothing moves.
        if (chest_payout_pending && !field_any_selected() && !field_any_moving()) {
            if (chest_coins_pending > 0) {
                field_highlights_clear();
                field_coin_fly(0, 0, chest_coins_pending);
                chest_coins_pending = 0;
            }
            chest_payout_pending = 0;
        }
        if (field_blocked()) {
            board_idle = 0;
        } else {
            int busy = 0;
            field_settle_pass(busy);
            // Trigger actions ask for this check, because they can change what lies below an
            // element that is already at rest and would not arrive again.
            if (board_settled && arrival_check_pending) {
                for (int r = 0; r < field_rows; ++r)
                    for (int col = 0; col < field_columns; ++col)
                        if (cell(col, r).exists && element(col, r).present && !element(col, r).moving)
                            field_bottom_arrival(col, r);
                arrival_check_pending = 0;
            }
            field_refall(busy);
            // The phases are tested from 2 down to 0, so a phase set by one step is not picked up
            // by the next in the same frame. A fall begun here gets its end of turn on a later
            // frame.
            if (move_phase == 2) field_end_of_turn();
            if (move_phase == 1) field_fall();
            if (move_phase == 0) field_destruction();
        }
        field_follow_update();
        if (fall_sound_recent) {
            fall_sound_elapsed_ms += dt;
            if (fall_sound_elapsed_ms >= fall_sound_gap_ms) fall_sound_recent = 0;
        }
        if (channel_release_pending) {
            board_idle = 0;
            field_channels_release();
        }
        if (fire_active) field_hero_fire_update();
        // The destroyer waits until trigger actions are done and no fall is under way.
        if (blast_hits_state == 2 && !trigger_actions_pending && move_phase <= 0) field_destroyer_hits();
        // Runs even when the turn is blocked, because these steps clear several of the flags that
        // block it.
        field_pending_steps();
        if (monolith_recount_pending) field_monolith_recount();
        field_chip_flash();
        field_blackchip_tries();
        field_no_moves();
        field_idle_work();
    }
    // Signs and chest prizes advance during waves as well, so they stand outside the branch.
    field_sign_update();
    if (chest_prizes_active) field_chest_prizes_update();
}
