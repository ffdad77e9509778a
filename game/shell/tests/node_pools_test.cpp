/*
 * Exercises two fixed-size holders of engine nodes: a pool that draws its nodes itself, outside
 * the scene, and a list whose instances live in the scene on the list's layer. Both hand out ids
 * from a counter and answer -1 when full. Each test builds nodes from the small Lua tables below,
 * steps time by whole frames, and then looks at slots, ids, scene membership or drawn quads. Slots
 * come free in the pool's render and the list's update, so a test has to run a frame before it
 * expects an ended node to be gone.
 */
#include "effect_pool.h"
#include "node_instances.h"

#include "shared_config_fixture.h"

#include "vorn_node_factory.h"
#include "vorn_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vorn_engine::NodePtr;

// "blink" dies with its 50 ms fx; "still" has no fx and lives on; "short" is an animation of
// 50 ms; "fly" moves along a line at 100 px/s until it reaches its end point; "dot" draws an
// 8 by 8 picture and "blinking_dot" does so until its fx ends.
const char* const engine_tables = R"(
    FX = {
        short = { stopflags = 1, lifetime = 50, pos = { 0, 0, 0, 0 } },
        fly = { stopflags = 2, pos = { 0, 0, 400, 0 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } } },
    }
    NODES = {
        blink = { fx = 'short', die_with_fx_stop = true },
        still = { id = 'still', node_data = { x = 5, y = 6, hscale = 1, vscale = 1 }, children = { { id = 'child' } } },
        dot = { type = 1, image = 'dot' },
        blinking_dot = { type = 1, image = 'dot', fx = 'short', die_with_fx_stop = true },
    }
)";

// Owns a fresh pool and list for each test, over an engine started with the tables above.
class NodePoolsTest : public shell_test::SharedConfigFixture {
protected:
    void SetUp() override {
        SharedConfigFixture::SetUp();
        StartWithConfig(Sheet("dot", 8, 8, 8, 1) + engine_tables);
        // Scene counts and drawn quads in the tests rely on starting from an empty scene.
        vorn_engine::ClearScene();
    }

    void TearDown() override {
        // Both holders are emptied before the base fixture's teardown runs, while the engine they
        // were filled under is still up.
        fx_node_pool_destroy(*pool);
        node_instance_list_destroy(*list);
        SharedConfigFixture::TearDown();
    }

    // The game's frame and render steps as the owners run them, frames of 60 ms.
    void PoolFrames(int frames) { RunFrames(frames, 0.06f, [] {}, [this] { fx_node_pool_render(*pool); }); }
    // The default frame of 60 ms is longer than the 50 ms fx, so a single frame ends it. The scene
    // steps before the list's update, so a node killed by the update leaves the scene only in the
    // frame after.
    void ListFrames(int frames, float dt = 0.06f) {
        RunFrames(frames, dt, [] { vorn_engine::SceneFrame(); }, [this] { node_instance_list_update(*list); });
    }

    // Children are listed too, so one "still" adds two nodes.
    static size_t SceneSize() { return vorn_engine::Scene::Instance().Nodes().size(); }

    // Big records, as the game keeps them: inside their owners, not on the stack.
    std::unique_ptr<fx_node_pool> pool = std::make_unique<fx_node_pool>();
    std::unique_ptr<node_instance_list> list = std::make_unique<node_instance_list>();
};

// Ids and slots differ by one at the start: id 1 sits in slot 0. The single "blink" there is the
// only node that can end, so it alone makes room.
TEST_F(NodePoolsTest, AFullPoolAnswersMinusOneUntilADeadNodesSlotIsFreedByTheRender) {
    EXPECT_EQ(fx_node_pool_spawn(*pool, "blink"), 1);
    for (int i = 2; i <= fx_node_pool_slots; ++i) ASSERT_EQ(fx_node_pool_spawn(*pool, "still"), i);
    EXPECT_EQ(fx_node_pool_spawn(*pool, "still"), -1);
    // A refused spawn uses up no id, so the next successful one gets fx_node_pool_slots + 1.
    EXPECT_EQ(pool->id_counter, fx_node_pool_slots);

    // Holding the pointer lets the test look at the dead node and tell it from the one that takes
    // its slot later.
    const NodePtr blink = pool->nodes[0];
    PoolFrames(1);
    EXPECT_FALSE(blink->IsAlive());
    EXPECT_FALSE(pool->used[0]);
    EXPECT_TRUE(pool->used[1] && pool->used[fx_node_pool_slots - 1]);
    // Kept until the slot is reused.
    EXPECT_EQ(pool->nodes[0], blink);

    // Slot 0 is the only free one; the id goes on counting instead of being reused with the slot.
    EXPECT_EQ(fx_node_pool_spawn(*pool, "still"), fx_node_pool_slots + 1);
    EXPECT_TRUE(pool->used[0]);
    EXPECT_EQ(pool->ids[0], fx_node_pool_slots + 1);
    EXPECT_NE(pool->nodes[0], blink);
}

