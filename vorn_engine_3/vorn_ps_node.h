// The particle-system node (type 3): one particle system from a template of PS, placed,
// turned, scaled and tinted by the node's world data and drawn in the node's place.
#pragma once

#include "vorn_node.h"
#include "vorn_particle_system.h"

#include <memory>
#include <string>

namespace vorn_engine {

class ParticleSystemNode : public Node {
public:
    static constexpr int kTypeId = 3;

    ParticleSystemNode() = default;

    int TypeId() const override { return kTypeId; }
    // A copy with a system of its own.
    NodePtr CloneSelf() const override;
    // `ps_file` (the template), `die_with_ps_stop`, `live_until_all_particles_die`; the new
    // system starts at the next drawing.
    void LoadFields(const StackValue& descriptor) override;
    // With live_until_all_particles_die the node only stops emitting and dies once its last
    // particle has.
    void Kill() override;
    void UpdateSelf() override;
    // Moves the system to the node, starts it when asked, then draws it.
    void Render() override;

    // Restarts the system at the next drawing; false without a system.
    bool Fire();
    // Stops emission and removes the live particles.
    void Stop();

    const ParticleSystemPtr& GetSystem() const { return system_; }
    bool GetDieWithPsStop() const { return die_with_ps_stop_; }
    bool GetLiveUntilAllParticlesDie() const { return live_until_all_particles_die_; }

protected:
    ParticleSystemNode(const ParticleSystemNode& other);

private:
    bool die_with_ps_stop_ = false;
    bool live_until_all_particles_die_ = false;
    bool start_pending_ = false;
    ParticleSystemPtr system_;
};

using ParticleSystemNodePtr = std::shared_ptr<ParticleSystemNode>;

NodePtr CreateParticleSystemNode();
// Enters the creator of type 3 in the node factory.
void RegisterParticleSystemNodeType();
// The NODES entry of that name as a particle-system node, loaded only when it has type 3.
ParticleSystemNodePtr GetParticleSystemNode(const std::string& name);

}  // namespace vorn_engine
