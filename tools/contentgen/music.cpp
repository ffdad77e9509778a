#include "music.h"

#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

#include "synth.h"

namespace contentgen {

namespace {

enum SampleId { kLead = 1, kBass, kKick, kNoise };
enum Channel { kLeadCh, kBassCh, kDrumCh, kKickCh };
constexpr int kBar = 16;  // rows per bar; a pattern holds four bars

struct Chord {
    const char* bass;    // root, octave 1 or 2
    const char* octave;  // the root an octave up
    int arpeggio;        // 0xy effect parameter: semitones of the third and fifth
};
// i - VI - III - VII in A minor.
constexpr Chord kChords[4] = {{"A-1", "A-2", 0x37}, {"F-1", "F-2", 0x47}, {"C-2", "C-3", 0x47}, {"G-1", "G-2", 0x47}};

mod::Sample Loop(const char* name, std::vector<int8_t> data, int volume) {
    mod::Sample s{name, std::move(data), volume, 0, 0};
    s.loop_length = int(s.data.size());
    return s;
}

// One cycle per sample length: the pitch is the playback rate over the length.
std::vector<int8_t> Cycle(Wave wave, int length, double amplitude) {
    std::vector<int8_t> d(size_t(length), 0);
    for (int i = 0; i < length; ++i) d[size_t(i)] = int8_t(std::lround(amplitude * WaveAt(wave, double(i) / length)));
    return d;
}

std::vector<int8_t> KickDrum() {
    std::vector<int8_t> d(size_t(SampleCount(0.25, mod::kC2Rate)) & ~size_t(1), 0);
    Oscillator osc(Wave::Sine);
    for (size_t i = 0; i < d.size(); ++i) {
        const double t = double(i) / mod::kC2Rate;
        d[i] = int8_t(std::lround(120 * osc.Next(45 + 105 * Decay(t, 0.04), mod::kC2Rate) * Decay(t, 0.12)));
    }
    return d;
}

std::vector<int8_t> NoiseBurst() {
    std::vector<int8_t> d(1400, 0);
    Noise noise(0x4A7);
    // The first two bytes stay 0: ProTracker idles on them after a one-shot ends.
    for (size_t i = 2; i < d.size(); ++i)
        d[i] = int8_t(std::lround(100 * noise.Next() * Decay(double(i) / mod::kC2Rate, 0.045)));
    return d;
}

void Put(mod::Pattern& p, int row, int channel, int sample, const std::string& note, int effect = 0, int param = 0) {
    p[size_t(row)][size_t(channel)] = {note.empty() ? 0 : mod::Period(note), note.empty() ? 0 : sample, effect, param};
}

// Bass and drums, the same in every pattern.
mod::Pattern Groove() {
    mod::Pattern p{};
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& c = kChords[bar];
        const int r = bar * kBar;
        for (int step : {0, 8, 10}) Put(p, r + step, kBassCh, kBass, c.bass);
        for (int step : {4, 12}) Put(p, r + step, kBassCh, kBass, c.octave);
        for (int step : {0, 8}) Put(p, r + step, kKickCh, kKick, "C-2");
        for (int step : {2, 6, 10, 14}) Put(p, r + step, kDrumCh, kNoise, "C-3", 0xC, 14);  // hats
        for (int step : {4, 12}) Put(p, r + step, kDrumCh, kNoise, "C-2", 0xC, 44);         // snare
    }
    return p;
}

// Lead tokens of each bar, one per row: a note such as "E-3", or "..." for none.
using Melody = const char* [4];
constexpr Melody kVerse = {"E-3 ... ... ... C-3 ... A-2 ... ... ... C-3 ... E-3 ... D-3 ...",
                           "C-3 ... ... ... A-2 ... F-2 ... ... ... A-2 ... C-3 ... A-2 ...",
                           "G-2 ... ... ... C-3 ... E-3 ... ... ... G-3 ... E-3 ... C-3 ...",
                           "D-3 ... ... ... B-2 ... G-2 ... ... ... B-2 ... D-3 ... ... ..."};
constexpr Melody kChorus = {"A-3 ... G-3 ... E-3 ... ... ... C-3 ... D-3 ... E-3 ... ... ...",
                            "F-3 ... E-3 ... C-3 ... ... ... A-2 ... C-3 ... F-3 ... ... ...",
                            "G-3 ... E-3 ... C-3 ... ... ... E-3 ... G-3 ... C-3 ... ... ...",
                            "D-3 ... G-3 ... B-2 ... ... ... D-3 ... G-2 ... B-2 ... ... ..."};

mod::Pattern WithMelody(const Melody& melody) {
    mod::Pattern p = Groove();
    for (int bar = 0; bar < 4; ++bar) {
        std::istringstream in(melody[bar]);
        int row = bar * kBar;
        for (std::string t; in >> t; ++row)
            if (t != "...") Put(p, row, kLeadCh, kLead, t);
    }
    return p;
}

// The lead spells each chord with the arpeggio effect, held over the bar.
mod::Pattern Bridge() {
    mod::Pattern p = Groove();
    for (int bar = 0; bar < 4; ++bar)
        for (int step = 0; step < kBar; ++step) {
            mod::Cell& c = p[size_t(bar * kBar + step)][kLeadCh];
            if (step % 8 == 0) c = {mod::Period(kChords[bar].octave), kLead, 0, 0};
            c.effect = 0;
            c.param = kChords[bar].arpeggio;
        }
    return p;
}

}  // namespace

// The theme's samples and patterns, played in another order and at another speed.
mod::Module Variation(const char* title, int speed, std::vector<int> order) {
    mod::Module m;
    m.title = title;
    m.samples = {Loop("square lead", Cycle(Wave::Square, 32, 56), 40),
                 Loop("triangle bass", Cycle(Wave::Triangle, 64, 110), 56),
                 {"kick", KickDrum(), 64, 0, 0},
                 {"noise", NoiseBurst(), 64, 0, 0}};
    m.patterns = {WithMelody(kVerse), WithMelody(kChorus), Bridge()};
    Put(m.patterns[0], 0, kDrumCh, 0, "", 0xF, speed);  // ticks per row
    m.order = std::move(order);
    m.restart = 0;
    return m;
}

mod::Module ThemeModule() { return Variation("quorvane theme", 6, {0, 1, 0, 2}); }
mod::Module LevelModule() { return Variation("quorvane level", 5, {1, 2, 1, 0}); }
mod::Module BattleModule() { return Variation("quorvane battle", 4, {2, 1, 2, 1}); }
mod::Module MinigameModule() { return Variation("quorvane picture", 7, {2, 0, 2, 1}); }
mod::Module ComicsModule(int part) {
    if (part == 1) return Variation("quorvane story", 8, {2, 2, 0, 1});
    if (part == 2) return Variation("quorvane heroes", 4, {0, 1, 1, 2});
    return Variation("quorvane new hero", 5, {1, 0, 1, 2});
}

}  // namespace contentgen
