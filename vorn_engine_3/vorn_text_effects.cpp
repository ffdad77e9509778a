// The text node's letter effects.

#include "vorn_text_effects.h"

#include "vorn_text_node.h"

#include "vorn_random.h"

#include <boost/format.hpp>

#include <cmath>

namespace vorn_engine {

namespace {


// Every field is read as a number and narrowed to float, so integers in the Lua table do equally
// well.
float ReadFloat(const StackValue& table, const char* key) { return static_cast<float>(table.GetField(key).ToNumber()); }

// The key, or where it is absent the older name for it.
float ReadFloatOr(const StackValue& table, const char* key, const char* fallback) {
    // Only an absent key falls back: with dx = 0 and delta_x = 50 the result is 0.
    const StackValue value = table.GetField(key);
    return static_cast<float>(value.IsNil() ? table.GetField(fallback).ToNumber() : value.ToNumber());
}

}  // namespace

// Each letter starts from a default NodeData, so a Shape only sets the fields it changes and
// nothing adds up from one step to the next.
void LetterEffect::Apply(TextNode& node, float dt) {
    time_ += dt;
    for (int i = 0; i < node.LetterCount(); ++i) {
        NodeData data;
        Shape(i, data);
        node.SetLetterData(i, data);
    }
}

std::string MoveTextEffect::ToLua() const {
    return (boost::format("{ name = \"move\", dx = %1%, dy = %2%, mode = %3%, delay = %4%, velocity = %5% }") % dx_ %
            dy_ % mode_ % delay_ % velocity_)
        .str();
}

// Every member is overwritten, so a key the table leaves out does not keep the value set in the
// header.
void MoveTextEffect::LoadFields(const StackValue& table) {
    dx_ = ReadFloatOr(table, "dx", "delta_x");
    dy_ = ReadFloatOr(table, "dy", "delta_y");
    mode_ = table.GetField("mode").ToInt();
    delay_ = ReadFloat(table, "delay");
    velocity_ = ReadFloat(table, "velocity");
}

// Letter `index` waits index * delay_ before it starts, then covers velocity_ units per unit of
// time along the straight line to the offset. With the header's values, letter 2 starts at 0.4; at
// time 1.15 it has travelled 0.75 * 200 = 150 of 300, so f is 0.5 and y is -150.
void MoveTextEffect::Shape(int index, NodeData& data) const {
    const float travelled = (time_ - static_cast<float>(index) * delay_) * velocity_;
    const float distance = std::sqrt(dx_ * dx_ + dy_ * dy_);
    // No offset to travel: the letter is at its place from the start.
    float f = 1;
    if (travelled < 0) f = 0;
    else if (travelled <= distance && distance > 0) f = travelled / distance;
    // f runs from 0 to 1; mode 0 turns it round, so a waiting letter stands at the full offset and
    // an arrived one at 0.
    if (mode_ == 0) f = 1 - f;
    data.x = f * dx_;
    data.y = f * dy_;
}

// The slots point into this effect, so they must not outlive it. The integer mode goes in the
// third member, the floats in the second.
std::vector<ParamSlot> MoveTextEffect::Slots() {
    return {ParamSlot{"delta_x", &dx_, nullptr}, ParamSlot{"delta_y", &dy_, nullptr},
            ParamSlot{"velocity", &velocity_, nullptr}, ParamSlot{"delay", &delay_, nullptr},
            ParamSlot{"mode", nullptr, &mode_}};
}

std::string ZoomTextEffect::ToLua() const {
    return (boost::format("{ name = \"zoom\", scale = %1%, velocity = %2%, delay = %3% }") % scale_ % velocity_ %
            delay_)
        .str();
}

void ZoomTextEffect::LoadFields(const StackValue& table) {
    scale_ = ReadFloat(table, "scale");
    velocity_ = ReadFloat(table, "velocity");
    delay_ = ReadFloat(table, "delay");
}

// The swell is half a sine, from phase 0 to kPi; before and after it the scale is exactly 1, so it
// plays once until Reset. At phase kPi / 2 a scale_ of 3 gives 1 * (3 - 1) + 1 = 3.
void ZoomTextEffect::Shape(int index, NodeData& data) const {
    const float phase = (time_ - static_cast<float>(index) * delay_) * velocity_;
    const float s = phase > 0 && phase < kPi ? std::sin(phase) * (scale_ - 1) + 1 : 1;
    data.hscale = data.vscale = s;
}

std::vector<ParamSlot> ZoomTextEffect::Slots() {
    return {ParamSlot{"scale", &scale_, nullptr}, ParamSlot{"delay", &delay_, nullptr},
            ParamSlot{"velocity", &velocity_, nullptr}};
}

std::string WaveTextEffect::ToLua() const {
    return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3% }") % amplitude_ %
            frequency_ % velocity_)
        .str();
}

void WaveTextEffect::LoadFields(const StackValue& table) {
    amplitude_ = ReadFloat(table, "amplitude");
    frequency_ = ReadFloat(table, "frequency");
    velocity_ = ReadFloat(table, "velocity");
}

// Here velocity_ is the time shift between neighbouring letters, not a speed. With the header's
// values they stand 200 * 5 = 1000 radians apart, which wraps to about 0.97.
void WaveTextEffect::Shape(int index, NodeData& data) const {
    data.y = std::sin((static_cast<float>(index) * velocity_ + time_) * frequency_) * amplitude_;
}

std::vector<ParamSlot> WaveTextEffect::Slots() {
    return {ParamSlot{"amplitude", &amplitude_, nullptr}, ParamSlot{"frequency", &frequency_, nullptr},
            ParamSlot{"velocity", &velocity_, nullptr}};
}

}  // namespace vorn_engine
