/*
 * Changes particle velocities by a constant, radial or tangential force during each particle's
 * window. The radial and tangential kinds share Push, which returns the signed strength of one
 * step and fills in a direction; each Apply then decides how to turn that direction before adding
 * it. Positions are not moved here. The linear force is stored as components but edited as an
 * angle and a length, so it answers parameter calls itself instead of through slots.
 */
#include "vorn_affector_forces.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace vorn_engine {

namespace {

const float kMinimumDistance = 10.0f;

}  // namespace

float FastInverseSqrt(float x) {
    int32_t bits = 0;
    // Copying the bytes gives the float's bits as an integer without breaking the aliasing rules.
    std::memcpy(&bits, &x, sizeof bits);
    // The shift roughly halves the exponent and the subtraction negates it, giving a first guess:
    // for x = 1 about 0.966, which the step below brings to about 0.998.
    bits = 0x5F3759DF - (bits >> 1);
    float s = 0;
    std::memcpy(&s, &bits, sizeof s);
    return s * (1.5f - 0.4999f * x * s * s);
}

AffectorPtr LinearForceAffector::Clone() const { return std::make_shared<LinearForceAffector>(*this); }

void LinearForceAffector::LoadFields(const StackValue& table) {
    const LuaVector force = ReadLuaVector(table.GetField("force"));
    force_ = ParticleVector{force.x, force.y};
}

std::string LinearForceAffector::FieldsToLua() const { return WriteLuaPairField("force", force_.x, force_.y); }

// Angle and length are computed, not stored, so there is no field for a slot to point at.
std::vector<ParamSlot> LinearForceAffector::ParamSlots() { return {}; }

std::vector<std::string> LinearForceAffector::ParamNames() const { return {"direction", "power"}; }

std::string LinearForceAffector::GetParam(const std::string& name) const {
    if (name == "direction") return ParamText(std::atan2(force_.y, force_.x));
    if (name == "power") return ParamText(std::hypot(force_.x, force_.y));
    return std::string();
}

void LinearForceAffector::SetParam(const std::string& name, const std::string& text) {
    double value = 0;
    // Text that does not parse as a number leaves the force untouched.
    if (!ParseParamNumber(text, &value)) return;
    // Both polar values are taken from the current force so that the one not named survives. From
    // the default (0, 10), setting power to 5 keeps the angle of pi/2 and gives about (0, 5).
    float angle = std::atan2(force_.y, force_.x), power = std::hypot(force_.x, force_.y);
    if (name == "direction")
        angle = static_cast<float>(value);
    else if (name == "power")
        power = static_cast<float>(value);
    else
        return;
    force_ = ParticleVector{power * std::cos(angle), power * std::sin(angle)};
}

void LinearForceAffector::Apply(Particle* const* particles, int count, float dt) {
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        if (!InWindow(p, dt)) continue;
        p.velocity.x += dt * force_.x;
        p.velocity.y += dt * force_.y;
    }
}

AffectorPtr RadialForceAffector::Clone() const { return std::make_shared<RadialForceAffector>(*this); }

void RadialForceAffector::LoadFields(const StackValue& table) {
    force_ = static_cast<float>(table.GetField("force").ToNumber());
    radius_index_ = table.GetField("radius_index").ToInt();
}

std::string RadialForceAffector::FieldsToLua() const {
    return WriteLuaFloatField("force", force_) + WriteLuaIntField("radius_index", radius_index_);
}

std::vector<ParamSlot> RadialForceAffector::ParamSlots() {
    // Each slot fills one of its two pointers, the first for a float field and the second for an
    // integer one.
    return {{"force", &force_, nullptr}, {"radius_index", nullptr, &radius_index_}};
}

float RadialForceAffector::Push(const Particle& p, float dt, ParticleVector& away) const {
    float k = dt * force_;
    const float dx = p.position.x - position_.x, dy = p.position.y - position_.y;
    if (radius_index_ != 0) {
        const float r = std::sqrt(dx * dx + dy * dy);
        // The floor of 10 also keeps the reciprocal below from dividing by zero when the particle
        // sits on the position.
        float base = r < kMinimumDistance ? kMinimumDistance : r;
        if (radius_index_ < 0) base = 1 / base;
        // One multiplication per unit of the index: force 10, dt 0.1, index -2 and distance 20
        // give 1 x 0.05 x 0.05 = 0.0025.
        for (int32_t i = std::abs(radius_index_); i > 0; --i) k *= base;
    }
    // On the position itself d is zero, and so is the push.
    const float s = FastInverseSqrt(dx * dx + dy * dy);
    // An offset of (3, 4) has s near 0.2 and gives about (0.6, 0.8); the length is only
    // approximately 1 because the inverse root is.
    away = ParticleVector{dx * s, dy * s};
    return k;
}

void RadialForceAffector::Apply(Particle* const* particles, int count, float dt) {
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        if (!InWindow(p, dt)) continue;
        ParticleVector u;
        const float k = Push(p, dt, u);
        // A negative force makes k negative, which turns the push toward the position.
        p.velocity.x += k * u.x;
        p.velocity.y += k * u.y;
    }
}

// Needed although the class adds no fields: the inherited Clone would produce a plain radial
// affector.
AffectorPtr TangentialForceAffector::Clone() const { return std::make_shared<TangentialForceAffector>(*this); }

void TangentialForceAffector::Apply(Particle* const* particles, int count, float dt) {
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        if (!InWindow(p, dt)) continue;
        ParticleVector u;
        const float k = Push(p, dt, u);
        // (x, y) becomes (-y, x), so a particle lying in direction (1, 0) is pushed along (0, 1);
        // a negative force reverses the swirl.
        p.velocity.x -= k * u.y;
        p.velocity.y += k * u.x;
    }
}

}  // namespace vorn_engine
