// ProTracker MOD files: 31 samples, 4 channels, "M.K." signature.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen::mod {

constexpr int kRows = 64;
constexpr int kChannels = 4;
constexpr int kMaxSamples = 31;
// Playback rate of a sample at C-2 (period 428) on a PAL Amiga.
constexpr int kC2Rate = 8287;

struct Sample {
    std::string name;
    std::vector<int8_t> data;  // even length, at most 131070 bytes
    int volume = 64;           // 0..64
    int loop_start = 0;        // bytes, even
    int loop_length = 0;       // bytes, even; 0 means no loop
};

struct Cell {
    int period = 0;  // 0: no note
    int sample = 0;  // 1-based, 0: none
    int effect = 0;
    int param = 0;
};

using Row = std::array<Cell, kChannels>;
using Pattern = std::array<Row, kRows>;

struct Module {
    std::string title;
    std::vector<Sample> samples;
    std::vector<Pattern> patterns;
    std::vector<int> order;  // pattern numbers, 1..128 entries
    int restart = 0;         // order position the song loops back to
};

// Amiga period of a note named like "C-1", "F#2" or "B-3" (octaves 1..3).
int Period(const std::string& note);

// Throws std::invalid_argument when the module breaks the format's limits.
std::vector<uint8_t> Encode(const Module& module);

}  // namespace contentgen::mod
