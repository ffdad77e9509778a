/*
 * Checks how nodes enter the scene's list, get sorted, updated and drawn, and leave it again.
 * Adding and removing only change the list and the nodes' flags; SceneFrame then drops the removed
 * nodes, updates the rest and sorts by layer and world depth, and RenderSceneLayer draws the
 * listed nodes of one layer. The first fixture reads the list directly and lets named nodes write
 * their names into a shared vector as they are drawn. The second runs the same steps through the
 * engine's callbacks and reads back the recorded quads. The scene is one shared instance, so both
 * fixtures empty it after each test.
 */
#include "engine_fixture.h"
#include "node_test_util.h"

#include "vorn_context.h"
#include "vorn_core.h"
#include "vorn_scene.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using vorn_engine::NodePtr;
using vorn_engine::Scene;
using vorn_test::Named;
using vorn_test::NamedNode;

// The nodes hold a pointer to the fixture's drawn vector, so the scene has to let go of them in
// TearDown, before the fixture and that vector are gone.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { vorn_engine::ClearScene(); }
    void TearDown() override { vorn_engine::ClearScene(); }

    std::shared_ptr<NamedNode> Make(const std::string& name, float z = 0, int layer = 0) {
        return Named(name, &drawn, z, layer);
    }

    // The cast is unchecked: it holds only while each listed node is a NamedNode or derives from
    // it, as Spawner does.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const NodePtr& n : Scene::Instance().Nodes()) names.push_back(static_cast<NamedNode&>(*n).Name());
        return names;
    }

    // Clears the names first, so the result holds just what this one call drew, in drawing order.
    std::vector<std::string> Draw(int layer) {
        drawn.clear();
        vorn_engine::RenderSceneLayer(layer);
        return drawn;
    }

    std::vector<std::string> drawn;
};

TEST_F(SceneTest, AddingATreeListsItParentFirstAndTheFrameSortsIt) {
    const auto parent = Make("p", 0, 1), first = Make("c1", 2), second = Make("c2", -1);
    parent->AddChild(first);
    parent->AddChild(second);
    vorn_engine::AddToScene(parent);
    EXPECT_THAT(Listed(), ElementsAre("p", "c1", "c2"));
    // Adding appends and marks the list dirty; the order stays as added until the next SceneFrame
    // sorts it.
    EXPECT_TRUE(Scene::Instance().IsDirty());
    for (const auto& n : {parent, first, second}) EXPECT_TRUE(n->IsInScene());

    vorn_engine::SceneFrame();
    // The children are on layer 0, below their parent's layer, so its depth does not count.
    EXPECT_THAT(Listed(), ElementsAre("c2", "c1", "p"));
    EXPECT_FALSE(Scene::Instance().IsDirty());
}

TEST_F(SceneTest, AddingWithoutSelfOrChildrenTakesOnlyWhatIsAsked) {
    const auto parent = Make("p"), child = Make("c");
    parent->AddChild(child);
    // The second argument takes the children and the third the node itself, so this lists p alone
    // and the call with true, false lists c alone.
    vorn_engine::AddToScene(parent, false, true);
    EXPECT_THAT(Listed(), ElementsAre("p"));
    vorn_engine::ClearScene();
    vorn_engine::AddToScene(parent, true, false);
    EXPECT_THAT(Listed(), ElementsAre("c"));
    EXPECT_FALSE(parent->IsInScene());
    vorn_engine::AddToScene(parent);  // the child is listed already: it stays once
    EXPECT_THAT(Listed(), ElementsAre("c", "p"));
}

TEST_F(SceneTest, AKilledNodeIsDrawnUntilTheNextFrameThenDroppedAndFreed) {
    auto node = Make("n");
    const auto other = Make("o");
    vorn_engine::AddToScene(node);
    vorn_engine::AddToScene(other);
    vorn_engine::SceneFrame();
    // A weak pointer does not keep the node alive. Once the test's own pointer is reset, the
    // scene's list is what holds the node, and the watch shows when that ends.
    const std::weak_ptr<NamedNode> watch = node;
    node->Kill();
    node.reset();
    EXPECT_THAT(Draw(0), ElementsAre("n", "o"));
    EXPECT_FALSE(watch.expired());

    // The frame is what takes a killed node off the list; freeing follows because the list held
    // the last owning pointer.
    vorn_engine::SceneFrame();
    EXPECT_TRUE(watch.expired());
    EXPECT_THAT(Listed(), ElementsAre("o"));
    EXPECT_THAT(Draw(0), ElementsAre("o"));
}

TEST_F(SceneTest, ADroppedNodeHasBothFlagsClearAndCanComeBack) {
    // Both flags have to be cleared on dropping, since the node object lives on here and is added
    // a second time.
    const auto node = Make("n");
    vorn_engine::AddToScene(node);
    node->Kill();
    vorn_engine::SceneFrame();
    EXPECT_FALSE(node->IsInScene());
    EXPECT_FALSE(node->IsRemovedFromScene());
    vorn_engine::AddToScene(node);
    EXPECT_THAT(Listed(), ElementsAre("n"));
    EXPECT_TRUE(node->IsInScene());
}

