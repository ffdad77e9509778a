// A particle-system template: the shared, read-only description systems are built from, an
// ordered list of emitters and of affectors and how the system's own movement, rotation and
// scale reach its particles.
#pragma once

#include "vorn_affector.h"
#include "vorn_emitter.h"
#include "vorn_lua.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vorn_engine {

class ParticleTemplate {
public:
    // Room per template; a system keeps timing for exactly this many emitters.
    static constexpr int kMaxEmitters = 20;
    static constexpr int kMaxAffectors = 20;

    // Fills the template from its PS table. `name` only names the template in log lines: an
    // entry of an unknown type, or one that cannot be read, is dropped after its line.
    void Load(const StackValue& table, const std::string& name);

    int EmitterCount() const { return emitter_count_; }
    int AffectorCount() const { return affector_count_; }
    const EmitterPtr& GetEmitter(int index) const { return emitters_[index]; }
    const AffectorPtr& GetAffector(int index) const { return affectors_[index]; }

    // Values 1 to 3 (see ParticleSystem::Render); others leave the system's rotation or
    // scale unused.
    int32_t ScalingType() const { return scaling_type_; }
    int32_t RotationType() const { return rotation_type_; }
    // Live particles travel with the system when it moves.
    bool MoveParticles() const { return move_particles_; }

private:
    int32_t scaling_type_ = 3;
    int32_t rotation_type_ = 0;
    std::array<EmitterPtr, kMaxEmitters> emitters_;
    int emitter_count_ = 0;
    std::array<AffectorPtr, kMaxAffectors> affectors_;
    int affector_count_ = 0;
    bool move_particles_ = false;
};

using ParticleTemplatePtr = std::shared_ptr<const ParticleTemplate>;

}  // namespace vorn_engine
