#include "vorn_fx_value.h"

#include "vorn_random.h"

#include <cmath>

namespace vorn_engine {

void ValueGenerator::Reset() {
    const size_t count = data_.size() / 3;
    // x is in milliseconds of fx time, or in percent of the motion's way.
    const float factor = param_ == PARAM_TIME ? 0.001f : 0.01f;
    times_.resize(count);
    drawn_.resize(count);
    float low = 0, high = 0;
    for (size_t i = 0; i < count; ++i) {
        const float* point = &data_[3 * i];
        times_[i] = factor * point[0];
        if (point[1] != kSameAsPrevious) low = point[1];
        if (point[2] != kSameAsPrevious) high = point[2];
        drawn_[i] = RandomFloat(low, high);
    }
    values_ = drawn_;
    if (type_ != kTypeIntegral) return;
    // Trapezoids between the points; the integral starts at 0.
    for (size_t i = 0; i < count; ++i)
        values_[i] = i == 0 ? 0.0f
                            : values_[i - 1] + (times_[i] - times_[i - 1]) * (drawn_[i - 1] + drawn_[i]) * 0.5f;
}

float ValueGenerator::Value(float time, float progress) const {
    const size_t count = values_.size();
    if (count == 0) return 0;
    const float input = param_ == PARAM_TIME ? time : progress;
    const bool periodic = period_ > 0;
    const float w = periodic ? std::fmod(input, period_) : input;

    size_t i = 0;
    while (i + 1 < count && w > times_[i + 1]) ++i;
    const bool inside = i + 1 < count;
    const float d = w - times_[i];
    float f = 0;
    // Two points at the same x would divide 0 by 0; the segment then holds its first value.
    if (inside && times_[i + 1] != times_[i]) f = d / (times_[i + 1] - times_[i]);

    if (type_ != kTypeIntegral) return inside ? values_[i] + (values_[i + 1] - values_[i]) * f : values_[i];

    // Beyond the last point the integral grows at the last rate.
    const float rate = inside ? drawn_[i] + (drawn_[i + 1] - drawn_[i]) * f : drawn_[i];
    float value = values_[i] + d * (drawn_[i] + rate) * 0.5f;
    if (periodic) value += values_[count - 1] * std::trunc(input / period_);
    return value;
}

void LoadValueGenerator(const StackValue& value, ValueGenerator& generator) {
    if (!value.IsTable()) {
        generator.SetSet(false);
        return;
    }
    generator.SetData(ReadFloatList(value.GetField("data")));
    generator.SetType(value.GetField("type").ToInt());
    generator.SetParam(value.GetField("param").ToInt());
    generator.SetPeriod(static_cast<float>(value.GetField("period").ToNumber()));
    generator.SetSet(true);
    generator.Reset();
}

std::vector<float> ReadFloatList(const StackValue& table) {
    std::vector<float> list;
    if (!table.IsTable()) return list;
    const int length = table.Length();
    list.reserve(static_cast<size_t>(length));
    for (int i = 1; i <= length; ++i) list.push_back(static_cast<float>(table.GetAt(i).ToNumber()));
    return list;
}

}  // namespace vorn_engine