TEST_F(SceneTest, TakenOutAndAddedAgainWithinAFrameStaysListedOnce) {
    const auto node = Make("n"), child = Make("c");
    node->AddChild(child);
    vorn_engine::AddToScene(node);
    vorn_engine::SceneFrame();

    // Removal marks the node and its child but leaves both listed until the next frame.
    vorn_engine::RemoveFromScene(node);
    EXPECT_TRUE(node->IsRemovedFromScene());
    EXPECT_TRUE(child->IsRemovedFromScene());
    EXPECT_TRUE(node->IsFinished());
    // Adding the node back without its children clears the mark on n only. It must not be appended
    // again, so the list stays n, c, and the next frame drops just the child.
    vorn_engine::AddToScene(node, false, true);
    EXPECT_THAT(Listed(), ElementsAre("n", "c"));
    EXPECT_TRUE(node->IsInScene());
    EXPECT_FALSE(node->IsRemovedFromScene());

    vorn_engine::SceneFrame();
    EXPECT_THAT(Listed(), ElementsAre("n"));
    EXPECT_FALSE(child->IsInScene());
    EXPECT_FALSE(child->IsRemovedFromScene());
    vorn_engine::RemoveFromScene(NodePtr());  // nothing to do
}

TEST_F(SceneTest, ALayerIsDrawnNodeByNodeWithoutChildren) {
    // All three nodes on layer 10000 belong to the cursor's tree, but inside is never added to the
    // scene. If drawing went down into children, inside would appear and shadow would be drawn
    // twice.
    const auto cursor = Make("cursor", 0, 10000), shadow = Make("shadow", 0, 10000);
    const auto inside = Make("inside", 0, 10000), below = Make("below", 0, 9999);
    cursor->AddChild(shadow);
    cursor->AddChild(inside);
    vorn_engine::AddToScene(cursor, false, true);
    vorn_engine::AddToScene(shadow);
    vorn_engine::AddToScene(below);
    vorn_engine::SceneFrame();
    EXPECT_THAT(Draw(10000), ElementsAre("cursor", "shadow"));
    EXPECT_THAT(Draw(9999), ElementsAre("below"));
    EXPECT_THAT(Draw(0), ElementsAre());

    shadow->SetVisible(false);
    vorn_engine::SceneFrame();
    EXPECT_THAT(Draw(10000), ElementsAre("cursor"));
}

TEST_F(SceneTest, ADepthChangeThroughAnAncestorIsSortedInTheSameFrame) {
    // World depths start as p 0, c 0 + 1 = 1 and o 3.
    const auto parent = Make("p", 0), child = Make("c", 1), other = Make("o", 3);
    parent->AddChild(child);
    vorn_engine::AddToScene(parent);
    vorn_engine::AddToScene(other);
    vorn_engine::SceneFrame();
    EXPECT_THAT(Listed(), ElementsAre("p", "c", "o"));

    // Data set wholesale marks nothing: the new world depths alone must sort the list.
    vorn_engine::NodeData data = parent->GetData();
    data.z = 2.5f;  // p 2.5, c 3.5: o moves between them
    parent->SetData(data);
    vorn_engine::SceneFrame();
    EXPECT_THAT(Listed(), ElementsAre("p", "o", "c"));

    // A root outside the scene moves its scene child through the world depth alone.
    const auto outside = Make("x", 0);
    const auto inner = Make("i", 0);
    // Only inner is listed, so the scene knows nothing of the parent that decides its depth.
    outside->AddChild(inner, false);
    vorn_engine::AddToScene(inner);
    vorn_engine::SceneFrame();
    // The depth of inner is 0 + 0, which puts it ahead of p at 2.5.
    EXPECT_THAT(Listed(), ElementsAre("i", "p", "o", "c"));
    outside->SetZ(10);
    // The scene does not update a node it does not list, so the new depth has to be passed down by
    // hand. The child then stands at 10, behind c at 3.5.
    outside->UpdateTransform(true);
    vorn_engine::SceneFrame();
    EXPECT_THAT(Listed(), ElementsAre("p", "o", "c", "i"));
}

TEST_F(SceneTest, TheFrameUpdatesEachListedNodeOnceAndNodesAddedMeanwhile) {
    // Adds a node from inside its own update, while the scene is going through its list. That walk
    // therefore has to cope with the list growing under it.
    struct Spawner : NamedNode {
        using NamedNode::NamedNode;
        void UpdateSelf() override {
            NamedNode::UpdateSelf();
            // The pointer is emptied after the first update, so the node is added once however
            // many frames run.
            if (!spawned) return;
            vorn_engine::AddToScene(spawned);
            spawned.reset();
        }
        NodePtr spawned;
    };
    const auto spawner = std::make_shared<Spawner>("s", &drawn);
    const auto late = Make("late"), child = Make("c");
    spawner->spawned = late;
    spawner->AddChild(child, false);  // not in the scene: its owner updates it, not the scene
    vorn_engine::AddToScene(spawner, false, true);
    vorn_engine::SceneFrame();
    // The late node counts one update although it joined during the frame. The unlisted child
    // counts none, as the scene updates what it lists and does not go down the tree.
    EXPECT_EQ(spawner->updates, 1);
    EXPECT_EQ(late->updates, 1);
    EXPECT_EQ(child->updates, 0);
}

