// The engine's one list of free-standing nodes (cursor, pooled effects): updated once per
// frame by SceneFrame, drawn one layer at a time by RenderSceneLayer; the game calls both.
#pragma once

#include "vorn_node.h"

#include <vector>

namespace vorn_engine {

class Scene {
public:
    static Scene& Instance();

    void Add(const NodePtr& node, bool with_children, bool include_self);
    void Remove(const NodePtr& node, bool with_children, bool include_self);
    void MarkDirty() { dirty_ = true; }
    void Clear();
    void Frame();
    void RenderLayer(int layer);

    // In draw order after each sort; taken-out and dead nodes stay until the next Frame.
    const std::vector<NodePtr>& Nodes() const { return list_; }
    bool IsDirty() const { return dirty_; }

private:
    Scene() = default;
    void DropFinished();

    std::vector<NodePtr> list_;
    bool dirty_ = false;
};

void AddToScene(const NodePtr& node, bool with_children = true, bool include_self = true);
// Marks the nodes; they leave the list at the next SceneFrame.
void RemoveFromScene(const NodePtr& node, bool with_children = true, bool include_self = true);
void MarkSceneDirty();
void ClearScene();
// Drops finished nodes, updates the rest, computes world data from the roots, sorts if needed.
void SceneFrame();
// Draws, in list order, each node of exactly that layer on its own (without children).
void RenderSceneLayer(int layer);

}  // namespace vorn_engine