TEST_F(NodePoolsTest, PoolNodesAreDrawnOutsideTheScene) {
    fx_node_pool_spawn(*pool, "blinking_dot");
    EXPECT_FALSE(pool->nodes[0]->IsInScene());
    graphics_->ClearQuads();
    // The first 60 ms frame ends the 50 ms fx, yet that frame still draws the picture. The second
    // draws nothing, hence one quad and not two.
    PoolFrames(2);
    // Drawn in the frame it died in, then no more.
    EXPECT_EQ(graphics_->Quads().size(), 1u);
}

TEST_F(NodePoolsTest, IdsCountFromOneAndWrapToZeroAfter999999998) {
    // Starting one below the last id shows the whole wrap in three spawns: 999999998, 0, 1.
    pool->id_counter = 999999997;
    list->id_counter = 999999997;
    EXPECT_EQ(fx_node_pool_spawn(*pool, "still"), 999999998);
    EXPECT_EQ(fx_node_pool_spawn(*pool, "still"), 0);
    EXPECT_EQ(fx_node_pool_spawn(*pool, "still"), 1);
    EXPECT_EQ(node_instance_create_at(*list, "still", ""), 999999998);
    EXPECT_EQ(node_instance_create_at(*list, "still", ""), 0);
    // The find answers a slot, not an id: 999999998 took slot 0, so id 0 is in slot 1. Zero is an
    // ordinary id after the wrap, and callers can't use it to mean none.
    EXPECT_EQ(node_instance_find(*list, 0), 1);
    EXPECT_FALSE(node_instance_gone(*list, 0));

    // Clearing the pool restarts its ids at 1, as do both the list's reset and its remove-all
    // below. An id kept from before such a call may therefore name a new node.
    fx_node_pool_clear(*pool);
    EXPECT_FALSE(pool->used[0]);
    EXPECT_EQ(fx_node_pool_spawn(*pool, "still"), 1);
    node_instance_list_reset(*list, 12);
    EXPECT_EQ(node_instance_create_at(*list, "still", ""), 1);
    node_instance_remove_all(*list);
    EXPECT_EQ(node_instance_create_at(*list, "still", ""), 1);
}

TEST_F(NodePoolsTest, AFullInstanceListAnswersMinusOneAndCreatesNothing) {
    const NodePtr prototype = vorn_engine::GetNodeByName("still");
    // Odd ids come from clones and even ones from creation by name, which shows that both ways
    // share one counter and one limit.
    for (int i = 1; i <= node_instance_slots; ++i)
        ASSERT_EQ(i % 2 ? node_instance_clone_at(*list, prototype, "") : node_instance_create_at(*list, "still", ""),
                  i);
    const size_t listed = SceneSize();
    // Each instance brings its child along; the prototype itself is not in the scene and isn't
    // counted.
    EXPECT_EQ(listed, 2u * node_instance_slots);
    EXPECT_EQ(node_instance_clone_at(*list, prototype, "short"), -1);
    EXPECT_EQ(node_instance_create_at_ex(*list, "still", "", 1, 2), -1);
    EXPECT_EQ(SceneSize(), listed);
    EXPECT_EQ(list->id_counter, node_instance_slots);

    // Id 500 was the 500th filled, so it sits in slot 499, and the new instance must turn up in
    // that same slot under a new id.
    node_instance_remove(*list, 500);
    EXPECT_EQ(node_instance_create_at(*list, "still", ""), node_instance_slots + 1);
    EXPECT_EQ(node_instance_find(*list, node_instance_slots + 1), 499);
}