TEST_F(SceneTest, ClearingDropsEveryNodeAtOnce) {
    const auto a = Make("a"), b = Make("b");
    vorn_engine::AddToScene(a);
    vorn_engine::AddToScene(b);
    // Leaves b marked for removal but still listed, so clearing is checked on a plain node and on
    // a marked one.
    vorn_engine::RemoveFromScene(b);
    vorn_engine::ClearScene();
    EXPECT_TRUE(Scene::Instance().Nodes().empty());
    for (const auto& n : {a, b}) {
        EXPECT_FALSE(n->IsInScene());
        EXPECT_FALSE(n->IsRemovedFromScene());
    }
    // A frame after clearing finds nothing to update, which the count of 0 for a confirms.
    vorn_engine::SceneFrame();
    EXPECT_EQ(a->updates, 0);
}

TEST_F(SceneTest, ADeadChildLeavesBothItsParentAndTheScene) {
    const auto parent = Make("p"), child = Make("c");
    parent->AddChild(child);
    vorn_engine::AddToScene(parent);
    vorn_engine::SceneFrame();
    // The child dies while its parent lives on, so one frame has to undo both links: the parent's
    // and the scene's.
    child->Die(true);
    vorn_engine::SceneFrame();
    EXPECT_THAT(Listed(), ElementsAre("p"));
    EXPECT_FALSE(child->HasParent());
    EXPECT_FALSE(child->IsInScene());
}

// Draws a small quad at its world position and tells itself apart by its colour.
class QuadNode : public vorn_engine::Node {
public:
    explicit QuadNode(uint32_t tag) : tag_(tag) {}
    void Render() override {
        platform::Quad quad;
        // All corners get the same point and colour, because the test reads back only corner 0.
        for (platform::Vertex& v : quad.v) {
            v.x = GetWorldData().x;
            v.y = GetWorldData().y;
            v.col = tag_;
        }
        vorn_engine::GetGraphics()->Gfx_RenderQuad(quad);
    }

private:
    uint32_t tag_;
};

// Returning false lets the loop go on to the next frame; the window's frame limit ends the run.
bool SceneGameFrame() {
    vorn_engine::SceneFrame();
    return false;
}

// The order of the calls is the order on screen: layer 5 comes over layer 0. Layer 6 is not asked
// for, so the unseen node is never drawn.
bool SceneGameRender() {
    vorn_engine::RenderSceneLayer(0);
    vorn_engine::RenderSceneLayer(5);
    return false;
}

class SceneEngineTest : public vorn_test::EngineFixture {
protected:
    // The nodes are let go before the base class takes the engine down.
    void TearDown() override {
        vorn_engine::ClearScene();
        EngineFixture::TearDown();
    }

    // Tag and x of every quad of one frame, in drawing order.
    std::vector<std::pair<uint32_t, float>> FrameQuads(int frame) const {
        std::vector<std::pair<uint32_t, float>> quads;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.frame == frame) quads.emplace_back(q.quad.v[0].col, q.quad.v[0].x);
        return quads;
    }
};

TEST_F(SceneEngineTest, TheGameDrawsTheSceneLayerByLayerInDepthOrder) {
    using Quad = std::pair<uint32_t, float>;
    vorn_engine::SetFrameCallback(SceneGameFrame);
    vorn_engine::SetRenderCallback(SceneGameRender);
    const auto top = std::make_shared<QuadNode>(1), deep = std::make_shared<QuadNode>(2);
    const auto moved = std::make_shared<QuadNode>(3), unseen = std::make_shared<QuadNode>(4);
    top->SetLayer(5);
    deep->SetZ(-1);
    moved->SetPosition(10, 0);
    top->SetPosition(100, 0);
    top->AddChild(moved);  // on layer 0 under a layer-5 parent, at the parent's x + 10
    unseen->SetLayer(6);
    // moved is not named here, because adding top brings its child along.
    for (const auto& n : {NodePtr(top), NodePtr(deep), NodePtr(unseen)}) vorn_engine::AddToScene(n);
    // The kill in frame 1 comes before that frame's SceneFrame, so deep is already missing from
    // the quads of frame 1.
    window_->At(1, [&] { deep->Kill(); });
    window_->SetFrameLimit(2);

    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RunCore();
    // Layer 0 comes first by depth: deep at -1, then moved at x 100 + 10 = 110. top follows from
    // layer 5.
    EXPECT_THAT(FrameQuads(0), ElementsAre(Quad(2, 0), Quad(3, 110), Quad(1, 100)));
    EXPECT_THAT(FrameQuads(1), ElementsAre(Quad(3, 110), Quad(1, 100)));
}

}  // namespace
