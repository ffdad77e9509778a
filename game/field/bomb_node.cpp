// The bomb node: its descriptor fields, its per-frame fragment places, its drawing and clone.
#include "bomb_node.h"

#include "vorn_node_factory.h"

namespace {

const int bomb_node_type = 100;

}  // namespace

BombNode::~BombNode() {
    // Neither is a child: their parent links would dangle if someone else still held them.
    for (bomb_fragment& fragment : fragments_)
        if (fragment.node) fragment.node->SetParent(nullptr);
    fragments_.clear();
    // The fragments have main_ as their parent, so they are unlinked and dropped before it is
    // released.
    if (main_) main_->SetParent(nullptr);
    main_.reset();
}

// Parent links are raw pointers, so this must run again whenever main_ or the fragments are
// replaced, as after loading and cloning. Without a main node the fragments get a null parent.
void BombNode::LinkParents() {
    if (main_) main_->SetParent(this);
    for (bomb_fragment& fragment : fragments_)
        if (fragment.node) fragment.node->SetParent(main_.get());
}

void BombNode::LoadFields(const vorn_engine::StackValue& descriptor) {
    main_ = vorn_engine::GetAlphaWindowNode(descriptor.GetField("bomb_node").ToString());
    const vorn_engine::StackValue framedata = descriptor.GetField("framedata");
    const int count = framedata.IsTable() ? framedata.Length() : 0;
    fragments_.assign(static_cast<size_t>(count), bomb_fragment());
    for (int i = 0; i < count; ++i) {
        const vorn_engine::StackValue entry = framedata.GetAt(i + 1);
        const bool table = entry.IsTable();
        bomb_fragment& fragment = fragments_[static_cast<size_t>(i)];
        // A broken entry still gives a fragment: the lookup logs the missing name.
        fragment.node = vorn_engine::GetNodeByName(table ? entry.GetField("node").ToString() : std::string());
        // An entry that is no table passes itself on as the points, counts as length 0 and so gets
        // no displacement.
        const vorn_engine::StackValue points = table ? entry.GetField("displacement") : entry;
        const int m = points.IsTable() ? points.Length() : 0;
        fragment.displacement.resize(static_cast<size_t>(m));
        for (int k = 0; k < m; ++k) {
            const vorn_engine::StackValue point = points.GetAt(k + 1);
            // A point that is no table keeps the default vector, so the points after it stay on
            // their own frames.
            if (point.IsTable()) fragment.displacement[static_cast<size_t>(k)] = vorn_engine::ReadLuaVector(point);
        }
    }
    LinkParents();
}

// The main node advances first, because the frame read from its counter picks the fragments'
// places in the same update.
void BombNode::UpdateSelf() {
    if (!main_) return;
    main_->Update(true);
    const int frame = main_->GetCounter().GetFrame();
    for (bomb_fragment& fragment : fragments_) fragment.node->Update(true);
    for (bomb_fragment& fragment : fragments_) {
        // Frames past the end of the list wrap round: with 3 points, frame 7 takes points[1]. An
        // empty list gives the default vector, which also avoids a remainder by zero.
        const std::vector<vorn_engine::LuaVector>& points = fragment.displacement;
        const vorn_engine::LuaVector place =
            points.empty() ? vorn_engine::LuaVector() : points[static_cast<size_t>(frame) % points.size()];
        fragment.node->SetPosition(place.x, place.y, true);
    }
}

void BombNode::Render() {
    if (!main_) return;
    // The main node's transform is refreshed before those of the fragments, which are its
    // children.
    main_->UpdateTransform(true);
    main_->RenderTree(true);
    for (bomb_fragment& fragment : fragments_) {
        fragment.node->UpdateTransform(true);
        fragment.node->RenderTree(true);
    }
}

vorn_engine::NodePtr BombNode::CloneSelf() const {
    const std::shared_ptr<BombNode> copy = std::make_shared<BombNode>();
    if (main_) copy->main_ = std::static_pointer_cast<vorn_engine::AlphaWindowNode>(main_->Clone(true));
    copy->fragments_.resize(fragments_.size());
    for (size_t i = 0; i < fragments_.size(); ++i) {
        copy->fragments_[i].node = fragments_[i].node->Clone(true);
        copy->fragments_[i].displacement = fragments_[i].displacement;
    }
    // The cloned fragments must hang on the copy's own main node, not on the one they were cloned
    // beside.
    copy->LinkParents();
    return copy;
}

vorn_engine::NodePtr bomb_node_create() { return std::make_shared<BombNode>(); }

bool register_bomb_node_type() {
    return vorn_engine::RegisterNodeCreator(bomb_node_type, &bomb_node_create);
}