TEST_F(NodePoolsTest, InstancesEnterTheSceneOnTheListsLayerAboveEarlierOnes) {
    node_instance_list_reset(*list, 7);
    // One prototype can serve many clones: the list puts a copy in the scene and leaves the
    // original out of it.
    const NodePtr prototype = vorn_engine::GetNodeByName("still");
    const int first = node_instance_clone_at(*list, prototype, "");
    const int second = node_instance_create_at_ex(*list, "still", "", 300, 200);
    const NodePtr a = list->nodes[node_instance_find(*list, first)];
    const NodePtr b = list->nodes[node_instance_find(*list, second)];
    EXPECT_NE(a, prototype);
    EXPECT_FALSE(prototype->IsInScene());
    for (const NodePtr& node : {a, b}) {
        EXPECT_TRUE(node->IsInScene());
        EXPECT_TRUE(node->GetChild(0)->IsInScene());
        // The layer given to the reset reaches the child as well as the node.
        EXPECT_EQ(node->GetLayer(), 7);
        EXPECT_EQ(node->GetChild(0)->GetLayer(), 7);
    }
    // Z follows the order of creation, 1 and then 2, so a later instance lies above an earlier one
    // on the same layer.
    EXPECT_FLOAT_EQ(a->GetZ(), 1);
    EXPECT_FLOAT_EQ(b->GetZ(), 2);
    // Without a position the node keeps its descriptor's.
    EXPECT_FLOAT_EQ(a->GetData().x, 5);
    EXPECT_FLOAT_EQ(b->GetData().x, 300);
    EXPECT_FLOAT_EQ(b->GetData().y, 200);
    // An empty fx name marks the instance as not animated, so no ended fx will free it.
    EXPECT_FALSE(list->animated[0] || list->animated[1]);
}

TEST_F(NodePoolsTest, AnInstanceIsFreedWhenItsAnimationEndsOrItIsNoLongerAlive) {
    const int animated = node_instance_create_at(*list, "still", "short");
    const int placed = node_instance_create_at_ex(*list, "still", "", 30, 40);
    const NodePtr animated_node = list->nodes[node_instance_find(*list, animated)];
    const NodePtr placed_node = list->nodes[node_instance_find(*list, placed)];
    EXPECT_TRUE(list->animated[0]);
    EXPECT_FALSE(node_animation_done(animated_node));

    // One frame of 60 ms outlasts the 50 ms animation, and the update then kills the node together
    // with its child.
    ListFrames(1);
    EXPECT_TRUE(node_animation_done(animated_node));
    EXPECT_TRUE(node_instance_gone(*list, animated));
    EXPECT_FALSE(animated_node->IsAlive());
    EXPECT_FALSE(animated_node->GetChild(0)->IsAlive());
    // An instance without an animation stays where it was put.
    ListFrames(5);
    EXPECT_FALSE(node_instance_gone(*list, placed));
    EXPECT_FLOAT_EQ(placed_node->GetData().x, 30);
    // Nothing to wait for on a node without an fx.
    EXPECT_TRUE(node_animation_done(placed_node));
    // The scene drops the dead one in its next frame.
    EXPECT_FALSE(animated_node->IsInScene());

    // Killing the node directly also frees its slot at the next update, even for an instance that
    // isn't animated.
    placed_node->Kill();
    ListFrames(1);
    EXPECT_TRUE(node_instance_gone(*list, placed));
    // No node at all answers false, unlike a node without an fx, which counts as done.
    EXPECT_FALSE(node_animation_done(nullptr));
}

