/*
 * Converts platform timer readings for callers, giving zero while there is no timer.
 */
#include "vorn_timer.h"

#include "vorn_context.h"

namespace vorn_engine {

float GetTimerDelta() {
    platform::Timer* timer = GetTimer();
    return timer ? timer->Timer_GetDelta() : 0.0f;
}

// A 0.0167 s frame gives 16; the dropped fraction is not carried into the next call.
int GetTimerDeltaMs() { return static_cast<int>(GetTimerDelta() * 1000.0f); }

int GetTimerTimeMs() {
    platform::Timer* timer = GetTimer();
    return timer ? static_cast<int>(timer->Timer_GetTime() * 1000.0f) : 0;
}

}  // namespace vorn_engine
