// The destroyer's strikes: each marked target trembles after its first pause, a fire
// projectile flies to it from the destroyer's cell after the second, and on landing the
// cells above tremble and the target's tile, item and element or lock take the blow. When no
// target is left the fall waits for the closing pause.
#include "game_field.h"
#include "level_services.h"
#include "task_kinds.h"

#include "vorn_sound.h"
#include "vorn_timer.h"

namespace {

const int overlay_feather = 0;
const int overlay_sign_first = 1, overlay_sign_last = 10;
const int overlay_trigger_first = 11, overlay_trigger_last = 13;
const int time_bonus_event = 2;
const int time_bonus_amount = 100;



void element_effect(field_element& e, const char* effect) {
    if (e.node) e.node->StartFx(effect);
    if (e.has_overlay && e.overlay_node) e.overlay_node->StartFx(effect);
}

// Doors, triggers and ports stop the tremor, as do covered and trigger cells.
bool trembles(const field_cell& c, const field_element& e) {
    return c.exists && c.holds_element && e.kind != kind_trigger && e.kind != kind_door &&
           e.kind != kind_port_closed && e.kind != kind_port_exit && c.monolith_level == -1 && c.cloud == -1 &&
           c.lock_hits <= 0 && !c.trigger_cell;
}

void tremor_above(game_field& f, int column, int row) {
    for (int r = row - 1; r >= 0; --r) {
        if (!trembles(f.cell(column, r), f.element(column, r))) return;
        element_effect(f.element(column, r), "droj_ot_vzriva");
    }
}

void item_struck(game_field& f, int column, int row) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    if (!e.has_overlay) return;
    const int item = e.overlay_kind;
    if (item == overlay_feather) {
        collect_effects(collect_phoenix, 1, field_centre(c.x), field_centre(c.y), 0, column, row);
        task_progress_event(task_phoenix, 1, 0);
    } else if (item >= overlay_sign_first && item <= overlay_sign_last) {
        f.field_sign_start(0, column, row, item, 0, 0);
        return;
    } else if (item >= overlay_trigger_first && item <= overlay_trigger_last) {
        f.field_trigger_type_charge(item);
    } else {
        return;
    }
    e.has_overlay = 0;
    e.overlay_kind = -1;
}

void element_gone(field_cell& c, field_element& e) {
    e.present = 0;
    c.holds_element = 0;
    c.fall_open = 1;
}

void element_struck(game_field& f, int column, int row) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    const float x = field_centre(c.x), y = field_centre(c.y);
    if (e.kind >= kind_lightning_first && e.kind <= kind_mega_bomb) {
        c.selected = 1;
        f.move_phase = 0;
        f.field_bonus_explode(-1, -1, 0);
        e.present = 0;
        c.holds_element = 0;
        // The explosion reports the bonus's task event itself.
    } else if (field_plain_kind(e.kind)) {
        element_gone(c, e);
        if (heroes_charge_chip(e.chip_skin, x, y))
            c.scattered = 0;
        else
            f.field_cell_collect(column, row, 0, -1);
        task_progress_event(task_chip, 1, e.chip_skin);
    } else if (e.kind == kind_coin || e.kind == kind_coin_bundle) {
        element_gone(c, e);
        task_progress_event(task_coin, 1, 0);
    } else if (e.kind == kind_time) {
        res_panel_value_event_noop(time_bonus_event, time_bonus_amount, x, y, 0);
        element_gone(c, e);
    }
}

void lock_struck(game_field& f, int column, int row) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    f.field_lock_debris(column, row);
    if (--c.lock_hits > 0) f.field_lock_node_build(column, row);
    for (const vorn_engine::NodePtr* node : {&e.node, e.has_overlay ? &e.overlay_node : nullptr})
        if (node && *node) {
            (*node)->StartFx("nofx");
            place_node(*node, c.x, c.y);
        }
}

void strike_lands(game_field& f, int column, int row) {
    field_cell& c = f.cell(column, row);
    field_element& e = f.element(column, row);
    node_instance_create_at_ex(panel_instances, "g_h07_fire_expl", "", field_centre(c.x), field_centre(c.y));
    e.hero_timer_ms = 0;
    e.hero_step = 0;
    e.attracted = 0;
    vorn_engine::PlaySoundByName("g_h03_fire_expl", vorn_engine::kDefaultFade);
    tremor_above(f, column, row);
    if (c.tile_level > 0) {
        f.field_channel_pick();
        c.bonus_hit_flags[0] = 1;
        f.field_tile_hit(column, row, 0, f.current_channel);
        c.bonus_hit_flags[0] = 0;
    }
    item_struck(f, column, row);
    if (c.lock_hits <= 0)
        element_struck(f, column, row);
    else
        lock_struck(f, column, row);
}

// Advances the target through its stages; true while it is still a target this frame.
bool target_step(game_field& f, int column, int row, int dt) {
    const int i = field_index(column, row);
    field_cell& c = f.cells[i];
    field_element& e = f.elements[i];
    bool busy = false;
    if (e.hero_step == 0) {
        busy = true;
        e.hero_timer_ms += dt;
        if (e.hero_timer_ms >= e.hero_pause1_ms) {
            e.hero_timer_ms = 0;
            e.hero_step = 1;
            element_effect(e, "Droj_ot_Geroya");
        }
    }
    if (e.hero_step == 1) {
        busy = true;
        e.hero_timer_ms += dt;
        if (e.hero_timer_ms >= e.hero_pause2_ms) {
            e.hero_step = 2;
            f.fire_cell_flight_id[i] =
                node_instance_create_at_ex2(panel_instances, "g_h07_fire_fire", "g_h02_fire_fire", field_centre(f.destroyer_x),
                                            field_centre(f.destroyer_y), field_centre(c.x), field_centre(c.y));
            vorn_engine::PlaySoundByName("g_h03_fire_fire", vorn_engine::kDefaultFade);
        }
    }
    if (e.hero_step == 2) {
        busy = true;
        if (node_instance_gone(panel_instances, f.fire_cell_flight_id[i])) strike_lands(f, column, row);
    }
    return busy;
}

void strikes_closing(game_field& f, int dt) {
    f.fire_timer_ms += dt;
    if (f.fire_timer_ms < f.fire_lasttimeout_ms) return;
    for (int i = 0; i < field_places; ++i) {
        const field_cell& c = f.cells[i];
        field_element& e = f.elements[i];
        if (!c.exists || !c.holds_element || !e.present || e.moving || e.black || e.hides_bonus || e.key_number != 0)
            continue;
        for (const vorn_engine::NodePtr* node : {&e.node, e.has_overlay ? &e.overlay_node : nullptr})
            if (node && *node) {
                (*node)->StartFx("nofx");
                place_node(*node, c.x, c.y);
            }
    }
    f.blast_hits_state = 0;
    f.flash_suspended = 0;
    f.move_phase = 1;
}

}  // namespace

void game_field::field_destroyer_hits() {
    const int dt = vorn_engine::GetTimerDeltaMs();
    if (fire_stage == 0) {
        int busy = 0;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col)
                if (cell(col, r).exists && cell(col, r).holds_element && element(col, r).attracted)
                    busy += target_step(*this, col, r, dt);
        if (busy == 0) fire_stage = 1;
    }
    if (fire_stage == 1) strikes_closing(*this, dt);
}
