/*
 * Moves a particle's angle, scale or colour linearly toward a randomly drawn target. SpanAffector
 * holds the algorithm and reaches the particle's fields and the configured limits through virtual
 * calls taking a channel index, so the scalar kinds run it with one channel and the colour with
 * four. The current value and its rate are kept in the particle. A rate is computed once, at birth
 * or when the window starts, and later steps in the window just add it.
 */
#include "vorn_affector_spans.h"

#include "vorn_random.h"

#include <array>

namespace vorn_engine {

namespace {

// A colour's channels in the order they are drawn and named: a, r, g, b.
float& Channel(ColorRGBA& color, int channel) {
    // These numbers must agree with the order of the names in ColorAffector::ParamSlots, which
    // maps an index to a channel through this function.
    switch (channel) {
    case 0: return color.a;
    case 1: return color.r;
    case 2: return color.g;
    default: return color.b;
    }
}

// The cast lets the const overload reuse the switch; it only reads, and returns a copy.
float Channel(const ColorRGBA& color, int channel) { return Channel(const_cast<ColorRGBA&>(color), channel); }

}  // namespace

void SpanAffector::AimAtTargets(Particle& p, float span) const {
    for (int c = 0; c < ChannelCount(); ++c) {
        float low = 0, high = 0;
        EndRange(c, low, high);
        const float target = RandomFloat(low, high);
        // A value of 1.0 with target 0.5 and a span of 2 seconds gets a rate of -0.25 per second.
        // An empty or reversed window gets rate 0, which avoids dividing by zero and leaves the
        // value still.
        Rate(p, c) = span > 0 ? (target - Value(p, c)) / span : 0.0f;
    }
}

void SpanAffector::InitParticles(Particle* const* particles, int count) {
    // With a later start the particle keeps the value it was born with, and Apply does the aiming
    // when the window is reached.
    if (start_time_ != 0) return;
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        for (int c = 0; c < ChannelCount(); ++c) {
            float low = 0, high = 0;
            StartRange(c, low, high);
            // The start value has to be set before AimAtTargets, which measures the distance to
            // the target from it.
            Value(p, c) = RandomFloat(low, high);
        }
        // The window's fractions become seconds here: 0 to 0.5 of a 4-second life is a span of 2.
        AimAtTargets(p, (end_time_ - start_time_) * p.time_to_live);
    }
}

void SpanAffector::Apply(Particle* const* particles, int count, float dt) {
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        // This test needs the age to be at or past the start, and the crossing test below needs it
        // to be before. The step that crosses the start therefore only sets the rates, and they
        // are first applied on a following step.
        if (InWindow(p, dt))
            for (int c = 0; c < ChannelCount(); ++c) Value(p, c) += dt * Rate(p, c);
        // From whatever value the particle has when its window starts.
        if (CrossesStart(p, dt)) AimAtTargets(p, end_time_ * p.time_to_live - start_time_ * p.time_to_live);
    }
}

// The single end value fills both ends of the target range, so by default the target is not
// spread. The keys are kept as bare pointers, shared by copies, so they must outlive the affector;
// the kinds below pass string literals.
ScalarSpanAffector::ScalarSpanAffector(const char* start_min, const char* start_max, const char* end,
                                       const char* end_max, float start_min_value, float start_max_value,
                                       float end_value)
    : keys_{start_min, start_max, end, end_max},
      start_min_(start_min_value),
      start_max_(start_max_value),
      end_(end_value),
      end_max_(end_value) {}

void ScalarSpanAffector::LoadFields(const StackValue& table) {
    start_min_ = static_cast<float>(table.GetField(keys_[0]).ToNumber());
    start_max_ = static_cast<float>(table.GetField(keys_[1]).ToNumber());
    end_ = static_cast<float>(table.GetField(keys_[2]).ToNumber());
    // Read after end_, which serves as the fallback. The test is on the Lua type itself, so a
    // string such as "3" also falls back.
    const StackValue end_max = table.GetField(keys_[3]);
    end_max_ = end_max.Type() == Lua::TYPE_NUMBER ? static_cast<float>(end_max.ToNumber()) : end_;
}

std::string ScalarSpanAffector::FieldsToLua() const {
    // The upper end is written even when it came from the fallback, so a reloaded table states it
    // explicitly.
    return WriteLuaFloatField(keys_[0], start_min_) + WriteLuaFloatField(keys_[1], start_max_) +
           WriteLuaFloatField(keys_[2], end_) + WriteLuaFloatField(keys_[3], end_max_);
}

