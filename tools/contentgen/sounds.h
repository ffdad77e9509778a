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
// A long chain: levels 1 to 3, each a longer and brighter run of rising notes.
Signal Combo(int level);
// A task slot is done: a bright four-note run.
Signal TaskComplete();
// A monster's growl: a low buzzing roar, lower and longer for higher indices (0 to 6).
Signal Growl(int index);
// The level time runs low: two short high beeps, an alarm that repeats.
Signal TimerWarning();
// A puzzle turn is spent: a soft falling drop.
Signal PuzzleTurn();
// A lightning ray: a crackling electric zap.
Signal Lightning();
// A bomb's blast: a thump and a rumble; the mega bomb's is deeper and longer.
Signal Blast(bool mega);
// A rising run of bell notes from a base frequency: a star appears, a statue is restored.
Signal Sparkle(int notes, double base);
// Three brass-like chords, the last held: a trophy or the temple is complete.
Signal Fanfare();
// Stone grinding and settling for the given time.
Signal Rumble(double seconds);
// Loops seamlessly: every component repeats a whole number of times.
Signal Ambience();
// A murmured line of speech: syllables on a band-passed buzz, pitched by the speaker.
Signal Voice(int speaker, int line);

}  // namespace contentgen::sounds
