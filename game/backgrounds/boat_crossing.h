// The e4_boat background's crossing: one boat at a time, a full one from left to right, the
// empty one back, each crossing followed by a random pause with the boat still drawn.
#pragma once

#include "back_scene.h"
#include "countdown_timer.h"

struct boat_crossing {
    vorn_engine::NodePtr current;
    bool crossing = false;
    bool next_empty = false;
    countdown_timer pause;
};

extern boat_crossing g_back_e4_boat_crossing;

constexpr int kCrossingY = 565, kCrossingLeft = -450, kCrossingRight = 1450;
constexpr int kCrossingPauseLow = 2000, kCrossingPauseHigh = 8000;

// Starts the next crossing from the scene's templates (its slots after the scenery).
void g_back_e4_boat_launch();
// A load's start: always a full boat first.
void boat_crossing_start(back_scene& scene);
void boat_crossing_update(back_scene& scene);
void boat_crossing_render(back_scene& scene);
