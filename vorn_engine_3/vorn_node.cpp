#include "vorn_node.h"

#include "vorn_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace vorn_engine {

namespace {

// Counts changes of anything a tree's draw order depends on: a child added or dropped, a
// layer, a world z. A tree drawn again with no change since keeps its order.
uint64_t draw_order_version = 1;

void DrawOrderChanged() { ++draw_order_version; }

// The draw order of each tree drawn by RenderTreeSorted, by its root.
struct DrawOrder {
    std::vector<Node*> nodes;
    uint64_t version = 0;
};

std::unordered_map<const Node*, DrawOrder>& DrawOrders() {
    static std::unordered_map<const Node*, DrawOrder> orders;
    return orders;
}

bool DrawLess(const Node* a, const Node* b) {
    if (a->GetLayer() != b->GetLayer()) return a->GetLayer() < b->GetLayer();
    return a->GetWorldData().z < b->GetWorldData().z;
}

void CollectDescendantNodes(const Node& node, std::vector<Node*>& list) {
    const std::vector<NodePtr>& children = node.GetChildren();
    for (const NodePtr& child : children) list.push_back(child.get());
    for (const NodePtr& child : children) CollectDescendantNodes(*child, list);
}

}  // namespace

Node::~Node() {
    DrawOrders().erase(this);
    // A child held elsewhere must not keep pointing at a dead parent.
    for (const NodePtr& child : children_)
        if (child->parent_ == this) child->parent_ = nullptr;
}

int Node::TypeId() const { return 0; }

NodePtr Node::CloneSelf() const { return NodePtr(new Node(*this)); }

void Node::LoadFields(const StackValue&) {}

void Node::Kill() { alive_ = false; }

void Node::UpdateSelf() {}

void Node::Render() {}

void Node::SetPosition(float x, float y, bool restart) {
    current_.x = x;
    current_.y = y;
    if (!fx_) return;
    // The fx runs on to its own end point; without a restart a running motion keeps its course.
    if (restart)
        fx_->StartAt(x, y);
    else
        fx_->StartMode(x, y, kFxUnsetCoord, kFxUnsetCoord, Fx::START_POINTS_ONLY);
}

void Node::SetZ(float z) {
    if (z != current_.z && in_scene_) MarkSceneDirty();
    current_.z = z;
}

void Node::SetLayer(int layer, bool with_children) {
    if (layer != layer_) {
        DrawOrderChanged();
        if (in_scene_) MarkSceneDirty();
    }
    layer_ = layer;
    if (with_children)
        for (const NodePtr& child : children_) child->SetLayer(layer, true);
}

void Node::SetColor(const ColorRGBA& color) {
    current_.r = color.r;
    current_.g = color.g;
    current_.b = color.b;
    current_.a = color.a;
}

ColorRGBA Node::GetColor() const {
    ColorRGBA color;
    color.r = current_.r;
    color.g = current_.g;
    color.b = current_.b;
    color.a = current_.a;
    return color;
}

NodePtr Node::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return NodePtr();
    return children_[static_cast<size_t>(index)];
}

void Node::AddChild(const NodePtr& child, bool add_to_scene) {
    DrawOrderChanged();
    children_.push_back(child);
    child->parent_ = this;
    if (add_to_scene && in_scene_) AddToScene(child, true, true);
}

void Node::RemoveChild(const NodePtr& child, bool remove_from_scene) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        DrawOrderChanged();
        child->parent_ = nullptr;
        children_.erase(it);
    }
    if (remove_from_scene) RemoveFromScene(child, true, true);
}

void Node::RemoveAllChildren(bool remove_from_scene) {
    DrawOrderChanged();
    for (const NodePtr& child : children_) {
        child->parent_ = nullptr;
        if (remove_from_scene) RemoveFromScene(child, true, true);
    }
    children_.clear();
}

void Node::StartFx(const std::string& name) {
    StartFxBetween(name, current_.x, current_.y, kFxUnsetCoord, kFxUnsetCoord);
}

void Node::StartFxBetween(const std::string& name, float x0, float y0, float x1, float y1) {
    fx_ = std::make_shared<Fx>(name, x0, y0, x1, y1);
}

void Node::Die(bool with_children) {
    Kill();
    if (with_children) {
        for (size_t i = 0; i < children_.size(); ++i) {
            const NodePtr child = children_[i];
            child->Die(true);
        }
        return;
    }
    DrawOrderChanged();
    std::vector<NodePtr> orphans;
    orphans.swap(children_);
    for (const NodePtr& child : orphans) {
        if (parent_)
            parent_->AddChild(child, true);
        else if (child->parent_ == this)
            child->parent_ = nullptr;
    }
}

