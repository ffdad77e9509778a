// Node type 100, the bomb node: an explosion drawn as one alpha-window picture with a frame
// counter and fragments that jump, frame by frame, to the places their displacement tables
// give for the picture's current frame.
#pragma once

#include "vorn_image_node.h"
#include "vorn_node.h"

#include <vector>

struct bomb_fragment {
    vorn_engine::NodePtr node;
    // One place per frame of the main node's counter, relative to the main node.
    std::vector<vorn_engine::LuaVector> displacement;
};

class BombNode : public vorn_engine::Node {
public:
    BombNode() = default;
    // Unlinks the main node and fragments before releasing them.
    ~BombNode() override;

    // Descriptor keys "bomb_node" (an alpha-window node's name) and "framedata" (per fragment
    // a "node" name and a "displacement" list of {x, y}).
    void LoadFields(const vorn_engine::StackValue& descriptor) override;
    // Advances the main node, then the fragments, and places each at its point for the frame.
    void UpdateSelf() override;
    // The main node, then the fragments over it in order.
    void Render() override;
    // Own copies of the main node and fragments under a fresh base: no position, id or effect.
    vorn_engine::NodePtr CloneSelf() const override;

    const vorn_engine::AlphaWindowNodePtr& GetMainNode() const { return main_; }
    const std::vector<bomb_fragment>& GetFragments() const { return fragments_; }

private:
    void LinkParents();

    vorn_engine::AlphaWindowNodePtr main_;
    std::vector<bomb_fragment> fragments_;
};

// The creator of type 100: a new bomb node without main node or fragments.
vorn_engine::NodePtr bomb_node_create();
// Registers type 100 with the node factory; false when it already has a creator.
bool register_bomb_node_type();
