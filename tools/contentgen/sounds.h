// Sound recipes: each returns a finished mono signal at kSampleRate.
#pragma once

#include "synth.h"

namespace contentgen::sounds {

Signal Click();
Signal Hover();
Signal Whoosh();
Signal Chime();
Signal ErrorBuzz();
// The main menu's panels sliding in (a rising sweep) or out (a falling one).
Signal MenuSlide(bool in);
// The loading bar is full: a rising three-note arpeggio.
Signal LoadingDone();
// Loops seamlessly: every component repeats a whole number of times.
Signal Ambience();

}  // namespace contentgen::sounds
