// The arrows of h03_per: targets chosen for the level's open tasks as the destroyer chooses
// them (clouded cells passed over), each trembling, then marked and struck by an arrow that
// falls from above the screen, its sound a second later.
#include "field_aim.h"
#include "field_hero_power.h"
#include "level_services.h"

namespace {

const projectile_look arrow_fire = {
    "g_h03_fire_fire", "g_h03_fire_fire", 0.5236, 50, -50, 0, 0, 0, "g_h03_fire_fire", false, 1000};

int arrow_launch(game_field& f, int column, int row) {
    const field_cell& c = f.cell(column, row);
    const float x = field_centre(c.x), y = field_centre(c.y);
    node_instance_create_at_ex(panel_instances, "g_h03_fire_target", "g_h03_fire_target", x, y);
    return projectile_launch(arrow_fire, arrow_fire.node, x, y);
}

// The full strike; after a lock hit the target's tremor ends.
strike_variant arrow_strike() {
    strike_variant v;
    v.shake_marks_fall = true;
    v.rest_after_lock = true;
    return v;
}

const aimed_shot arrow_shot{arrow_launch, "g_h03_fire_expl", false, arrow_strike()};

}  // namespace

void hero_arrows_start(game_field& f, const vorn_engine::StackValue& entry) {
    f.fire_count = hero_power_int(entry, "fire_num", f.fire_level);
    f.fire_range_lo = hero_power_int(entry, "fire_timeout", 1);
    f.fire_range_hi = hero_power_int(entry, "fire_timeout", 2);
    f.fire_attract_pause_ms = hero_power_int(entry, "fire_pause");
    field_aim_targets(f, aim_rules{f.fire_attract_pause_ms, true});
}

void hero_arrows_update(game_field& f, int dt) {
    if (f.fire_stage == 0) {
        if (aimed_targets_step(f, dt, arrow_shot) == 0) f.fire_stage = 1;
    }
    if (f.fire_stage != 1) return;
    // The elements come to rest just before the common end.
    if (f.fire_timer_ms + dt >= f.fire_lasttimeout_ms) aimed_targets_rest(f);
    hero_fire_closing(f, dt);
}
