/*
 * Ties one particle system to a node's life and world data. UpdateSelf steps the system and ends
 * the node when its conditions are met, while Render places and draws it. Starting is deferred:
 * LoadFields and Fire only set start_pending_, and the next Render carries it out.
 */
#include "vorn_ps_node.h"

#include "vorn_node_factory.h"
#include "vorn_ps_manager.h"

namespace vorn_engine {

ParticleSystemNode::ParticleSystemNode(const ParticleSystemNode& other)
    : Node(other),
      die_with_ps_stop_(other.die_with_ps_stop_),
      live_until_all_particles_die_(other.live_until_all_particles_die_),
      start_pending_(other.start_pending_),
      system_(other.system_ ? std::make_shared<ParticleSystem>(*other.system_) : nullptr) {}

// The copy constructor is protected, so std::make_shared could not call it.
NodePtr ParticleSystemNode::CloneSelf() const { return NodePtr(new ParticleSystemNode(*this)); }

void ParticleSystemNode::LoadFields(const StackValue& descriptor) {
    const std::string template_name = descriptor.GetField("ps_file").ToString();
    die_with_ps_stop_ = descriptor.GetField("die_with_ps_stop").ToBool();
    live_until_all_particles_die_ = descriptor.GetField("live_until_all_particles_die").ToBool();
    system_ = CreateParticleSystem(template_name);
    start_pending_ = true;
}

void ParticleSystemNode::Kill() {
    if (!live_until_all_particles_die_) {
        Node::Kill();
        return;
    }
    die_with_ps_stop_ = true;
    if (!system_) return;
    system_->Stop(false);
    // A start still pending would otherwise make the next Render fire the system again after this
    // stop.
    start_pending_ = false;
}

void ParticleSystemNode::UpdateSelf() {
    if (!system_) return;
    const NodeData& world = GetWorldData();
    // Set before the step, because Emit uses these values for new particles.
    system_->SetTransform(world.angle, world.hscale, world.vscale);
    system_->Update();
    // Emission may end while particles are still flying, so both must be over. Node::Kill is
    // called directly, since this class's Kill might only stop the system again.
    if (die_with_ps_stop_ && !system_->IsActive() && system_->LiveCount() == 0) Node::Kill();
}

void ParticleSystemNode::Render() {
    if (!system_) return;
    const NodeData& world = GetWorldData();
    // Moving first lets Fire start from the node's current place. Fire also clears particles
    // emitted by earlier updates, and the new run's first ones come with the next UpdateSelf.
    system_->MoveTo(world.x, world.y);
    if (start_pending_) {
        system_->Fire();
        start_pending_ = false;
    }
    system_->Render(world.x, world.y, world.angle, world.hscale, world.vscale,
                    ColorRGBA{world.r, world.g, world.b, world.a});
}

bool ParticleSystemNode::Fire() {
    if (!system_) return false;
    start_pending_ = true;
    return true;
}

void ParticleSystemNode::Stop() {
    if (!system_) return;
    system_->Stop(true);
    start_pending_ = false;
}

NodePtr CreateParticleSystemNode() { return std::make_shared<ParticleSystemNode>(); }

void RegisterParticleSystemNodeType() { RegisterNodeCreator(ParticleSystemNode::kTypeId, &CreateParticleSystemNode); }

ParticleSystemNodePtr GetParticleSystemNode(const std::string& name) {
    return std::dynamic_pointer_cast<ParticleSystemNode>(GetNodeByNameTyped(name, ParticleSystemNode::kTypeId));
}

}  // namespace vorn_engine
