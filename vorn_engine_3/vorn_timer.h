// Frame time and time since start, in the units the program uses.
#pragma once

namespace vorn_engine {

// Frame time in seconds; drives animations, delayed calls and particles.
float GetTimerDelta();
// Frame time in whole milliseconds, truncated; the game's timers add this.
int GetTimerDeltaMs();
// Time since start in whole milliseconds, truncated.
int GetTimerTimeMs();

}  // namespace vorn_engine
