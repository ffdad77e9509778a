// The three interpolating affectors: each particle's angle, scale or colour moves at an even
// pace from a start value toward a target drawn for it, over the affector's window.
#pragma once

#include "vorn_affector.h"

namespace vorn_engine {

// The common work: with the window starting at birth a start value and a target are drawn
// for each new particle; otherwise the particle keeps its value until the window starts and
// gets its target then. Inside the window the value advances by its rate.
class SpanAffector : public Affector {
public:
    void InitParticles(Particle* const* particles, int count) override;
    void Apply(Particle* const* particles, int count, float dt) override;

protected:
    // How many values a particle has here (the colour's four channels, drawn a, r, g, b).
    virtual int ChannelCount() const = 0;
    virtual float& Value(Particle& particle, int channel) const = 0;
    virtual float& Rate(Particle& particle, int channel) const = 0;
    // The ranges a start value and a target are drawn from.
    virtual void StartRange(int channel, float& low, float& high) const = 0;
    virtual void EndRange(int channel, float& low, float& high) const = 0;

private:
    // Draws the targets and sets the rates that reach them over a span of that many seconds.
    void AimAtTargets(Particle& particle, float span) const;
};

// One value of a particle with its four limits, read and written under the kind's key names.
class ScalarSpanAffector : public SpanAffector {
protected:
    ScalarSpanAffector(const char* start_min, const char* start_max, const char* end, const char* end_max,
                       float start_min_value, float start_max_value, float end_value);

    // The four keys; the upper end falls back to the lower when it is not a Lua number.
    void LoadFields(const StackValue& table) override;
    std::string FieldsToLua() const override;
    std::vector<ParamSlot> ParamSlots() override;
    int ChannelCount() const override { return 1; }
    void StartRange(int channel, float& low, float& high) const override;
    void EndRange(int channel, float& low, float& high) const override;

    const char* const keys_[4];
    float start_min_, start_max_, end_, end_max_;
};

// The sprite's angle (radians).
class RotationAffector : public ScalarSpanAffector {
public:
    RotationAffector();
    const char* TypeName() const override { return "rotation"; }
    AffectorPtr Clone() const override;

protected:
    float& Value(Particle& particle, int) const override { return particle.angle; }
    float& Rate(Particle& particle, int) const override { return particle.angular_velocity; }
};

// The sprite's scale.
class ScaleAffector : public ScalarSpanAffector {
public:
    ScaleAffector();
    const char* TypeName() const override { return "scale"; }
    AffectorPtr Clone() const override;

protected:
    float& Value(Particle& particle, int) const override { return particle.scale; }
    float& Rate(Particle& particle, int) const override { return particle.scale_velocity; }
};

// The particle's colour, channel by channel; not clamped here.
class ColorAffector : public SpanAffector {
public:
    const char* TypeName() const override { return "color"; }
    AffectorPtr Clone() const override;

protected:
    // Tables {alpha, red, green, blue} of 0..255; end_color_max falls back to end_color.
    void LoadFields(const StackValue& table) override;
    std::string FieldsToLua() const override;
    // "start_color_min_a" ... "end_color_max_b": one channel of one colour, 0..1.
    std::vector<ParamSlot> ParamSlots() override;
    int ChannelCount() const override { return 4; }
    float& Value(Particle& particle, int channel) const override;
    float& Rate(Particle& particle, int channel) const override;
    void StartRange(int channel, float& low, float& high) const override;
    void EndRange(int channel, float& low, float& high) const override;

    ColorRGBA start_color_min_, start_color_max_, end_color_, end_color_max_;
};

}  // namespace vorn_engine
