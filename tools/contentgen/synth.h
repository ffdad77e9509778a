// A tiny deterministic synthesiser: oscillators, envelopes, seeded noise and
// filters producing mono float signals in -1..1.
#pragma once

#include <cstdint>
#include <vector>

namespace contentgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

// Value of a wave at a phase given in cycles (only the fraction counts).
double WaveAt(Wave wave, double phase);

// Phase accumulator, so sweeping frequencies stay continuous.
class Oscillator {
public:
    explicit Oscillator(Wave wave) : wave_(wave) {}
    double Next(double frequency, int rate = kSampleRate);

private:
    Wave wave_;
    double phase_ = 0;
};

// Linear congruential generator with a fixed seed: the same noise every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double Next();  // -1..1

private:
    uint32_t state_;
};

// One-pole low-pass; cutoff in Hz may change per sample.
class LowPass {
public:
    double Next(double in, double cutoff, int rate = kSampleRate);

private:
    double y_ = 0;
};

// Chamberlin state-variable filter, band-pass output.
class BandPass {
public:
    double Next(double in, double centre, double q, int rate = kSampleRate);

private:
    double low_ = 0, band_ = 0;
};

// Exponential decay with time constant tau seconds.
double Decay(double t, double tau);
// Linear attack from 0, flat, linear release to 0 at length.
double AttackRelease(double t, double attack, double release, double length);

int SampleCount(double seconds, int rate = kSampleRate);
// Scales the signal so its largest magnitude is peak.
void Normalize(Signal& s, double peak);

}  // namespace contentgen
