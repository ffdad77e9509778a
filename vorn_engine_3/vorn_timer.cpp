#include "vorn_timer.h"

#include "vorn_core.h"

namespace vorn_engine {

float GetTimerDelta() {
    platform::Hge* hge = GetHge();
    return hge ? hge->Timer_GetDelta() : 0.0f;
}

int GetTimerDeltaMs() { return static_cast<int>(GetTimerDelta() * 1000.0f); }

int GetTimerTimeMs() {
    platform::Hge* hge = GetHge();
    return hge ? static_cast<int>(hge->Timer_GetTime() * 1000.0f) : 0;
}

}  // namespace vorn_engine
