#include "vorn_affector.h"

namespace vorn_engine {

void Affector::Load(const StackValue& table) {
    const LuaVector position = ReadLuaVector(table.GetField("position"));
    position_ = ParticleVector{position.x, position.y};
    const StackValue start = table.GetField("start_time");
    if (!start.IsNil()) start_time_ = static_cast<float>(start.ToNumber());
    const StackValue end = table.GetField("end_time");
    if (!end.IsNil()) end_time_ = static_cast<float>(end.ToNumber());
    LoadFields(table);
}

void Affector::LoadFields(const StackValue&) {}

void Affector::InitParticles(Particle* const*, int) {}

bool Affector::InWindow(const Particle& p, float dt) const {
    return start_time_ * p.time_to_live <= p.age && p.age + dt < end_time_ * p.time_to_live;
}

bool Affector::CrossesStart(const Particle& p, float dt) const {
    const float start = start_time_ * p.time_to_live;
    return p.age < start && start <= p.age + dt;
}

void LinearForceAffector::LoadFields(const StackValue& table) {
    const LuaVector force = ReadLuaVector(table.GetField("force"));
    force_ = ParticleVector{force.x, force.y};
}

void LinearForceAffector::Apply(Particle* const* particles, int count, float dt) {
    for (int i = 0; i < count; ++i) {
        Particle& p = *particles[i];
        if (!InWindow(p, dt)) continue;
        p.velocity.x += dt * force_.x;
        p.velocity.y += dt * force_.y;
    }
}

}  // namespace vorn_engine
