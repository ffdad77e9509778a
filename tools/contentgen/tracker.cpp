/*
 * Turns a module into the bytes of a MOD file: title, sample headers, order list, signature,
 * pattern cells and, last, the raw sample data. The limits are checked partly up front and partly
 * while the bytes are appended; a broken one throws, and the unfinished output is dropped with the
 * call. Note names are turned into periods separately, by the caller, before the cells are
 * encoded.
 */
#include "tracker.h"

#include <algorithm>
#include <stdexcept>

namespace contentgen::mod {

namespace {

// ProTracker's period table for finetune 0, octaves 1 to 3, C to B.
constexpr int kPeriods[3][12] = {
    {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453},
    {428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226},
    {214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113},
};

// Writes a field of exactly size bytes: longer text is cut, shorter text is padded with zeros, and
// text that fills the field gets no closing zero.
void PutText(std::vector<uint8_t>& out, const std::string& s, size_t size) {
    for (size_t i = 0; i < size; ++i) out.push_back(i < s.size() ? uint8_t(s[i]) : 0);
}

// High byte first, as the format wants; bits above the lowest 16 are lost.
void PutWord(std::vector<uint8_t>& out, int v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void Require(bool ok, const char* what) {
    if (!ok) throw std::invalid_argument(std::string("MOD module: ") + what);
}

}  // namespace

// "F#2" takes row '2' - '1' = 1 and column 6, which gives 302. Flats and lower-case names match
// nothing and throw.
int Period(const std::string& note) {
    static const std::string kNames[12] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
    if (note.size() == 3 && note[2] >= '1' && note[2] <= '3')
        for (int i = 0; i < 12; ++i)
            if (note.compare(0, 2, kNames[i]) == 0) return kPeriods[note[2] - '1'][i];
    throw std::invalid_argument("not a MOD note: " + note);
}

std::vector<uint8_t> Encode(const Module& module) {
    Require(module.samples.size() <= size_t(kMaxSamples), "too many samples");
    Require(!module.order.empty() && module.order.size() <= 128, "order list must hold 1 to 128 entries");
    Require(!module.patterns.empty(), "no patterns");
    for (int p : module.order) Require(p >= 0 && p < int(module.patterns.size()), "order names a missing pattern");
    // Patterns past the highest one in the order list would not be stored.
    Require(*std::max_element(module.order.begin(), module.order.end()) == int(module.patterns.size()) - 1,
            "the highest pattern must appear in the order list");

    std::vector<uint8_t> out;
    PutText(out, module.title, 20);
    for (int i = 0; i < kMaxSamples; ++i) {
        const Sample blank;
        // The format has 31 sample headers whatever the song uses, so a missing slot is written
        // from an empty sample.
        const Sample& s = i < int(module.samples.size()) ? module.samples[size_t(i)] : blank;
        // Lengths are stored in words of two bytes, and 65535 words are 131070 bytes.
        Require(s.data.size() % 2 == 0 && s.data.size() <= 131070,
                "sample length must be even and fit 16 bits of words");
        Require(
            s.loop_start % 2 == 0 && s.loop_length % 2 == 0 && size_t(s.loop_start + s.loop_length) <= s.data.size(),
            "loop must be even and inside the sample");
        PutText(out, s.name, 22);
        PutWord(out, int(s.data.size() / 2));
        out.push_back(0);  // finetune
        out.push_back(uint8_t(std::clamp(s.volume, 0, 64)));
        PutWord(out, s.loop_start / 2);
        PutWord(out, s.loop_length > 0 ? s.loop_length / 2 : 1);  // 1 word means no loop
    }
    out.push_back(uint8_t(module.order.size()));
    out.push_back(uint8_t(module.restart));
    for (size_t i = 0; i < 128; ++i) out.push_back(i < module.order.size() ? uint8_t(module.order[i]) : 0);
    PutText(out, "M.K.", 4);
    for (const Pattern& pattern : module.patterns)
        for (const Row& row : pattern)
            for (const Cell& c : row) {
                Require(c.sample >= 0 && c.sample <= int(module.samples.size()), "cell names a missing sample");
                // The sample number is split: its high four bits share a byte with the top of the
                // 12-bit period, its low four with the effect. Sample 17, period 428, effect 12,
                // parameter 32 becomes 11 AC 1C 20 in hex.
                out.push_back(uint8_t((c.sample & 0xF0) | ((c.period >> 8) & 0x0F)));
                out.push_back(uint8_t(c.period & 0xFF));
                out.push_back(uint8_t(((c.sample & 0x0F) << 4) | (c.effect & 0x0F)));
                out.push_back(uint8_t(c.param));
            }
    // The data carries no lengths or names of its own; a reader finds each sample by adding up the
    // header lengths, so the order must match the headers.
    for (const Sample& s : module.samples)
        for (int8_t v : s.data) out.push_back(uint8_t(v));
    return out;
}

}  // namespace contentgen::mod
