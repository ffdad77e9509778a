// Signs and the medusa's sword in 20 slots: a sign rises from its chip, then every trigger
// cell of its number explodes and is cleared with an award; the sword flies to its target
// cell, clears it and reports the medusa task. The last slot to finish lets the board fall.
#include "game_field.h"
#include "level_services.h"
#include "task_kinds.h"

#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {

const int sign_rise_ms = 100;
const int sign_explode_ms = 1700;
const int sword_flight_ms = 900;
// The target cell is cleared when this ends, after 900 + 1100 = 2000 ms of timer since the start;
// the second sound falls in between, 700 ms after the strike begins.
const int sword_strike_ms = 1100;
const int sword_second_sound_ms = 700;


std::string sign_node(const char* pattern, int sign) { return (boost::format(pattern) % sign).str(); }

// A null result means that the slots are all in use; field_sign_start then drops the request.
sign_slot* free_slot(game_field& f) {
    for (sign_slot& slot : f.signs)
        if (!slot.active) return &slot;
    return nullptr;
}

void blocker_cleared(field_cell& c) {
    c.monolith_level = -1;
    c.trigger_cell = 0;
    c.trigger_type = -1;
}

// The explosion nodes over the flagged cells; true when there was one.
bool sign_explosions(game_field& f, const sign_slot& slot) {
    bool any = false;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            if (!slot.cells[field_index(col, r)]) continue;
            node_instance_create_at_ex(f.top_layer, sign_node("sign_%1%_expl", slot.sign_type), "g_sign_expl",
                                       field_centre(f.cell(col, r).x), field_centre(f.cell(col, r).y));
            any = true;
        }
    return any;
}

void sword_strikes(game_field& f, sign_slot& slot) {
    const field_cell& target = f.cell(slot.target_column, slot.target_row);
    node_instance_create_at_ex(f.top_layer, "g_sword_gf_dis", "g_sword_gf_end",
                               field_centre(target.x) + meduza_sword_offset.x, field_centre(target.y) + meduza_sword_offset.y);
    vorn_engine::PlaySoundByName("g_meduza_dis_end_1", vorn_engine::kDefaultFade);
    // The call captures nothing, so it does not matter if the slot has been cleared meanwhile.
    level_delayed_calls.Add([] { vorn_engine::PlaySoundByName("g_meduza_dis_end_2", vorn_engine::kDefaultFade); },
                            sword_second_sound_ms);
}

}  // namespace

// Drops running signs and swords without clearing their cells or giving awards.
void game_field::field_signs_clear() { signs.fill(sign_slot()); }

// stage stores the mode and picks the path in field_sign_update: 0 for a sign, which uses sign and
// ignores the target, 1 for the sword, which does the reverse. Another mode, a place off the grid
// or a lack of slots starts nothing.
void game_field::field_sign_start(int mode, int column, int row, int sign, int target_column, int target_row) {
    if (mode != 0 && mode != 1) return;
    sign_slot* slot = free_slot(*this);
    if (!slot || !field_on_grid(column, row)) return;
    const field_cell& from = cell(column, row);
    slot->active = 1;
    slot->step = 0;
    slot->stage = mode;
    if (mode == 0) {
        // The cells are picked once, at the start, and kept in the slot, so a cell whose trigger
        // number changes later is still cleared by this sign.
        for (int i = 0; i < field_places; ++i)
            slot->cells[i] = cells[i].exists && cells[i].trigger_cell && cells[i].trigger_type == sign;
        // This is not sign_running: unless a sword is already being updated, the rise timer is not
        // polled until the level accepts input.
        sign_starting = 1;
        slot->sign_type = sign;
        countdown_timer_start(slot->timer, sign_rise_ms);
        node_instance_create_at_ex(top_layer, sign_node("sign_%1%_dis", sign), "g_sign_dis_move_up", field_centre(from.x),
                                   field_centre(from.y));
        vorn_engine::PlaySoundByName("g_sign_dis_start", vorn_engine::kDefaultFade);
        return;
    }
    medusa_running = 1;
    slot->target_column = target_column;
    slot->target_row = target_row;
    countdown_timer_start(slot->timer, sword_flight_ms);
    node_instance_create_at_ex(top_layer, "g_sword_gf_dis", "g_sword_gf_start", field_centre(from.x), field_centre(from.y));
    vorn_engine::PlaySoundByName("g_meduza_dis_start", vorn_engine::kDefaultFade);
}

// Tells whether a cell is without a sword on its way to it, so that a second one need not be sent;
// the cell is free again once that slot is done.
bool game_field::field_sign_target_free(int column, int row) const {
    if (!medusa_running) return true;
    for (const sign_slot& slot : signs)
        if (slot.active && slot.stage == 1 && slot.target_column == column && slot.target_row == row) return false;
    return true;
}

// Takes a slot through step 0, the rise or flight, and step 1, the explosion or strike, with the
// same timer restarted in between. A slot moves on by at most one step per call.
void game_field::field_sign_update() {
    if (sign_starting && level_accepts_input()) {
        sign_starting = 0;
        sign_running = 1;
    }
    if (!sign_running && !medusa_running) return;
    bool sound_due = false;
    for (sign_slot& slot : signs) {
        if (!slot.active) continue;
        if (slot.stage == 0 && slot.step == 0) {
            if (countdown_timer_update(slot.timer)) {
                slot.step = 1;
                countdown_timer_start(slot.timer, sign_explode_ms);
                // The call stands before the ||, so the explosions are created even if sound_due
                // is already true.
                sound_due = sign_explosions(*this, slot) || sound_due;
            }
        } else if (slot.stage == 0) {
            if (countdown_timer_update(slot.timer)) {
                // A cell that another sign of the number has cleared is cleared again, with its award.
                for (int r = 0; r < field_rows; ++r)
                    for (int col = 0; col < field_columns; ++col) {
                        byte& flagged = slot.cells[field_index(col, r)];
                        if (!flagged) continue;
                        flagged = 0;
                        blocker_cleared(cell(col, r));
                        element(col, r).has_overlay = 0;
                        element(col, r).overlay_kind = -1;
                        field_signmonolith_debris(col, r);
                        field_score_at("score_megamonolith", col, r);
                    }
                slot.active = 0;
            }
        }
        if (sound_due) vorn_engine::PlaySoundByName("g_sign_dis_end", vorn_engine::kDefaultFade);
        if (slot.stage != 1) continue;
        if (slot.step == 0) {
            if (countdown_timer_update(slot.timer)) {
                slot.step = 1;
                countdown_timer_start(slot.timer, sword_strike_ms);
                sword_strikes(*this, slot);
            }
        } else if (countdown_timer_update(slot.timer)) {
            blocker_cleared(cell(slot.target_column, slot.target_row));
            field_medusa_debris(slot.target_column, slot.target_row);
            // The task is credited when the sword is done, not when it is sent.
            task_progress_event(task_meduza, 1, 0);
            slot.active = 0;
        }
    }
    // Recomputed from the slots, so a flag drops with its last slot. With two signs, one of them
    // finished, sign_running stays 1 and the board keeps waiting.
    sign_running = medusa_running = 0;
    for (const sign_slot& slot : signs)
        if (slot.active) (slot.stage == 0 ? sign_running : medusa_running) = 1;
    // With both flags at 0 the next update returns early, so the fall is released here, unless
    // coins, keys, animations or triggers are still pending.
    if (!medusa_running && !sign_running && !coins_landing_pending && !keys_doors_pending &&
        !wait_animations_pending && !trigger_actions_pending)
        field_gravity_step();
}
