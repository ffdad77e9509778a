// The choice of strike targets that the destroyer and h03_per's arrows share, and the strike
// each target then receives; only the board's strike files use it.
#pragma once

#include "field_strike.h"
#include "game_field.h"

// Where the two aims differ.
struct aim_rules {
    // The second pause of a target struck directly; a neighbour takes fire_attract_pause_ms.
    int direct_pause_ms;
    // Clouded cells are passed over (the feather's phase excepted), also below a goal item.
    bool clear_sky;
};

// Marks up to fire_count targets (fire_range_lo/hi give their first pauses); the goal items,
// stones, chests and keys used to find a neighbour are unmarked again at the end.
void field_aim_targets(game_field& f, const aim_rules& rules);

// How a target is shot once its tremor has run: the projectile's instance id in
// panel_instances, and the impact node where it lands.
struct aimed_shot {
    int (*launch)(game_field& f, int column, int row);
    const char* impact;
    // The frame the target is struck still counts it busy (the destroyer's closing waits a
    // frame longer).
    bool busy_on_landing;
    strike_variant strike;
};

// One marked target: first pause, tremor, second pause, the shot, and the strike when the
// projectile is gone. True while the target is busy.
bool aimed_target_step(game_field& f, int column, int row, int dt, const aimed_shot& shot);
// Every marked target one step on; how many are still busy.
int aimed_targets_step(game_field& f, int dt, const aimed_shot& shot);
// Every element at rest that may rest ("nofx" at its cell), its tremor ended.
void aimed_targets_rest(game_field& f);
