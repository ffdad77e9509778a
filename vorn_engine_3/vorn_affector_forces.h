// The three pushing affectors: a constant force, and a force away from (or, negative, toward)
// the affector's position or around it, that can grow or fall off with the distance.
#pragma once

#include "vorn_affector.h"

namespace vorn_engine {

// The velocity changes by `force` every second.
class LinearForceAffector : public Affector {
public:
    void Apply(Particle* const* particles, int count, float dt) override;
    const char* TypeName() const override { return "linear_force"; }
    AffectorPtr Clone() const override;

    // "direction" (radians) and "power", the force's angle and length.
    std::vector<std::string> ParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

protected:
    // `force`, a table {x, y}.
    void LoadFields(const StackValue& table) override;
    std::string FieldsToLua() const override;
    std::vector<ParamSlot> ParamSlots() override;

    ParticleVector force_{0, 10};
};

// Pushes along the line from the affector's position through the particle. A radius index n
// multiplies the push by the distance to the power n (a negative n divides); distances below
// 10 count as 10.
class RadialForceAffector : public Affector {
public:
    void Apply(Particle* const* particles, int count, float dt) override;
    const char* TypeName() const override { return "radial_force"; }
    AffectorPtr Clone() const override;

protected:
    // `force` and `radius_index`, numbers.
    void LoadFields(const StackValue& table) override;
    std::string FieldsToLua() const override;
    // "force", "radius_index".
    std::vector<ParamSlot> ParamSlots() override;
    // The push of one step on a particle, before its direction: dt x force x the distance factor,
    // and the unit vector away from the position.
    float Push(const Particle& particle, float dt, ParticleVector& away) const;

    float force_ = 10;
    int32_t radius_index_ = 0;
};

// As the radial force, turned a quarter: the particles swirl around the position.
class TangentialForceAffector : public RadialForceAffector {
public:
    void Apply(Particle* const* particles, int count, float dt) override;
    const char* TypeName() const override { return "tangential_force"; }
    AffectorPtr Clone() const override;
};

// 1 / sqrt(x) by the bit trick (0x5F3759DF) and one Newton step; 0 gives a large finite value.
float FastInverseSqrt(float x);

}  // namespace vorn_engine
