// The profile's total play time, counted every frame whatever screen is open.
#pragma once

#include "vorn_timer.h"

// Adds the frame time in whole milliseconds to the play-time statistic.
void play_time_add_frame(int delta_ms = vorn_engine::GetTimerDeltaMs());
