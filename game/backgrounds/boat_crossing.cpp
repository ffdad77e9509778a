/*
 * Alternates full and empty boats by cloning the scene's templates, with state kept in one global
 * that start, update and render share. Start launches the first boat; update then either waits for
 * the crossing to end or counts down the pause before the next launch. Start has to run before the
 * others, since it creates the boat they use.
 */
#include "boat_crossing.h"

#include "back_scenes.h"
#include "random_range.h"

boat_crossing g_back_e4_boat_crossing;

namespace {
// Slots of the templates in g_back_e4_boat: the empty boat, then the five full ones.
constexpr int kEmptyBoatSlot = 12;
constexpr int kFullBoats = 5;
}  // namespace

void g_back_e4_boat_launch() {
    boat_crossing& c = g_back_e4_boat_crossing;
    const auto& nodes = g_back_e4_boat.nodes;
    const bool full = !c.next_empty;
    const int slot = full ? kEmptyBoatSlot + 1 + random_range(0, kFullBoats) : kEmptyBoatSlot;
    c.current = nodes[slot]->Clone(true);
    c.current->StartFx("gb31_boat_move");
    const float from = static_cast<float>(full ? kCrossingLeft : kCrossingRight);
    const float to = static_cast<float>(full ? kCrossingRight : kCrossingLeft);
    if (c.current->GetFx()) c.current->GetFx()->Start(from, kCrossingY, to, kCrossingY);
    // A full boat is followed by the empty one and the reverse.
    c.next_empty = full;
    c.crossing = true;
}

void boat_crossing_start(back_scene&) {
    g_back_e4_boat_crossing.next_empty = false;
    g_back_e4_boat_launch();
}

void boat_crossing_update(back_scene&) {
    boat_crossing& c = g_back_e4_boat_crossing;
    if (c.crossing) {
        // A boat without an effect counts as arrived, so the cycle cannot stall on it.
        if (!c.current->GetFx() || c.current->GetFx()->IsFinished()) {
            c.crossing = false;
            countdown_timer_start_random(c.pause, kCrossingPauseLow, kCrossingPauseHigh);
        }
    } else if (countdown_timer_update(c.pause)) {
        g_back_e4_boat_launch();
    }
}

void boat_crossing_render(back_scene&) {
    if (g_back_e4_boat_crossing.current) vorn_engine::UpdateAndRenderNode(g_back_e4_boat_crossing.current);
}
