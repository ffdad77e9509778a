// The game's tracker tune.
#pragma once

#include "tracker.h"

namespace contentgen {

// A short looping four-channel tune: lead, bass, noise drums and kick.
mod::Module ThemeModule();

}  // namespace contentgen
