#include "vorn_random.h"

#include "platform.h"

#include <cmath>

namespace vorn_engine {

namespace {

uint32_t seed = 0;

uint32_t Step() {
    seed = seed * 214013u + 2531011u;
    return seed;
}

}  // namespace

void SeedRandom(uint32_t s) { seed = s != 0 ? s : platform::GetSystem().Milliseconds(); }

int RandomInt(int a, int b) {
    // An empty range has no number to draw; the seed stays where it was.
    if (b < a) return a;
    const uint32_t s = Step();
    const uint32_t r = s ^ (s >> 15);
    // Unsigned throughout, so even the widest range cannot overflow.
    const uint32_t range = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
    const uint32_t offset = range == 0 ? r : r % range;
    return static_cast<int>(static_cast<uint32_t>(a) + offset);
}

float RandomFloat(float a, float b) {
    const uint32_t h = Step() >> 16;
    return a + (b - a) * static_cast<float>(h) * (1.0f / 65535.0f);
}

float RoundFloat(float x) { return std::floor(x + 0.5f); }

int RoundToInt(float x) { return static_cast<int>(std::floor(x + 0.5f)); }

float DegToRad(float x) { return x * 0.017453292f; }

float RadToDeg(float x) { return x * 57.295776f; }

float Lerp(float a, float b, float t) { return (1.0f - t) * a + t * b; }

}  // namespace vorn_engine
