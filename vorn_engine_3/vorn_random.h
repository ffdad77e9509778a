// The engine's pseudo-random generator, shared by the whole program, and numeric helpers.
#pragma once

#include <cstdint>

namespace vorn_engine {

// 0 takes the system's millisecond clock. Before any call the seed is 0.
void SeedRandom(uint32_t seed);
// In [a, b], both ends included. Every call advances the one seed, except one with b < a,
// which answers a.
int RandomInt(int a, int b);
float RandomFloat(float a, float b);

// Halves round upward (-2.5 gives -2).
float RoundFloat(float x);
int RoundToInt(float x);
constexpr float kPi = 3.14159265358979f;
float DegToRad(float x);
float RadToDeg(float x);
float Lerp(float a, float b, float t);

}  // namespace vorn_engine
