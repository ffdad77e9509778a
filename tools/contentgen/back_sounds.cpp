#include "back_sounds.h"

#include <cmath>
#include <functional>

namespace contentgen::sounds {

namespace {

Signal Shaped(double seconds, double peak, const std::function<double(double t)>& at) {
    Signal s(size_t(SampleCount(seconds)));
    for (size_t i = 0; i < s.size(); ++i) s[i] = float(at(double(i) / kSampleRate));
    Normalize(s, peak);
    return s;
}

}  // namespace

Signal Gulls() {
    Oscillator tone(Wave::Triangle);
    return Shaped(1.1, 0.5, [&](double t) {
        // Each cry glides down from a high start, the second a little lower.
        const double local = t < 0.5 ? t : t - 0.55;
        const double start = t < 0.5 ? 2400 : 2100;
        const double f = start - 1400 * local / 0.4;
        return tone.Next(f) * AttackRelease(local, 0.02, 0.2, 0.42);
    });
}

Signal Surf() {
    Noise noise(0x5A1F);
    LowPass lp;
    return Shaped(2.4, 0.55, [&](double t) {
        const double swell = std::pow(std::sin(kPi * t / 2.4), 2);
        return lp.Next(noise.Next(), 300 + 1500 * swell) * swell;
    });
}

Signal Creak() {
    Oscillator saw(Wave::Saw);
    BandPass bp;
    return Shaped(0.8, 0.5, [&](double t) {
        const double f = 90 + 40 * std::sin(2 * kPi * 1.3 * t);
        return bp.Next(saw.Next(f), 700, 4) * AttackRelease(t, 0.1, 0.3, 0.8);
    });
}

Signal Gust() {
    Noise noise(0x6057);
    BandPass bp;
    return Shaped(2.0, 0.5, [&](double t) {
        const double env = std::pow(std::sin(kPi * t / 2.0), 2);
        return bp.Next(noise.Next(), 400 + 600 * env, 1.2) * env;
    });
}

Signal Hooves() {
    Noise noise(0x400F);
    LowPass lp;
    const double beats[] = {0.0, 0.18, 0.45, 0.63};
    return Shaped(0.9, 0.6, [&](double t) {
        double v = 0;
        for (double b : beats)
            if (t >= b) v += (std::sin(2 * kPi * 140 * (t - b)) + 0.5 * lp.Next(noise.Next(), 2500)) * Decay(t - b, 0.025);
        return v;
    });
}

Signal Crackle() {
    Noise noise(0xF12E), pops(0xB0B5);
    LowPass lp;
    double hold = 0;
    return Shaped(1.5, 0.5, [&](double t) {
        // Sparse pops over a low hiss.
        if (pops.Next() > 0.9993) hold = 1;
        hold *= 0.995;
        return 0.15 * lp.Next(noise.Next(), 900) + hold * noise.Next() * AttackRelease(t, 0.05, 0.3, 1.5);
    });
}

}  // namespace contentgen::sounds
