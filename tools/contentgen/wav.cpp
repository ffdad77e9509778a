/*
 * Builds a complete WAV file in memory: a header of 44 bytes, then the samples as 16-bit numbers.
 * The sizes are worked out first, since the header states them before the data.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Copies four characters without the closing zero.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> EncodeWav(const Signal& samples, int rate) {
    constexpr int kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
    const uint32_t data_size = uint32_t(samples.size() * kBlock);
    std::vector<uint8_t> out;
    out.reserve(44 + data_size);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    PutLe(out, 36 + data_size, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, kChannels, 2);
    PutLe(out, uint32_t(rate), 4);
    PutLe(out, uint32_t(rate * kBlock), 4);
    PutLe(out, kBlock, 2);
    PutLe(out, kBits, 2);
    PutTag(out, "data");
    PutLe(out, data_size, 4);
    for (float s : samples) {
        // The scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767.
        const long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0);
        PutLe(out, uint32_t(int16_t(v)), 2);
    }
    return out;
}

}  // namespace contentgen
