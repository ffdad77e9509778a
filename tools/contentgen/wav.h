// RIFF WAVE encoding: 16-bit signed PCM, mono.
#pragma once

#include <cstdint>
#include <vector>

#include "synth.h"

namespace contentgen {

// Samples are clamped to -1..1 and rounded to 16 bits.
std::vector<uint8_t> EncodeWav(const Signal& samples, int rate = kSampleRate);

}  // namespace contentgen
