// Scene-graph nodes: a tree of transforms, layers and flags that everything drawn hangs on.
// The plain node (type 0) draws nothing; drawing types derive from it.
#pragma once

#include "vorn_fx.h"
#include "vorn_lua.h"

#include <memory>
#include <string>
#include <vector>

namespace vorn_engine {

class Node;
using NodePtr = std::shared_ptr<Node>;

// Position, depth, angle (radians), scales and colour multipliers (0..1).
struct NodeData {
    float x = 0, y = 0, z = 0;
    float angle = 0;
    float hscale = 1, vscale = 1;
    float r = 1, g = 1, b = 1, a = 1;
};

class Node {
public:
    Node() = default;
    // Clears the parent link of every child that still points here.
    virtual ~Node();

    virtual int TypeId() const;
    // A copy of this node's dynamic type; the base makes a plain node.
    virtual NodePtr CloneSelf() const;
    // Reads the keys of the node's own type from its descriptor.
    virtual void LoadFields(const StackValue& descriptor);
    virtual void Kill();
    // The type's own per-frame work.
    virtual void UpdateSelf();
    // Draws the node from its world data.
    virtual void Render();

    Node& operator=(const Node&) = delete;

    LuaVector GetPosition() const { return LuaVector{current_.x, current_.y}; }
    // With an fx running, moves the fx's start point too (restart: the fx starts over).
    void SetPosition(float x, float y, bool restart = false);
    float GetZ() const { return current_.z; }
    void SetZ(float z);
    int GetLayer() const { return layer_; }
    void SetLayer(int layer, bool with_children = false);
    void SetScale(float scale) { current_.hscale = current_.vscale = scale; }
    void SetColor(const ColorRGBA& color);
    ColorRGBA GetColor() const;
    const NodeData& GetData() const { return current_; }
    void SetData(const NodeData& data) { current_ = data; }
    const NodeData& GetLoadedData() const { return loaded_; }
    // The descriptor's data; becomes the current data too.
    void SetLoadedData(const NodeData& data) { loaded_ = current_ = data; }
    const NodeData& GetWorldData() const { return world_; }

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Own visibility and that of every ancestor, as of the last UpdateTransform.
    bool IsEffectivelyVisible() const { return effective_visible_; }
    bool IsVivid() const { return vivid_; }
    void SetVivid(bool vivid) { vivid_ = vivid; }
    bool IsAlive() const { return alive_; }
    bool GetDieWithFxStop() const { return die_with_fx_stop_; }
    void SetDieWithFxStop(bool die) { die_with_fx_stop_ = die; }
    const std::string& GetId() const { return id_; }
    void SetId(const std::string& id) { id_ = id; }

    bool HasParent() const { return parent_ != nullptr; }
    Node* GetParent() const { return parent_; }
    void SetParent(Node* parent) { parent_ = parent; }
    // Empty for an index outside the list.
    NodePtr GetChild(int index) const;
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    const std::vector<NodePtr>& GetChildren() const { return children_; }
    void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(count)); }

    bool IsInScene() const { return in_scene_; }
    bool IsRemovedFromScene() const { return removed_from_scene_; }
    // Dead or taken out of the scene.
    bool IsFinished() const { return removed_from_scene_ || !alive_; }

    // Does not take the child out of a former parent's list.
    void AddChild(const NodePtr& child, bool add_to_scene = true);
    void RemoveChild(const NodePtr& child, bool remove_from_scene = true);
    void RemoveAllChildren(bool remove_from_scene = true);

    const FxPtr& GetFx() const { return fx_; }
    // Replaces the fx by the FX entry of that name, from the current position to the
    // entry's own end point.
    void StartFx(const std::string& name);
    // Replaces the fx by the FX entry of that name between the given points.
    void StartFxBetween(const std::string& name, float x0, float y0, float x1, float y1);
    LuaVector GetFxEndPoint() const { return fx_end_; }
    void SetFxEndPoint(const LuaVector& end) { fx_end_ = end; }

    // Kill, then the children die too or are handed to the parent.
    void Die(bool with_children = true);
    NodePtr Clone(bool with_children = true) const;
    void Update(bool with_children = true);
    void UpdateTransform(bool with_children = true);
    void RenderTree(bool with_children = true);

protected:
    // Copies everything, the children list and parent link included; Clone separates them.
    Node(const Node&) = default;

private:
    friend class Scene;

    NodeData loaded_, current_, world_;
    bool active_ = true;
    bool effective_visible_ = true;
    bool visible_ = true;
    int layer_ = 0;
    bool vivid_ = false;
    bool alive_ = true;
    // What Update hands to Die when the fx ends the node.
    bool die_with_children_ = true;
    FxPtr fx_;
    LuaVector fx_end_{kFxUnsetCoord, kFxUnsetCoord};
    bool die_with_fx_stop_ = false;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::string id_;
    bool in_scene_ = false;
    bool removed_from_scene_ = false;
};

// Lower layer first, then lower world z.
bool NodeDrawLess(const NodePtr& a, const NodePtr& b);
// Appends the node's children, then (recursive) each child's descendants in turn.
void CollectDescendants(const NodePtr& node, std::vector<NodePtr>& list, bool recursive);
// Draws a whole tree in draw order; equal nodes keep the CollectDescendants order.
void RenderTreeSorted(const NodePtr& node);
// Update, transform and sorted drawing of a tree nobody put into the scene.
void UpdateAndRenderNode(const NodePtr& node);

}  // namespace vorn_engine
