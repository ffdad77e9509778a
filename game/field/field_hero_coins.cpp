// The coin power (h06_ody): after a random delay the coin flight drops the hero's coins onto
// free plain chips, at least five chips left as they are; then the closing wait.
#include "field_hero_power.h"
#include "level_services.h"
#include "level_tables.h"
#include "random_range.h"

namespace {

const int chips_kept = 5;

bool free_chip(const field_cell& c, const field_element& e) {
    return c.exists && c.holds_element && field_plain_kind(e.kind) && c.lock_hits == 0 && !e.black && !e.hides_bonus &&
           c.cloud == -1;
}

}  // namespace

void hero_coins_start(game_field& f, const vorn_engine::StackValue& entry) {
    f.fire_count = hero_power_int(entry, "fire_num", f.fire_level);
    int free_chips = 0;
    for (int i = 0; i < field_places; ++i) free_chips += free_chip(f.cells[i], f.elements[i]);
    // The bound may leave no coin or fewer than none; the flight then drops nothing.
    if (free_chips - f.fire_count < chips_kept) f.fire_count = free_chips - chips_kept;
    f.fire_range_lo = hero_power_int(entry, "fire_timeout", 1);
    f.fire_range_hi = hero_power_int(entry, "fire_timeout", 2);
    f.fire_coin_delay_ms = random_range(f.fire_range_lo, f.fire_range_hi);
    heroes_fire_target_notify(0, 0);
}

void hero_coins_update(game_field& f, int dt) {
    if (f.fire_stage == 0) {
        f.fire_timer_ms += dt;
        if (f.fire_timer_ms >= f.fire_coin_delay_ms) {
            f.fire_timer_ms = 0;
            const vorn_engine::StackValue heroes = game_script_table("g_heroes");
            f.field_coin_fly(0, 0, hero_power_int(heroes.IsTable() ? heroes.GetField("h06_ody") : heroes, "fire_num",
                                                  f.fire_level));
            f.fire_count = 0;
        }
        if (f.fire_count == 0) f.fire_stage = 1;
    }
    if (f.fire_stage == 1) hero_fire_closing(f, dt);
}