std::vector<ParamSlot> ScalarSpanAffector::ParamSlots() {
    // The Lua keys double as parameter names, and the pointers lead into this affector, so the
    // slots must not outlive it.
    return {{keys_[0], &start_min_, nullptr},
            {keys_[1], &start_max_, nullptr},
            {keys_[2], &end_, nullptr},
            {keys_[3], &end_max_, nullptr}};
}

void ScalarSpanAffector::StartRange(int, float& low, float& high) const {
    // The channel is ignored because there is just one.
    low = start_min_;
    high = start_max_;
}

void ScalarSpanAffector::EndRange(int, float& low, float& high) const {
    low = end_;
    high = end_max_;
}

// By default the angle starts at 0 and heads for 12 radians, a little under two full turns, over
// the whole life.
RotationAffector::RotationAffector()
    : ScalarSpanAffector("start_direction_min", "start_direction_max", "end_direction", "end_direction_max", 0, 0,
                         12) {}

AffectorPtr RotationAffector::Clone() const { return std::make_shared<RotationAffector>(*this); }

// By default particles start within a tenth of full size and shrink toward half.
ScaleAffector::ScaleAffector()
    : ScalarSpanAffector("start_scale_min", "start_scale_max", "end_scale", "end_scale_max", 0.9f, 1.1f, 0.5f) {}

AffectorPtr ScaleAffector::Clone() const { return std::make_shared<ScaleAffector>(*this); }

AffectorPtr ColorAffector::Clone() const { return std::make_shared<ColorAffector>(*this); }

void ColorAffector::LoadFields(const StackValue& table) {
    start_color_min_ = ColorFromLua(table.GetField("start_color_min"));
    start_color_max_ = ColorFromLua(table.GetField("start_color_max"));
    end_color_ = ColorFromLua(table.GetField("end_color"));
    const StackValue end_max = table.GetField("end_color_max");
    // A value that is not a table takes end_color_, which must already have been read above.
    end_color_max_ = end_max.IsTable() ? ColorFromLua(end_max) : end_color_;
}

std::string ColorAffector::FieldsToLua() const {
    return WriteLuaColorField("start_color_min", start_color_min_) +
           WriteLuaColorField("start_color_max", start_color_max_) + WriteLuaColorField("end_color", end_color_) +
           WriteLuaColorField("end_color_max", end_color_max_);
}

std::vector<ParamSlot> ColorAffector::ParamSlots() {
    // Four names per colour, in the order of the colors array below and of Channel; moving an
    // entry in one without the others would bind a name to the wrong float.
    static const std::array<const char*, 16> names = {
        "start_color_min_a", "start_color_min_r", "start_color_min_g", "start_color_min_b",
        "start_color_max_a", "start_color_max_r", "start_color_max_g", "start_color_max_b",
        "end_color_a",       "end_color_r",       "end_color_g",       "end_color_b",
        "end_color_max_a",   "end_color_max_r",   "end_color_max_g",   "end_color_max_b",
    };
    // Index 6, "start_color_max_g", gives 6 / 4 = 1, the second colour, and 6 % 4 = 2, its green
    // channel.
    ColorRGBA* const colors[] = {&start_color_min_, &start_color_max_, &end_color_, &end_color_max_};
    std::vector<ParamSlot> slots;
    for (size_t i = 0; i < names.size(); ++i)
        slots.push_back(ParamSlot{names[i], &Channel(*colors[i / 4], static_cast<int>(i % 4)), nullptr});
    return slots;
}

float& ColorAffector::Value(Particle& particle, int channel) const { return Channel(particle.color, channel); }

// Uses the same channel numbering as Value, so each rate drives its own component.
float& ColorAffector::Rate(Particle& particle, int channel) const { return Channel(particle.color_velocity, channel); }

void ColorAffector::StartRange(int channel, float& low, float& high) const {
    // Limits are taken per channel, so the four channels are drawn independently and a particle's
    // colour can be a mix found in neither limit.
    low = Channel(start_color_min_, channel);
    high = Channel(start_color_max_, channel);
}

void ColorAffector::EndRange(int channel, float& low, float& high) const {
    low = Channel(end_color_, channel);
    high = Channel(end_color_max_, channel);
}

}  // namespace vorn_engine
