/*
 * Turns each sound request into a finished sample buffer. A recipe keeps the oscillators, noise
 * and filters it needs as locals and hands Render a lambda that captures them by reference;
 * Finished then scales the result to the recipe's own peak. Render calls the lambda once per
 * sample in rising time order, which matters because a Next call advances a phase, a random state
 * or a filter memory. Seeds are fixed and state is local to the call, so equal arguments give
 * equal signals. Ambience mixes a second layer in its own loop before finishing.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace contentgen::sounds {

namespace {

// Fills a signal of the given length from a per-sample function of time.
Signal Render(double seconds, const std::function<double(double t)>& at) {
    // The length is rounded to whole samples, so 0.09 s gives 3969. The count must not be
    // negative, since the cast to size_t would make it huge.
    Signal s(size_t(SampleCount(seconds)));
    // Time is computed from the index instead of being summed, so rounding errors don't build up:
    // i = 44100 is exactly 1 s. Call the function once per sample and in order, or the stateful
    // recipes change pitch and timbre.
    for (size_t i = 0; i < s.size(); ++i) s[i] = float(at(double(i) / kSampleRate));
    return s;
}

// Because the loudest sample is scaled to peak, the weights inside a recipe set only the balance
// between its layers, not the final level. A silent signal stays silent.
Signal Finished(Signal s, double peak) {
    Normalize(s, peak);
    return s;
}

}  // namespace

Signal Click() {
    // A fixed seed gives the same burst of noise on each run.
    Noise noise(0xC11C);
    LowPass lp;
    return Finished(Render(0.035,
                           [&](double t) {
                               // With a 4 ms time constant the tone has fallen to about 0.00016 of
                               // its start after 35 ms, so the buffer can end there without a
                               // fade.
                               const double body = std::sin(2 * kPi * 2200 * t) * Decay(t, 0.004);
                               return body + 0.6 * lp.Next(noise.Next(), 6000) * Decay(t, 0.0015);
                           }),
                    0.8);
}

Signal Hover() {
    Oscillator tone(Wave::Sine), octave(Wave::Sine);
    constexpr double kLength = 0.09;
    return Finished(Render(kLength,
                           [&](double t) {
                               // Sweeps from 700 Hz to 1100 Hz over the sound. The changing
                               // frequency goes through oscillators that accumulate phase; putting
                               // it straight into sin(2 * pi * f * t) would give a different,
                               // steeper sweep.
                               const double f = 700 + 400 * t / kLength;
                               return (tone.Next(f) + 0.3 * octave.Next(2 * f)) *
                                      AttackRelease(t, 0.005, 0.06, kLength);
                           }),
                    0.5);
}

Signal Whoosh() {
    Noise noise(0x5EED);
    BandPass bp;
    constexpr double kLength = 0.7;
    return Finished(Render(kLength,
                           [&](double t) {
                               const double x = t / kLength;
                               // The power 0.7 moves the top of the sweep forward: x = 0.37 gives
                               // about 0.5, so the centre reaches 3000 Hz near 0.26 s, while the
                               // envelope below peaks at 0.35 s. The centre starts and ends at 300
                               // Hz.
                               const double centre = 300 + 2700 * std::sin(kPi * std::pow(x, 0.7));
                               const double env = std::pow(std::sin(kPi * x), 2);
                               return bp.Next(noise.Next(), centre, 1.5) * env;
                           }),
                    0.7);
}

Signal Chime() {
    // Two bell strikes; partial ratios of a struck bar give the metallic colour.
    auto bell = [](double t, double f) {
        // Before its strike a bell must be silent; Decay grows above 1 for negative times, so
        // without this test the second bell would be loudest before it starts.
        if (t < 0) return 0.0;
        // The higher partials start weaker and die sooner, with time constants of 0.5, 0.2 and
        // 0.08 s, so the strike is bright and the tail is nearly a pure tone.
        return std::sin(2 * kPi * f * t) * Decay(t, 0.5) + 0.5 * std::sin(2 * kPi * f * 2.76 * t) * Decay(t, 0.2) +
               0.25 * std::sin(2 * kPi * f * 5.40 * t) * Decay(t, 0.08);
    };
    // The second bell is higher, a little quieter and 0.12 s late, and it rings over the first
    // because both are computed from t alone.
    return Finished(Render(1.4, [&](double t) { return bell(t, 1318.5) + 0.8 * bell(t - 0.12, 1975.5); }), 0.7);
}

// Adds overlapping notes that start 0.09 s apart, with 0.9 s left over for the tail. Zero notes
// give 0.9 s of silence, which Normalize leaves unchanged.
Signal Sparkle(int notes, double base) {
    constexpr double kStep = 0.09;
    return Finished(Render(kStep * notes + 0.9,
                           [&](double t) {
                               double v = 0;
                               for (int n = 0; n < notes; ++n) {
                                   const double u = t - n * kStep;
                                   // Notes start in order, so once one hasn't begun, none of the
                                   // later ones has either.
                                   if (u < 0) break;
                                   // The semitone count works out to 4 * n: n = 2 gives 8 + 0, and
                                   // n = 3 gives 0 + 12, which is an octave and doubles base.
                                   const double f = base * std::pow(2.0, (n * 4 % 12 + 12 * (n * 4 / 12)) / 12.0);
                                   v += (std::sin(2 * kPi * f * u) + 0.3 * std::sin(2 * kPi * f * 3 * u)) * Decay(u, 0.35);
                               }
                               return v;
                           }),
                    0.6);
}

Signal Fanfare() {
    // The three oscillators run on through all chords, so their phases don't jump when the
    // frequencies change.
    Oscillator a(Wave::Saw), b(Wave::Saw), c(Wave::Saw);
    LowPass lp;
    const double chords[3][3] = {{392.0, 493.9, 587.3}, {440.0, 554.4, 659.3}, {523.3, 659.3, 784.0}};
    return Finished(Render(1.5,
                           [&](double t) {
                               // Chords start at 0, 0.25 and 0.5 s, and the index stays at 2 from
                               // then on.
                               const int k = t < 0.25 ? 0 : t < 0.5 ? 1 : 2;
                               // The first two chords last 0.2 s of their 0.25 s slot, which
                               // leaves a 0.05 s gap. The last one closes at 1.45 s, just before
                               // the buffer ends.
                               const double start = k * 0.25, length = k == 2 ? 0.95 : 0.2;
                               const double gate = AttackRelease(t - start, 0.02, 0.15, length);
                               const double v = a.Next(chords[k][0]) + b.Next(chords[k][1]) + c.Next(chords[k][2]);
                               // The gate comes after the filter, so the filter's tail is silenced
                               // in the gaps too.
                               return lp.Next(v, 2400) * gate;
                           }),
                    0.6);
}

Signal Rumble(double seconds) {
    Noise noise(0x57A7);
    // Two filters in series cut the highs more steeply than one. They must be separate objects,
    // since each remembers its own last output.
    LowPass lp, lp2;
    return Finished(Render(seconds,
                           [&](double t) {
                               const double swell = AttackRelease(t, 0.3, 0.8, seconds - 0.8);
                               // Swings between 0 and 1 seven times a second, so the last factor
                               // below moves the loudness between 0.6 and 1.
                               const double grit = 0.5 + 0.5 * std::sin(2 * kPi * 7 * t);
                               return lp2.Next(lp.Next(noise.Next(), 260), 400) * swell * (0.6 + 0.4 * grit);
                           }),
                    0.8);
}

Signal ErrorBuzz() {
    Oscillator a(Wave::Square), b(Wave::Saw);
    LowPass lp;
    return Finished(Render(0.34,
                           [&](double t) {
                               // One pulse runs from 0 to 0.14 s and the other from 0.18 to 0.32
                               // s. AttackRelease is 0 outside its span, negative times included,
                               // so the two can be added without overlapping.
                               const double gate =
                                   AttackRelease(t, 0.005, 0.02, 0.14) + AttackRelease(t - 0.18, 0.005, 0.02, 0.14);
                               // The two pitches lie 6.5 Hz apart, and that mismatch makes the
                               // buzz beat roughly.
                               return lp.Next(a.Next(110) + 0.7 * b.Next(116.5), 1800) * gate;
                           }),
                    0.7);
}

Signal Growl(int index) {
    Oscillator a(Wave::Saw), b(Wave::Square);
    LowPass lp;
    // Index 0 gives 0.5 s at 150 Hz and index 6 gives 0.86 s at 78 Hz.
    const double length = 0.5 + 0.06 * index;
    const double base = 150 - 12 * index;
    return Finished(Render(length,
                           [&](double t) {
                               // The argument is in radians, so 40 means about 6.4 wobbles a
                               // second, each moving the pitch by up to 8 percent.
                               const double wobble = 1 + 0.08 * std::sin(t * 40);
                               const double env = AttackRelease(t, 0.04, 0.25, length);
                               return lp.Next(a.Next(base * wobble) + 0.5 * b.Next(base * 1.49), 900) * env;
                           }),
                    0.7);
}

Signal MenuSlide(bool in) {
    Noise noise(in ? 0x51DE : 0x51DF);
    BandPass bp;
    Oscillator tone(Wave::Sine);
    constexpr double kLength = 0.45;
    return Finished(Render(kLength,
                           [&](double t) {
                               // Only the sweep runs backwards when sliding out. The envelope
                               // below still uses t, so both directions have the same soft start
                               // and end.
                               const double x = in ? t / kLength : 1 - t / kLength;
                               const double env = AttackRelease(t, 0.03, 0.2, kLength);
                               return (bp.Next(noise.Next(), 400 + 2400 * x, 2) + 0.25 * tone.Next(300 + 500 * x)) * env;
                           }),
                    0.6);
}

Signal LoadingDone() {
    Oscillator tone(Wave::Triangle);
    const double notes[] = {523.25, 659.25, 783.99};
    constexpr double kStep = 0.11, kLength = 0.8;
    return Finished(Render(kLength,
                           [&](double t) {
                               // The clamp holds the last note to the end: t = 0.25 gives index 2,
                               // and t = 0.7 would give 6, past the array, without it.
                               const int n = std::min(2, int(t / kStep));
                               const double since = t - n * kStep;
                               // Measuring the decay from the note's own start strikes each note
                               // afresh. The last one decays more slowly so that it rings out.
                               return tone.Next(notes[n]) * Decay(since, n == 2 ? 0.25 : 0.08);
                           }),
                    0.6);
}

Signal Lightning() {
    Noise noise(0x2A9F);
    BandPass bp;
    Oscillator buzz(Wave::Saw);
    constexpr double kLength = 0.4;
    return Finished(Render(kLength,
                           [&](double t) {
                               // Crackles: the noise gated on and off in short bursts.
                               const double gate = std::sin(2 * kPi * 37 * t) > -0.2 ? 1.0 : 0.25;
                               // The gate drops to a quarter, not to zero, so some hiss stays
                               // between bursts. The band's centre falls from 3200 Hz to 800 Hz
                               // over the sound.
                               const double crackle = bp.Next(noise.Next(), 3200 - 2400 * t / kLength, 1.2) * gate;
                               // The buzz pitch swings between 60 and 180 Hz nine times a second.
                               return (crackle + 0.35 * buzz.Next(120 + 60 * std::sin(2 * kPi * 9 * t))) *
                                      AttackRelease(t, 0.004, 0.25, kLength);
                           }),
                    0.75);
}

Signal Blast(bool mega) {
    Noise noise(mega ? 0xB16B : 0xB0B0);
    LowPass lp;
    Oscillator thump(Wave::Sine);
    const double length = mega ? 1.3 : 0.9, base = mega ? 55 : 75;
    return Finished(Render(length,
                           [&](double t) {
                               // The cutoff starts at 1020 Hz and sinks towards 120 Hz, so the
                               // noise opens bright and darkens into a rumble.
                               const double rumble = lp.Next(noise.Next(), 900 * Decay(t, 0.15) + 120);
                               // The thump starts at 2.5 times its base, 137.5 Hz for mega and
                               // 187.5 Hz otherwise, and drops to the base with a 50 ms time
                               // constant.
                               const double body = thump.Next(base * (1 + 1.5 * Decay(t, 0.05))) * Decay(t, mega ? 0.35 : 0.2);
                               return (1.6 * rumble * Decay(t, mega ? 0.45 : 0.3) + body) * AttackRelease(t, 0.002, 0.3, length);
                           }),
                    0.9);
}

Signal Ambience() {
    constexpr double kLength = 4.0;
    // Every frequency is a multiple of 1 / kLength, so each voice ends where it began.
    const double chord[] = {110.0, 164.75, 220.0, 261.5, 329.75};
    auto pad = [&](double t) {
        double v = 0;
        for (int i = 0; i < 5; ++i) {
            // Each voice swells once per loop, a fifth of a cycle apart from its neighbour, so the
            // loudest voice keeps changing.
            const double swell = 0.6 + 0.4 * std::sin(2 * kPi * (t / kLength + i / 5.0));
            const double f = chord[i];
            // The second sine is 0.25 Hz higher and beats with the first exactly once per loop. A
            // detune that isn't a multiple of 1 / kLength would click at the seam.
            v += swell * (std::sin(2 * kPi * f * t) + 0.5 * std::sin(2 * kPi * (f + 1 / kLength) * t)) / (1 + 0.3 * i);
        }
        return v;
    };
    Signal s = Render(kLength, pad);

    // Wind: noise filtered circularly (the buffer is run through twice and the
    // second pass kept), so the filter state at the end meets the beginning.
    Noise noise(0xA4B1);
    Signal raw(s.size());
    // The noise is stored first because both passes must filter the same samples.
    for (float& v : raw) v = float(noise.Next());
    BandPass bp;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < raw.size(); ++i) {
            const double t = double(i) / kSampleRate;
            // The centre makes one full swing between 250 and 750 Hz per loop, so it also matches
            // at the seam.
            const double wind = bp.Next(raw[i], 500 + 250 * std::sin(2 * kPi * t / kLength), 0.8);
            // The first pass only warms up the filter; the second is added to the pad. The wind's
            // gain goes through two whole cycles per loop.
            if (pass == 1) s[i] += float(0.8 * wind * (0.6 + 0.4 * std::cos(2 * kPi * 2 * t / kLength)));
        }
    return Finished(std::move(s), 0.6);
}

Signal Combo(int level) {
    // One more rising note per level, each a fifth above the last, on a brighter wave.
    Oscillator tone(level >= 3 ? Wave::Saw : Wave::Square);
    LowPass lp;
    // Level 1 plays two notes and level 3 plays four.
    const int notes = level + 1;
    constexpr double kStep = 0.08;
    const double length = notes * kStep + 0.3;
    return Finished(Render(length,
                           [&](double t) {
                               const int n = std::min(notes - 1, int(t / kStep));
                               // The factor 1.122 is about a whole tone up: level 1 plays 440 and
                               // 660 Hz, while level 2 starts near 494 Hz.
                               const double f = 440.0 * std::pow(1.5, n) * (level == 1 ? 1.0 : 1.122);
                               // The cutoff rises with the level, from 3700 Hz at level 1 to 6100
                               // Hz at level 3.
                               return lp.Next(tone.Next(f), 2500 + 1200 * level) * Decay(t - n * kStep, 0.12);
                           }),
                    0.55);
}

Signal TaskComplete() {
    Oscillator a(Wave::Triangle), b(Wave::Sine);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    constexpr double kStep = 0.09;
    return Finished(Render(1.1,
                           [&](double t) {
                               // The last note starts at 0.27 s and is held by the clamp for the
                               // rest of the 1.1 s, with the longer decay.
                               const int n = std::min(3, int(t / kStep));
                               const double since = t - n * kStep;
                               return (a.Next(notes[n]) + 0.4 * b.Next(notes[n] * 2)) * Decay(since, n == 3 ? 0.4 : 0.1);
                           }),
                    0.65);
}

Signal TimerWarning() {
    Oscillator tone(Wave::Square);
    constexpr double kBeep = 0.09, kGap = 0.06;
    return Finished(Render(2 * kBeep + kGap,
                           [&](double t) {
                               // Restarts the clock for the second beep at 0.15 s, so t = 0.2
                               // counts as 0.05 s into it.
                               const double since = t < kBeep + kGap ? t : t - kBeep - kGap;
                               const double gate = since < kBeep ? AttackRelease(since, 0.005, 0.02, kBeep) : 0.0;
                               return tone.Next(t < kBeep + kGap ? 1318.5 : 1174.7) * gate;
                           }),
                    0.55);
}

Signal PuzzleTurn() {
    Oscillator drop(Wave::Sine);
    // The pitch falls in a straight line from 900 Hz to 550 Hz at the end. A longer buffer would
    // take it towards zero.
    return Finished(Render(0.25, [&](double t) { return drop.Next(900.0 - 1400.0 * t) * Decay(t, 0.07); }), 0.7);
}

Signal Voice(int speaker, int line) {
    Oscillator buzz(Wave::Saw);
    BandPass low, high;
    const double pitch = 110.0 + 45.0 * speaker;
    const int syllables = 5 + line % 4;
    const double syllable = 0.22;
    return Finished(Render(syllables * syllable + 0.2,
                           [&](double t) {
                               const int n = int(t / syllable);
                               const double local = t - n * syllable;
                               // The 0.2 s tail has n equal to syllables and must stay silent.
                               // Within a syllable the gate closes after 0.176 s, which leaves a
                               // short pause before the next.
                               const double gate = n < syllables ? AttackRelease(local, 0.03, 0.06, syllable * 0.8) : 0.0;
                               // Each syllable has its own vowel: the formants move with its number.
                               const double f1 = 400 + 250 * ((n * 3 + line) % 4), f2 = 1100 + 300 * ((n * 5 + line) % 5);
                               // The pitch drifts by up to 6 percent, and line shifts where the
                               // drift begins. Both filters take this one sample, so the
                               // oscillator must advance only once here.
                               const double in = buzz.Next(pitch * (1.0 + 0.06 * std::sin(t * 3.0 + line)));
                               return (low.Next(in, f1, 6) + 0.6 * high.Next(in, f2, 8)) * gate;
                           }),
                    0.6);
}

}  // namespace contentgen::sounds
