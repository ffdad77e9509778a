#include "tick_30hz.h"

namespace {
constexpr int tick_ms = 33;
}

tick_30hz_state tick_30hz;

void tick_30hz_reset() { tick_30hz = tick_30hz_state(); }

void tick_30hz_update(int delta_ms) {
    tick_30hz.accumulator_ms += delta_ms;
    // One tick per frame at most; the backlog is worked off on the following frames.
    tick_30hz.ticked = tick_30hz.accumulator_ms >= tick_ms;
    if (tick_30hz.ticked) tick_30hz.accumulator_ms -= tick_ms;
}