NodePtr Node::Clone(bool with_children) const {
    const NodePtr copy = CloneSelf();
    if (copy->fx_) copy->fx_ = std::make_shared<Fx>(*copy->fx_);
    copy->children_.clear();
    // Cleared before the children are added, so that none of them enters the scene.
    copy->in_scene_ = false;
    copy->removed_from_scene_ = false;
    // The parent does not hold the copy; a caller attaches it with AddChild.
    copy->parent_ = nullptr;
    if (with_children) {
        copy->children_.reserve(children_.size());
        for (const NodePtr& child : children_) copy->AddChild(child->Clone(true), true);
    }
    return copy;
}

void Node::Update(bool with_children) {
    if (!active_) return;
    UpdateSelf();
    // Dropped children are nobody's any more; a link left behind would dangle once this
    // node goes.
    const auto dead = std::stable_partition(children_.begin(), children_.end(),
                                            [](const NodePtr& child) { return child->alive_; });
    if (dead != children_.end()) DrawOrderChanged();
    for (auto it = dead; it != children_.end(); ++it)
        if ((*it)->parent_ == this) (*it)->parent_ = nullptr;
    children_.erase(dead, children_.end());

    if (fx_) {
        // Every frame, also once finished: while a node has an fx, the fx decides these.
        fx_->Update(Fx::kFrameDelta);
        const LuaVector position = fx_->GetPosition();
        current_.x = position.x;
        current_.y = position.y;
        current_.angle = fx_->GetAngle();
        current_.hscale = fx_->GetHScale();
        current_.vscale = fx_->GetVScale();
        // Channels the fx leaves alone take the node's own colour from its descriptor, not
        // what an earlier fx painted: "nofx" after "noalpha" shows the node again.
        ColorRGBA own;
        own.r = loaded_.r;
        own.g = loaded_.g;
        own.b = loaded_.b;
        own.a = loaded_.a;
        SetColor(fx_->GetColor(own));
        if (fx_->IsFinished() && die_with_fx_stop_) Die(die_with_children_);
    }
    if (!with_children) return;
    // By position with the length read anew: children appended meanwhile are updated too.
    for (size_t i = 0; i < children_.size(); ++i) {
        const NodePtr child = children_[i];
        child->Update(true);
    }
}

void Node::UpdateTransform(bool with_children) {
    NodeData p;
    if (parent_) {
        p = parent_->world_;
        if (parent_->layer_ != layer_) p.z = 0;
    }
    const float vx = current_.x * p.hscale;
    const float vy = current_.y * p.vscale;
    if (p.angle == 0.0f) {
        world_.x = p.x + vx;
        world_.y = p.y + vy;
    } else {
        const float c = std::cos(p.angle);
        const float s = std::sin(p.angle);
        world_.x = p.x + vx * c - vy * s;
        world_.y = p.y + vx * s + vy * c;
    }
    world_.angle = p.angle + current_.angle;
    world_.hscale = p.hscale * current_.hscale;
    world_.vscale = p.vscale * current_.vscale;
    world_.r = p.r * current_.r;
    world_.g = p.g * current_.g;
    world_.b = p.b * current_.b;
    world_.a = p.a * current_.a;
    const float z = p.z + current_.z;
    if (z != world_.z) {
        DrawOrderChanged();
        if (in_scene_) MarkSceneDirty();
    }
    world_.z = z;
    effective_visible_ = parent_ ? parent_->effective_visible_ && visible_ : visible_;
    if (with_children)
        for (const NodePtr& child : children_) child->UpdateTransform(true);
}

void Node::RenderTree(bool with_children) {
    if (!effective_visible_) return;
    Render();
    if (!with_children) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        const NodePtr child = children_[i];
        child->RenderTree(true);
    }
}

bool NodeDrawLess(const NodePtr& a, const NodePtr& b) { return DrawLess(a.get(), b.get()); }

void CollectDescendants(const NodePtr& node, std::vector<NodePtr>& list, bool recursive) {
    const std::vector<NodePtr>& children = node->GetChildren();
    list.insert(list.end(), children.begin(), children.end());
    if (recursive)
        for (const NodePtr& child : children) CollectDescendants(child, list, true);
}

void RenderTreeSorted(const NodePtr& node) {
    DrawOrder& order = DrawOrders()[node.get()];
    if (order.version != draw_order_version) {
        order.nodes.clear();
        order.nodes.push_back(node.get());
        CollectDescendantNodes(*node, order.nodes);
        // Ties keep the collection order.
        std::stable_sort(order.nodes.begin(), order.nodes.end(), DrawLess);
        order.version = draw_order_version;
    }
    // By index: a node's Render may draw a tree of its own, even this one, which may sort the
    // list again under this loop.
    const std::vector<Node*>& nodes = order.nodes;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]->IsEffectivelyVisible()) nodes[i]->Render();
}

void UpdateAndRenderNode(const NodePtr& node) {
    node->Update(true);
    node->UpdateTransform(true);
    RenderTreeSorted(node);
}

}  // namespace vorn_engine
