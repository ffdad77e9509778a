// Nodes that draw one sprite: the image node (type 1) and the alpha-window node (type 2),
// whose sprite sheet is animated by a counter and cross-fades at each frame change.
#pragma once

#include "vorn_counter.h"
#include "vorn_node.h"
#include "vorn_sprite.h"

#include <memory>
#include <string>

namespace vorn_engine {

class ImageNode : public Node {
public:
    static constexpr int kTypeId = 1;

    ImageNode();
    // A plain node base with a copy of the sprite (glyph nodes of fonts).
    explicit ImageNode(const Sprite& sprite);

    int TypeId() const override { return kTypeId; }
    NodePtr CloneSelf() const override;
    // The sprite of IMAGES[image], its texture loaded.
    void LoadFields(const StackValue& descriptor) override;
    void Render() override;

    Sprite& GetSprite() { return sprite_; }
    const Sprite& GetSprite() const { return sprite_; }

protected:
    ImageNode(const ImageNode&) = default;

    // World position, floored to whole pixels when the node is vivid.
    void DrawPosition(float& x, float& y) const;
    // Draws one frame of the sprite in the given colour with the world transform.
    void DrawFrame(float x, float y, const ColorRGBA& color, int frame);

    Sprite sprite_;
};

class AlphaWindowNode : public ImageNode {
public:
    static constexpr int kTypeId = 2;

    AlphaWindowNode() = default;

    int TypeId() const override { return kTypeId; }
    NodePtr CloneSelf() const override;
    // The image, then `counter` and `alfa_window`.
    void LoadFields(const StackValue& descriptor) override;
    void UpdateSelf() override;
    void Render() override;

    Counter& GetCounter() { return counter_; }
    float GetAlfaWindow() const { return alfa_window_; }
    void SetAlfaWindow(float fraction) { alfa_window_ = fraction; }

protected:
    AlphaWindowNode(const AlphaWindowNode&) = default;

private:
    Counter counter_;
    float alfa_window_ = 0.0f;
};

using ImageNodePtr = std::shared_ptr<ImageNode>;
using AlphaWindowNodePtr = std::shared_ptr<AlphaWindowNode>;

// Creators of node types 1 and 2.
NodePtr CreateImageNode();
NodePtr CreateAlphaWindowNode();
// Enters both creators in the node factory; a type already registered keeps its creator.
void RegisterImageNodeTypes();

// The NODES entry of that name as a node of the type, loaded only when the entry has it.
ImageNodePtr GetImageNode(const std::string& name);
AlphaWindowNodePtr GetAlphaWindowNode(const std::string& name);

}  // namespace vorn_engine
