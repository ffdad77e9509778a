#include "vorn_scene.h"

#include "vorn_context.h"

#include <algorithm>
#include <iterator>

namespace vorn_engine {

Scene& Scene::Instance() {
    static Scene scene;
    return scene;
}

void Scene::Add(const NodePtr& node, bool with_children, bool include_self) {
    if (!node) return;
    if (include_self && !node->in_scene_) {
        // A node taken out this frame is still listed; it only gets its flags back.
        if (!node->removed_from_scene_) list_.push_back(node);
        node->in_scene_ = true;
        node->removed_from_scene_ = false;
    }
    if (with_children)
        for (const NodePtr& child : node->children_) Add(child, true, true);
    dirty_ = true;
}

void Scene::Remove(const NodePtr& node, bool with_children, bool include_self) {
    if (!node) return;
    if (include_self && node->in_scene_) {
        node->in_scene_ = false;
        node->removed_from_scene_ = true;
    }
    if (with_children)
        for (const NodePtr& child : node->children_) Remove(child, true, true);
}

void Scene::Clear() {
    // Released after the list is empty: a dying node's destructor may reach the scene.
    std::vector<NodePtr> dropped;
    dropped.swap(list_);
    for (const NodePtr& node : dropped) node->in_scene_ = node->removed_from_scene_ = false;
}

void Scene::DropFinished() {
    // In place, keeping the order of the rest, so that a sorted list stays sorted.
    size_t kept = 0;
    for (size_t i = 0; i < list_.size(); ++i) {
        Node& node = *list_[i];
        if (node.IsFinished()) {
            node.in_scene_ = node.removed_from_scene_ = false;
            continue;
        }
        if (kept != i) list_[kept].swap(list_[i]);
        ++kept;
    }
    if (kept == list_.size()) return;
    // Released after the list has shrunk: a dying node's destructor may reach the scene.
    const auto tail = list_.begin() + static_cast<std::ptrdiff_t>(kept);
    std::vector<NodePtr> dropped(std::make_move_iterator(tail), std::make_move_iterator(list_.end()));
    list_.erase(tail, list_.end());
}

void Scene::Frame() {
    DropFinished();
    // By position with the length read anew: nodes added by an update are updated too.
    for (size_t i = 0; i < list_.size(); ++i) {
        const NodePtr node = list_[i];
        node->Update(false);
    }
    for (size_t i = 0; i < list_.size(); ++i) {
        const NodePtr node = list_[i];
        if (!node->HasParent()) node->UpdateTransform(true);
    }
    if (!dirty_) return;
    if (!IsZBufferEnabled()) std::stable_sort(list_.begin(), list_.end(), NodeDrawLess);
    dirty_ = false;
}

void Scene::RenderLayer(int layer) {
    for (size_t i = 0; i < list_.size(); ++i) {
        if (list_[i]->layer_ != layer) continue;
        const NodePtr node = list_[i];
        node->RenderTree(false);
    }
}

void AddToScene(const NodePtr& node, bool with_children, bool include_self) {
    Scene::Instance().Add(node, with_children, include_self);
}

void RemoveFromScene(const NodePtr& node, bool with_children, bool include_self) {
    Scene::Instance().Remove(node, with_children, include_self);
}

void MarkSceneDirty() { Scene::Instance().MarkDirty(); }

void ClearScene() { Scene::Instance().Clear(); }

void SceneFrame() { Scene::Instance().Frame(); }

void RenderSceneLayer(int layer) { Scene::Instance().RenderLayer(layer); }

}  // namespace vorn_engine
