// The aimed powers after the player's click: h02_the's one explosion strikes its pattern after
// each target's second pause; boreas sends an eagle to every aimed chip, which takes it.
#include "field_hero_power.h"
#include "field_strike.h"
#include "level_services.h"
#include "random_range.h"

#include "vorn_sound.h"

#include <boost/format.hpp>

namespace {

const int pattern_sizes[] = {1, 4, 7};

const projectile_look eagle = {"g_hero_boreas_fire_fly", "g_hero_boreas_fire_fly", 0, 0, 0, 15, 30, 50, nullptr, true};

strike_variant pattern_strike() {
    strike_variant v;
    v.shake_marks_fall = true;
    v.collects_coin = true;
    return v;
}

strike_variant boreas_strike() {
    strike_variant v;
    v.shake_marks_fall = true;
    v.hits_tile = false;
    v.offers_chip = false;
    return v;
}

// A strike target still waiting: true while it counts as busy after this frame.
bool pattern_step(game_field& f, int column, int row, int dt) {
    field_element& e = f.element(column, row);
    if (e.hero_step == 0) {
        if (!node_instance_gone(panel_instances, f.fire_strike_id) && !f.fire_strike_expl_started) return true;
        e.hero_timer_ms = 0;
        e.hero_step = 1;
        if (!f.fire_strike_expl_started) {
            // One explosion serves the whole pattern.
            node_instance_create_at_ex(f.top_layer, by_level("g_h02_fire_expl_%1%", f.fire_level), "g_h02_fire_expl",
                                       f.fire_strike_x, f.fire_strike_y);
            f.fire_strike_expl_started = 1;
            if (f.fire_level >= 1 && f.fire_level <= 3)
                vorn_engine::PlaySoundByName(by_level("g_h02_fire_expl_%1%", f.fire_level), vorn_engine::kDefaultFade);
        }
    }
    e.hero_timer_ms += dt;
    if (e.hero_timer_ms < e.hero_pause2_ms) return true;
    e.hero_timer_ms = 0;
    e.hero_step = 0;
    e.attracted = 0;
    field_strike_cell(f, column, row, pattern_strike());
    return false;
}

bool eagle_step(game_field& f, int column, int row, int dt) {
    if (projectile_target_step(f, column, row, dt, eagle, false)) return true;
    const field_cell& c = f.cell(column, row);
    node_instance_create_at_ex(panel_instances, "g_hero_boreas_fire_expl", "", field_centre(c.x), field_centre(c.y));
    field_strike_cell(f, column, row, boreas_strike());
    return false;
}

// Scan order over the struck targets of the kinds the power accepts; the busy count.
template <typename Accepts, typename Step>
int targets_scan(game_field& f, Accepts accepts, Step step, int dt) {
    int busy = 0;
    for (int r = 0; r < field_rows; ++r)
        for (int col = 0; col < field_columns; ++col) {
            const field_cell& c = f.cell(col, r);
            const field_element& e = f.element(col, r);
            if (c.exists && c.holds_element && e.hero_target && accepts(e.kind)) busy += step(f, col, r, dt);
        }
    return busy;
}

}  // namespace

void hero_pattern_start(game_field& f, const vorn_engine::StackValue& entry) {
    f.fire_count = f.fire_level >= 1 && f.fire_level <= 3 ? pattern_sizes[f.fire_level - 1] : pattern_sizes[0];
    f.fire_pause_ms = hero_power_int(entry, "fire_pause");
}

void hero_pattern_update(game_field& f, int dt) {
    if (f.fire_stage == 1 && targets_scan(f, pattern_kind, pattern_step, dt) == 0) {
        f.fire_stage = 2;
        // A struck bonus has handed the fall to the board's own turn.
        if (f.move_phase == 0) {
            hero_marks_clean_up(f);
            f.fire_stage = 0;
            hero_fire_end(f);
            return;
        }
    }
    if (f.fire_stage == 2) hero_fire_closing(f, dt);
}

void hero_boreas_start(game_field& f, const vorn_engine::StackValue& entry) {
    f.hero_target_mode = 1;
    f.fire_count = hero_power_int(entry, "fire_num", f.fire_level);
    f.fire_range_lo = hero_power_int(entry, "fire_timeout", 1);
    f.fire_range_hi = hero_power_int(entry, "fire_timeout", 2);
}

void hero_boreas_update(game_field& f, int dt) {
    if (f.fire_stage == 1 && targets_scan(f, field_plain_kind, eagle_step, dt) == 0) f.fire_stage = 2;
    if (f.fire_stage == 2) hero_fire_closing(f, dt);
}
