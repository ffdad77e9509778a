// One running particle system: a fixed pool of 500 particles, the list of live ones, one
// timing state per emitter of its template, and the owner's position, rotation and scale.
// A running system allocates nothing.
#pragma once

#include "vorn_particle.h"
#include "vorn_particle_template.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vorn_engine {

class ParticleSystem {
public:
    static constexpr int kMaxParticles = 500;

    // Every record dead, every emitter in a five-second phase until the first Fire.
    ParticleSystem();
    // A copy that runs on its own: the template and sprites shared, the particles, their
    // order, the emitter states and the position copied.
    ParticleSystem(const ParticleSystem& other);
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    void SetTemplate(const ParticleTemplatePtr& particle_template) { template_ = particle_template; }
    const ParticleTemplatePtr& GetTemplate() const { return template_; }

    // One step of the frame's delta: drops the dead, emits, then moves and ages.
    void Update();
    void Update(float dt);
    // Moves the origin; unless the template moves particles, the live ones keep their place
    // on the screen.
    void MoveTo(float x, float y);
    // Every particle vanishes and every emitter starts afresh.
    void Fire();
    // Ends emission; with kill the live particles go too.
    void Stop(bool kill);
    // Some emitter is still in a phase that can emit.
    bool IsActive() const;
    // Draws the live particles, oldest first, with the owner's world transform and colour.
    void Render(float x, float y, float angle, float hscale, float vscale, const ColorRGBA& color);

    int LiveCount() const { return live_count_; }
    // The live particles in emission order.
    Particle* const* LiveParticles() const { return live_.data(); }
    float GetX() const { return x_; }
    float GetY() const { return y_; }
    // The owner's world rotation and scale, set before each update.
    void SetTransform(float angle, float hscale, float vscale);

private:
    void RemoveDead();
    void Emit(float dt);
    void Advance(float dt);

    ParticleTemplatePtr template_;
    std::array<Particle, kMaxParticles> pool_;
    // The first live_count_ entries are the live particles, the rest the free records.
    std::array<Particle*, kMaxParticles> live_;
    std::array<EmitterState, ParticleTemplate::kMaxEmitters> states_;
    int live_count_ = 0;
    float x_ = 0, y_ = 0;
    float previous_x_ = 0, previous_y_ = 0;
    float angle_ = 0, hscale_ = 1, vscale_ = 1;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace vorn_engine
