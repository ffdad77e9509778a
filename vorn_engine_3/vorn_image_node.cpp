/*
 * Draws a sprite with the world position, angle, scale and colour of its node. AlphaWindowNode
 * adds a counter: UpdateSelf advances it, and Render reads its current frame, previous frame and
 * elapsed time to draw either one frame or a blend of two. Both kinds place the sprite through
 * DrawPosition, and both enter the node factory through RegisterImageNodeTypes.
 */
#include "vorn_image_node.h"

#include "vorn_node_factory.h"

#include <cmath>

namespace vorn_engine {

ImageNode::ImageNode() : sprite_(ResourcePtr(), 0.0f, 0.0f, 1.0f, 1.0f) {}

ImageNode::ImageNode(const Sprite& sprite) : sprite_(sprite) {}

NodePtr ImageNode::CloneSelf() const { return NodePtr(new ImageNode(*this)); }

void ImageNode::LoadFields(const StackValue& descriptor) {
    sprite_ = *GetSpriteByName(descriptor.GetField("image").ToString(), true);
}

void ImageNode::DrawPosition(float& x, float& y) const {
    const NodeData& world = GetWorldData();
    x = IsVivid() ? std::floor(world.x) : world.x;
    y = IsVivid() ? std::floor(world.y) : world.y;
}

void ImageNode::DrawFrame(float x, float y, const ColorRGBA& color, int frame) {
    const NodeData& world = GetWorldData();
    // Colour and frame are set for each draw, since a cross-fade draws this one sprite twice with
    // different values.
    sprite_.SetColor(ColorToArgb(color));
    sprite_.SetFrame(frame);
    sprite_.RenderEx(x, y, world.angle, world.hscale, world.vscale);
}

void ImageNode::Render() {
    const NodeData& world = GetWorldData();
    float x, y;
    DrawPosition(x, y);
    sprite_.SetColor(ColorToArgb(ColorRGBA{world.r, world.g, world.b, world.a}));
    sprite_.RenderEx(x, y, world.angle, world.hscale, world.vscale);
}

NodePtr AlphaWindowNode::CloneSelf() const { return NodePtr(new AlphaWindowNode(*this)); }

void AlphaWindowNode::LoadFields(const StackValue& descriptor) {
    ImageNode::LoadFields(descriptor);
    const std::string counter = descriptor.GetField("counter").ToString();
    alfa_window_ = static_cast<float>(descriptor.GetField("alfa_window").ToNumber());
    counter_.Load(counter);
}

void AlphaWindowNode::UpdateSelf() {
    counter_.Update();
    sprite_.SetFrame(counter_.GetFrame());
}

void AlphaWindowNode::Render() {
    const NodeData& world = GetWorldData();
    float x, y;
    DrawPosition(x, y);
    const float t = counter_.GetFrameTime();
    const float e = counter_.GetElapsed();
    ColorRGBA current{world.r, world.g, world.b, world.a};
    // The blend fills the first part of a frame's time. With t = 0.2 and a window of 0.5 it lasts
    // 0.1 seconds: at e = 0.025, l is 0.25 and the new frame has half its alpha; at e = 0.075, l
    // is 0.75 and the old one has half. The test on t comes before the division by it.
    if (alfa_window_ > 0.0f && t > 0.0f && e / t < alfa_window_) {
        // The new frame fades in over the opaque old one, then the old one fades out.
        const float l = e / (t * alfa_window_);
        ColorRGBA previous = current;
        if (l < 0.5f)
            current.a *= 2.0f * l;
        else
            previous.a *= 2.0f * (1.0f - l);
        // The old frame is drawn first, so that the new one lies over it.
        DrawFrame(x, y, previous, counter_.GetPreviousFrame());
    }
    DrawFrame(x, y, current, counter_.GetFrame());
}

NodePtr CreateImageNode() { return std::make_shared<ImageNode>(); }

NodePtr CreateAlphaWindowNode() { return std::make_shared<AlphaWindowNode>(); }

void RegisterImageNodeTypes() {
    RegisterNodeCreator(ImageNode::kTypeId, &CreateImageNode);
    RegisterNodeCreator(AlphaWindowNode::kTypeId, &CreateAlphaWindowNode);
}

ImageNodePtr GetImageNode(const std::string& name) {
    // The cast gives an empty pointer for a node that is not an ImageNode; an AlphaWindowNode
    // passes, being derived from it.
    return std::dynamic_pointer_cast<ImageNode>(GetNodeByNameTyped(name, ImageNode::kTypeId));
}

AlphaWindowNodePtr GetAlphaWindowNode(const std::string& name) {
    return std::dynamic_pointer_cast<AlphaWindowNode>(
        GetNodeByNameTyped(name, AlphaWindowNode::kTypeId));
}

}  // namespace vorn_engine