TEST_F(NodePoolsTest, AnAnimationWithAPositionRunsToTheGivenEndOrToTheOrigin) {
    // 100 px at 100 px/s: both have arrived, and are freed, after a little more than a second.
    const int to_end = node_instance_create_at_ex2(*list, "still", "fly", 10, 20, 110, 20);
    // Given a start only, the path ends at the origin; the variant above takes both ends. Either
    // way the points in the call replace those in the "fly" table.
    const int to_origin = node_instance_create_at_ex(*list, "still", "fly", 60, 80);
    const NodePtr a = list->nodes[node_instance_find(*list, to_end)];
    const NodePtr b = list->nodes[node_instance_find(*list, to_origin)];
    // After 0.3 s at 100 px/s each has gone 30 px. The first is at 10 + 30 = 40; the second, 100
    // px from the origin along (60, 80), has lost 18 in x and 24 in y.
    ListFrames(3, 0.1f);
    EXPECT_NEAR(a->GetData().x, 40, 1e-3);
    EXPECT_NEAR(b->GetData().x, 60 - 18, 1e-3);
    EXPECT_NEAR(b->GetData().y, 80 - 24, 1e-3);
    // Twelve frames make 1.2 s, enough for 120 px, but the motion stops at the end point after
    // 100. The held pointers still show that last position once the slots are free.
    ListFrames(9, 0.1f);
    EXPECT_NEAR(a->GetData().x, 110, 1e-3);
    EXPECT_NEAR(a->GetData().y, 20, 1e-3);
    EXPECT_NEAR(b->GetData().x, 0, 1e-3);
    EXPECT_NEAR(b->GetData().y, 0, 1e-3);
    EXPECT_TRUE(node_instance_gone(*list, to_end));
    EXPECT_TRUE(node_instance_gone(*list, to_origin));

    const NodePtr prototype = vorn_engine::GetNodeByName("still");
    // A clone takes the same start and end points: 30 of its 50 px are covered after three frames,
    // so it is still under way.
    const int cloned = node_instance_clone_at_ex(*list, prototype, "fly", 0, 0, 0, 50);
    const NodePtr c = list->nodes[node_instance_find(*list, cloned)];
    ListFrames(3, 0.1f);
    EXPECT_NEAR(c->GetData().x, 0, 1e-3);
    EXPECT_NEAR(c->GetData().y, 30, 1e-3);
}

TEST_F(NodePoolsTest, RemoveTakesAnInstanceOutOfTheSceneOnceAndResetLeavesThemIn) {
    const int first = node_instance_create_at(*list, "still", "");
    const int second = node_instance_create_at(*list, "still", "");
    const NodePtr a = list->nodes[0], b = list->nodes[1];
    // An id that was never handed out counts as gone, so waiting on it ends at once.
    EXPECT_TRUE(node_instance_gone(*list, 77));
    EXPECT_EQ(node_instance_find(*list, 77), -1);

    node_instance_remove(*list, first);
    EXPECT_TRUE(node_instance_gone(*list, first));
    EXPECT_FALSE(a->IsInScene());
    EXPECT_FALSE(a->GetChild(0)->IsInScene());
    // Removal only takes the node out of the scene and doesn't kill it, unlike an animation's end.
    EXPECT_TRUE(a->IsAlive());
    // A second removal of the same id does nothing, and the other instance keeps its slot.
    node_instance_remove(*list, first);
    EXPECT_FALSE(node_instance_gone(*list, second));
    EXPECT_TRUE(b->IsInScene());

    // A reset forgets the instances but leaves their nodes in the scene, so whoever still wants
    // them gone has to remove them first.
    node_instance_list_reset(*list, 3);
    EXPECT_TRUE(node_instance_gone(*list, second));
    EXPECT_TRUE(b->IsInScene());
    EXPECT_EQ(list->layer, 3);

    node_instance_create_at(*list, "still", "");
    const NodePtr c = list->nodes[0];
    // Only what the list holds now is taken out: the node it forgot at the reset stays in the
    // scene.
    node_instance_remove_all(*list);
    EXPECT_FALSE(c->IsInScene());
    EXPECT_TRUE(b->IsInScene());
}

TEST_F(NodePoolsTest, TheUpdateDrawsOnlyTheListsLayer) {
    node_instance_create_at_ex(*list, "dot", "", 100, 100);
    const NodePtr other = vorn_engine::GetNodeByName("dot");
    other->SetLayer(3);
    vorn_engine::AddToScene(other);
    graphics_->ClearQuads();
    // One quad per frame for the list's own dot makes two; the dot on layer 3 would bring it to
    // four if the update drew the whole scene.
    ListFrames(2);
    ASSERT_EQ(graphics_->Quads().size(), 2u);
    EXPECT_FLOAT_EQ(graphics_->Quads()[0].quad.v[0].x, 100);
}

}  // namespace
