// What every land keeps and does alike: one timer for the running feature animation, the
// step of a feature of several timed steps, and the completion poll of a busy feature.
#pragma once

#include "countdown_timer.h"

#include <string>

struct land_scene {
    countdown_timer land_lock_timer;
    // Outlives builds; only the next feature event sets it back to 0.
    int land_stage = 0;
};

// The head of every feature event: step 0, the timer started with 1 ms.
void land_event_head(land_scene& scene);
// A busy feature of one timed step: true (and the feature ends its busy time) when the land
// is in step 0 and the shared timer has run. Every busy feature polls once per frame, so
// features busy together complete together.
bool land_feature_poll(land_scene& scene, bool& busy);
// A land's sound, with the default fade.
void land_sound(const std::string& name);
// The same, later, through the game's delayed calls.
void land_sound_later(const std::string& name, int delay_ms);
