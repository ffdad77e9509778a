// Sound recipes: each returns a finished mono signal at kSampleRate.
#pragma once

#include "synth.h"

namespace contentgen::sounds {

Signal Click();
Signal Hover();
Signal Whoosh();
Signal Chime();
Signal ErrorBuzz();
// Loops seamlessly: every component repeats a whole number of times.
Signal Ambience();

}  // namespace contentgen::sounds
