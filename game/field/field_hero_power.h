// Steps the hero powers share on the board: their kind codes, the hero table's values, the
// falling projectiles and the common closing wait. Only the power files use it.
#pragma once

#include "game_field.h"

#include "vorn_lua.h"

#include <string>

enum fire_kind_code : int {
    fire_swap = 1,
    fire_pattern = 2,
    fire_arrows = 3,
    fire_stones = 4,
    fire_blocked = 5,
    fire_boreas = 6,
    fire_coins = 7,
    fire_bombs = 8,
};

// What h02_the strikes: plain chips, time, points, lightning bonuses, bombs and coins.
bool pattern_kind(int kind);
// A name pattern's "%1%" filled with the power level.
std::string by_level(const char* pattern, int level);

// A whole number of the hero's g_heroes entry: the key's value, or entry `index` (from 1) of
// its list; 0 when missing.
int hero_power_int(const vorn_engine::StackValue& entry, const char* key, int index = 0);

// How a kind's projectile falls: from above the screen on a line at `angle` (radians) through
// the target, starting at height `start_y`, x = target x - (target y + lift) * tan(angle). A
// held projectile waits r * hold_unit_ms at its start, r = random_range(hold_lo, hold_hi),
// and its queued sound waits as long.
struct projectile_look {
    const char* node;
    const char* animation;
    double angle;
    float lift;
    float start_y;
    int hold_lo, hold_hi, hold_unit_ms;
    const char* sound;
    // The projectile starts and ends at the target (boreas' eagles).
    bool in_place = false;
    // The sound waits this much longer (h03_per's arrow is heard as it lands).
    int sound_delay_ms = 0;
};

// The projectile's start point for a target at (x, y).
void projectile_start(const projectile_look& look, float x, float y, float& x0, float& y0);
// Into panel_instances, its sound played or queued: the instance id.
int projectile_launch(const projectile_look& look, const std::string& node, float x, float y);

// A target's first pause (hero_pause1_ms), then its projectile, which first gives the panel
// the target's point when `notifies`. True while the target waits; false in the frame the
// projectile is gone, its steps reset and `attracted` cleared: the hit lands now.
bool projectile_target_step(game_field& f, int column, int row, int dt, const projectile_look& look, bool notifies);

// The closing stage: fire_timer_ms grows; once it reaches fire_lasttimeout_ms the struck marks
// of kinds 2, 3 and 6 are cleaned up, the board falls and the power ends.
void hero_fire_closing(game_field& f, int dt);
// Ends the power without the fall (the kind 2 strike whose bonus set move_phase 0).
void hero_fire_end(game_field& f);
// The aimed marks down: running effects stopped, every hero_target and wave_countdown reset.
void hero_marks_clean_up(game_field& f);

// The per-kind starts and frame steps.
void hero_swap_start(game_field& f, const vorn_engine::StackValue& entry);
void hero_swap_update(game_field& f, int dt);
void hero_arrows_start(game_field& f, const vorn_engine::StackValue& entry);
void hero_arrows_update(game_field& f, int dt);
void hero_pattern_start(game_field& f, const vorn_engine::StackValue& entry);
void hero_pattern_update(game_field& f, int dt);
void hero_boreas_start(game_field& f, const vorn_engine::StackValue& entry);
void hero_boreas_update(game_field& f, int dt);
void hero_blockers_start(game_field& f, const vorn_engine::StackValue& entry);
void hero_blockers_update(game_field& f, int dt);
void hero_coins_start(game_field& f, const vorn_engine::StackValue& entry);
void hero_coins_update(game_field& f, int dt);
