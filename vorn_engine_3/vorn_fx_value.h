// A number that changes over an fx run: a piecewise-linear curve through points, or its
// running integral, read against the fx time or the motion's progress. Each point holds a
// range; the value is drawn anew at every reset, so every run may look a little different.
#pragma once

#include "vorn_lua.h"

#include <utility>
#include <vector>

namespace vorn_engine {

class ValueGenerator {
public:
    // Which input the points' x column is read against.
    enum Param { PARAM_TIME = 0, PARAM_PROGRESS = 1 };
    // Any other type is the curve itself.
    static constexpr int kTypeIntegral = 2;
    // A low or high of this value takes the previous point's range.
    static constexpr float kSameAsPrevious = -10000.0f;

    bool IsSet() const { return set_; }
    void SetSet(bool set) { set_ = set; }
    int GetType() const { return type_; }
    void SetType(int type) { type_ = type; }
    int GetParam() const { return param_; }
    void SetParam(int param) { param_ = param; }
    float GetPeriod() const { return period_; }
    void SetPeriod(float period) { period_ = period; }
    // Triples x, low, high in order of rising x; a trailing incomplete triple is ignored.
    void SetData(std::vector<float> data) { data_ = std::move(data); }

    // Draws every point's value within its range (and integrates, for the integral type).
    void Reset();
    // time in seconds, progress 0..1; 0 without points. Allocates nothing.
    float Value(float time, float progress) const;

private:
    bool set_ = false;
    int type_ = 1;
    int param_ = PARAM_TIME;
    float period_ = -1;
    std::vector<float> data_;
    // Per point: x in seconds or as a fraction, the drawn value, and what the curve
    // passes through (the drawn value, or for the integral type the integral up to there).
    std::vector<float> times_;
    std::vector<float> drawn_;
    std::vector<float> values_;
};

// A generator table sets and loads the generator (type, param, period, data); any other
// value unsets it and leaves the rest as it was.
void LoadValueGenerator(const StackValue& value, ValueGenerator& generator);
// Entries 1 .. length as numbers; empty for anything but a table.
std::vector<float> ReadFloatList(const StackValue& table);

}  // namespace vorn_engine
