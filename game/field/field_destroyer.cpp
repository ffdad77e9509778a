// The destroyer's strikes, whose target steps h03_per's arrows share: each marked target
// trembles after its first pause, a projectile flies to it after the second (the destroyer's
// from its cell), and on landing the cells above tremble and the target's tile, item and
// element or lock take the blow. When no target is left the fall waits for the closing pause.
#include "field_aim.h"
#include "field_strike.h"
#include "game_field.h"
#include "level_services.h"

#include "vorn_sound.h"
#include "vorn_timer.h"

namespace {

int destroyer_launch(game_field& f, int column, int row) {
    const field_cell& c = f.cell(column, row);
    vorn_engine::PlaySoundByName("g_h03_fire_fire", vorn_engine::kDefaultFade);
    return node_instance_create_at_ex2(panel_instances, "g_h07_fire_fire", "g_h02_fire_fire", field_centre(f.destroyer_x),
                                       field_centre(f.destroyer_y), field_centre(c.x), field_centre(c.y));
}

// The destroyer's blow: the kind 3 hero's without the fall marks of the shaken chips.
strike_variant destroyer_strike() {
    strike_variant v;
    v.rest_after_lock = true;
    return v;
}

const aimed_shot destroyer_shot{destroyer_launch, "g_h07_fire_expl", true, destroyer_strike()};

void strikes_closing(game_field& f, int dt) {
    f.fire_timer_ms += dt;
    if (f.fire_timer_ms < f.fire_lasttimeout_ms) return;
    aimed_targets_rest(f);
    f.blast_hits_state = 0;
    f.flash_suspended = 0;
    // A magnet still pulling starts the fall itself when its last chip arrives.
    if (!f.fly_away_pending) f.move_phase = 1;
}

}  // namespace

void game_field::field_destroyer_hits() {
    const int dt = vorn_engine::GetTimerDeltaMs();
    if (fire_stage == 0) {
        if (aimed_targets_step(*this, dt, destroyer_shot) == 0) fire_stage = 1;
    }
    if (fire_stage == 1) strikes_closing(*this, dt);
}

int aimed_targets_step(game_field& f, int dt, const aimed_shot& shot) {
    int busy = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col)
            if (f.cell(col, r).exists && f.element(col, r).attracted) busy += aimed_target_step(f, col, r, dt, shot);
    return busy;
}

bool aimed_target_step(game_field& f, int column, int row, int dt, const aimed_shot& shot) {
    const int i = field_index(column, row);
    field_cell& c = f.cells[i];
    field_element& e = f.elements[i];
    // The mark stays with the cell: once its element is gone (pulled, blown away) the mark goes
    // too, unshot, so it can strike nothing that falls in later.
    if (!c.holds_element || !e.present) {
        e.attracted = 0;
        e.hero_step = 0;
        e.hero_timer_ms = 0;
        return false;
    }
    if (e.hero_step == 0) {
        e.hero_timer_ms += dt;
        if (e.hero_timer_ms < e.hero_pause1_ms) return true;
        e.hero_timer_ms = 0;
        e.hero_step = 1;
        field_element_effect(e, "Droj_ot_Geroya");
    }
    if (e.hero_step == 1) {
        e.hero_timer_ms += dt;
        if (e.hero_timer_ms < e.hero_pause2_ms) return true;
        e.hero_step = 2;
        f.fire_cell_flight_id[i] = shot.launch(f, column, row);
    }
    if (!node_instance_gone(panel_instances, f.fire_cell_flight_id[i])) return true;
    node_instance_create_at_ex(panel_instances, shot.impact, "", field_centre(c.x), field_centre(c.y));
    e.hero_timer_ms = 0;
    e.hero_step = 0;
    e.attracted = 0;
    vorn_engine::PlaySoundByName("g_h03_fire_expl", vorn_engine::kDefaultFade);
    field_strike_cell(f, column, row, shot.strike);
    return shot.busy_on_landing;
}

void aimed_targets_rest(game_field& f) {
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
}
