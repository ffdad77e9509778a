/*
 * Produces and shapes samples one at a time: sources give a value, filters smooth it, envelopes
 * scale it, and Normalize works on the whole buffer at the end. Oscillator, Noise and the filters
 * carry state from call to call, so one object serves one voice.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

double WaveAt(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Square:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}

double Oscillator::Next(double frequency, int rate) {
    const double v = WaveAt(wave_, phase_);
    phase_ += frequency / rate;
    // Keeping the phase within 0 to 1 stops precision fading in long sounds.
    phase_ -= std::floor(phase_);
    return v;
}

double Noise::Next() {
    // Unsigned overflow supplies the modulus of 2^32.
    state_ = state_ * 1664525u + 1013904223u;
    // The high bits of an LCG are the well-mixed ones.
    return double(state_ >> 8) / double(1u << 23) - 1.0;
}

double LowPass::Next(double in, double cutoff, int rate) {
    const double a = 1 - std::exp(-2 * kPi * cutoff / rate);
    y_ += a * (in - y_);
    return y_;
}

double BandPass::Next(double in, double centre, double q, int rate) {
    // The cap holds f at 1 or less, 7350 Hz at 44100, because this filter becomes unstable at high
    // centres.
    const double f = 2 * std::sin(kPi * std::min(centre, rate / 6.0) / rate);
    low_ += f * band_;
    // Uses the low_ just updated; reordering these steps changes the filter.
    const double high = in - low_ - band_ / q;
    band_ += f * high;
    return band_;
}

double Decay(double t, double tau) { return std::exp(-t / tau); }

double AttackRelease(double t, double attack, double release, double length) {
    if (t < 0 || t >= length) return 0;
    if (t < attack) return t / attack;
    if (t > length - release) return (length - t) / release;
    return 1;
}

int SampleCount(double seconds, int rate) { return int(std::lround(seconds * rate)); }

void Normalize(Signal& s, double peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    // An empty or silent signal has no peak to divide by.
    if (m <= 0) return;
    for (float& v : s) v = float(v * peak / m);
}

}  // namespace contentgen
