// Ambient sounds of the level backgrounds: short one-shots that the background plays at
// random intervals.
#pragma once

#include "synth.h"

namespace contentgen::sounds {

Signal Gulls();    // two gull cries
Signal Surf();     // a wave rolling in and out
Signal Creak();    // a wooden hull creaking
Signal Gust();     // a gust of wind
Signal Hooves();   // a few hoof beats
Signal Crackle();  // a fire crackling

}  // namespace contentgen::sounds
