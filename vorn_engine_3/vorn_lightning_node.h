// The lightning node (type 7): a bolt of random straight steps from a start to an end point,
// drawn as a ribbon of quads that two travelling waves shake, fading in and out joint by joint.
#pragma once

#include "vorn_node.h"
#include "vorn_sprite.h"

#include <memory>
#include <vector>

namespace vorn_engine {

// One quad of the ribbon: corners 0 and 1 at the near joint (B and A side), 2 and 3 at the
// far joint (A and B side); colour k belongs to corner k.
struct LightningSegment {
    LuaVector corner[4];
    ColorRGBA color[4];
};

class LightningNode : public Node {
public:
    static constexpr int kTypeId = 7;
    enum State { kFadingIn = 0, kShining = 1, kFadingOut = 2, kFinished = 3 };

    // Without a descriptor the node has no segments and draws nothing.
    LightningNode();

    int TypeId() const override { return kTypeId; }
    // The same shape, moment and shared sprite.
    NodePtr CloneSelf() const override;
    // Reads the keys (angles in degrees) and builds a new random bolt.
    void LoadFields(const StackValue& descriptor) override;
    void UpdateSelf() override;
    // At the keys' coordinates: the node's own transform and colour do not apply.
    void Render() override;

    // Moves the waves and the fades on by dt seconds.
    void Advance(float dt);

    int GetState() const { return state_; }
    const std::vector<LightningSegment>& GetSegments() const { return segments_; }
    const std::vector<LuaVector>& GetJointOffsets() const { return joint_offsets_; }
    const SpritePtr& GetSprite() const { return sprite_; }

protected:
    LightningNode(const LightningNode&) = default;

private:
    void Build();
    // Alphas along the bolt for a fade that has run `elapsed` seconds; true once the far end
    // has reached the fade's goal.
    bool Fade(float elapsed, bool out);

    float segment_length_ = 0, segment_width_ = 0;
    float shape_amplitude_ = 0, shape_freq_ = 0, shape_phase_ = 0;
    float delta_angle_ = 0;
    float alfa1_ = 0, alfa2_ = 0;
    float amplitude_ = 0, frequency_ = 0, velocity_ = 0;
    float amplitude2_ = 0, frequency2_ = 0, velocity2_ = 0;
    float start_x_ = 0, start_y_ = 0, end_x_ = 0, end_y_ = 0;
    int32_t state_ = kFinished;
    float time_ = 0, fade_time_ = 0, stay_time_ = 0;
    std::vector<LightningSegment> segments_;
    std::vector<LuaVector> joint_offsets_;
    SpritePtr sprite_;
};

using LightningNodePtr = std::shared_ptr<LightningNode>;

NodePtr CreateLightningNode();
// Enters type 7 in the node factory.
void RegisterLightningNodeType();

}  // namespace vorn_engine
