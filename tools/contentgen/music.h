// The game's tracker tune.
#pragma once

#include "tracker.h"

namespace contentgen {

// A short looping four-channel tune: lead, bass, noise drums and kick.
mod::Module ThemeModule();
// The level tunes: the theme's patterns in another order, faster.
mod::Module LevelModule();
mod::Module BattleModule();
// The picture mini-games' calm tune: the bridge first, slower.
mod::Module MinigameModule();
// The intro comic's two tunes (1 a slow opening, 2 the heroes' lively one) and 3 the tune of
// a hero's presentation.
mod::Module ComicsModule(int part);

}  // namespace contentgen
