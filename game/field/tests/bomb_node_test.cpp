/*
 * Checks a node that shows a main node with fragments around it and moves the fragments by tables
 * of displacement points. Descriptors are written into the Lua global NODES, loaded by name
 * through the node factory under type 100 and cast back to BombNode. The tests then act as the
 * clock: they advance the main node's counter and call Update, which places the fragments by the
 * counter's frame. The type has to be registered before the first load. Further tests cover
 * descriptors with parts left out and the independence of a clone.
 */
#include "bomb_node.h"

#include "vorn_image_node.h"
#include "vorn_lua.h"
#include "vorn_node_factory.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(BombNodeTypeTest, RegistersOnceAndDescriptorsOfType100LoadThroughIt) {
    // The factory lives as long as the process: the game's start, in a test before, may have
    // registered the type already.
    const bool registered_before = static_cast<bool>(vorn_engine::NodeFactoryInstance().Create(100));
    // The call returns true when it adds the type and false when the type is there already, so the
    // first result depends on what ran before in this process, while the second is false in either
    // case.
    EXPECT_EQ(register_bomb_node_type(), !registered_before);
    EXPECT_FALSE(register_bomb_node_type());
    ASSERT_TRUE(vorn_engine::NodeFactoryInstance().Create(100));

    ASSERT_EQ(vorn_engine::DoLuaString(
                  "NODES = { bomb = { type = 100, id = 'b', layer = 3, node_data = { x = 7, y = 9,"
                  " hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }"),
              0);
    const vorn_engine::NodePtr node = vorn_engine::GetNodeByNameTyped("bomb", 100);
    // The loaded node reports 0, not the 100 it was asked for: 100 is the key of the descriptor
    // and the factory.
    EXPECT_EQ(node->TypeId(), 0);
    EXPECT_EQ(node->GetId(), "b");
    EXPECT_EQ(node->GetLayer(), 3);
    EXPECT_EQ(node->GetData().x, 7);
}

// A bomb node over a counter of five 10 ms frames, with fragments of three, two and no
// displacement points; the counter advances only when the test advances it.
class BombNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorn_engine::RegisterImageNodeTypes();
        register_bomb_node_type();
        // NODES is assigned whole, so descriptors that a test adds later are gone at the next
        // SetUp.
        ASSERT_EQ(vorn_engine::DoLuaString(R"(
            FX = { none = { stopflags = 0 } }
            COUNTER = { cnt_blast = { 0, 0, 0, 4, 0, -10000, 0, 1, false, 10 } }
            NODES = {
                blast_main = { type = 2, id = 'main', counter = 'cnt_blast' },
                blast_still = { type = 2, id = 'still' },
                shard = { type = 0, id = 'shard' },
                bomb = { type = 100, id = 'b', bomb_node = 'blast_main', framedata = {
                    { node = 'shard', displacement = { { 10, -5 }, { 20, -10 }, { 30, -15 } } },
                    { node = 'shard', displacement = { { -4, 2 }, { -8, 4 } } },
                    { node = 'shard' },
                } },
                bomb_still = { type = 100, bomb_node = 'blast_still', framedata = {
                    { node = 'shard', displacement = { { 5, 6 }, { 7, 8 } } } } },
            })"),
                  0);
    }

    // Null when the loaded node is not a BombNode, so the tests assert the result before using it.
    static std::shared_ptr<BombNode> Load(const char* name) {
        return std::dynamic_pointer_cast<BombNode>(vorn_engine::GetNodeByNameTyped(name, 100));
    }

    static vorn_engine::LuaVector At(const BombNode& node, int fragment) {
        return node.GetFragments()[static_cast<size_t>(fragment)].node->GetPosition();
    }
};

TEST_F(BombNodeTest, FragmentsTakeTheirPlaceForTheCountersFrame) {
    const std::shared_ptr<BombNode> bomb = Load("bomb");
    ASSERT_TRUE(bomb);
    ASSERT_TRUE(bomb->GetMainNode());
    ASSERT_EQ(bomb->GetFragments().size(), 3u);
    EXPECT_EQ(bomb->TypeId(), 0);
    EXPECT_EQ(bomb->GetMainNode()->GetParent(), bomb.get());
    EXPECT_EQ(bomb->GetFragments()[0].node->GetParent(), bomb->GetMainNode().get());
    EXPECT_EQ(bomb->GetChildCount(), 0) << "drawn by the bomb node, not by the tree walks";

    struct frame_case {
        int frame;
        vorn_engine::LuaVector first, second;
    };
    // Three points repeat every three frames, two every two.
    const frame_case frames[] = {{0, {10, -5}, {-4, 2}}, {1, {20, -10}, {-8, 4}}, {2, {30, -15}, {-4, 2}},
                                 {3, {10, -5}, {-8, 4}}, {4, {20, -10}, {-4, 2}}};
    // The frame modulo the table's length picks the point: frame 4 gives 4 % 3 = 1, the point (20,
    // -10), and 4 % 2 = 0, the point (-4, 2).
    for (const frame_case& f : frames) {
        bomb->Update(false);
        EXPECT_EQ(bomb->GetMainNode()->GetCounter().GetFrame(), f.frame);
        EXPECT_FLOAT_EQ(At(*bomb, 0).x, f.first.x) << f.frame;
        EXPECT_FLOAT_EQ(At(*bomb, 0).y, f.first.y) << f.frame;
        EXPECT_FLOAT_EQ(At(*bomb, 1).x, f.second.x) << f.frame;
        EXPECT_FLOAT_EQ(At(*bomb, 1).y, f.second.y) << f.frame;
        EXPECT_FLOAT_EQ(At(*bomb, 2).x, 0) << "no table: the main node's centre";
        EXPECT_FLOAT_EQ(At(*bomb, 2).y, 0);
        // The first step has one extra millisecond, so the running totals 11, 21, 31 and 41 ms
        // fall inside frames 1 to 4 and not on their borders.
        bomb->GetMainNode()->GetCounter().Advance(f.frame == 0 ? 11 : 10);
    }
}

TEST_F(BombNodeTest, WithAnInactiveCounterEveryFragmentSitsAtItsFirstPoint) {
    const std::shared_ptr<BombNode> bomb = Load("bomb_still");
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->GetMainNode()->GetCounter().IsActive());
    for (int step = 0; step < 3; ++step) {
        // Steps of 25 ms add up to several 10 ms frames, so a counter that ran would bring up the
        // second point (7, 8) in the course of the loop.
        bomb->GetMainNode()->GetCounter().Advance(25);
        bomb->Update(false);
        EXPECT_FLOAT_EQ(At(*bomb, 0).x, 5);
        EXPECT_FLOAT_EQ(At(*bomb, 0).y, 6);
    }
}

TEST_F(BombNodeTest, AMissingOrBrokenDescriptorGivesAnEmptyMainNodeAndNoFragments) {
    ASSERT_EQ(vorn_engine::DoLuaString("NODES.bare = { type = 100 } NODES.odd = { type = 100, framedata = { 7 } }"),
              0);
    const std::shared_ptr<BombNode> bare = Load("bare");
    ASSERT_TRUE(bare && bare->GetMainNode());
    EXPECT_TRUE(bare->GetFragments().empty());
    bare->Update(false);
    // The entry 7 is no table, yet it yields a fragment with a node that can be placed; without
    // points it rests at 0.
    const std::shared_ptr<BombNode> odd = Load("odd");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->GetFragments().size(), 1u) << "a broken entry still counts";
    EXPECT_TRUE(odd->GetFragments()[0].displacement.empty());
    odd->Update(false);
    EXPECT_FLOAT_EQ(At(*odd, 0).x, 0);
    // Straight from the creating function, with no descriptor loaded, there is no main node;
    // Update and Render have to get by without one.
    const std::shared_ptr<BombNode> created = std::dynamic_pointer_cast<BombNode>(bomb_node_create());
    ASSERT_TRUE(created);
    EXPECT_FALSE(created->GetMainNode());
    created->Update(false);
    created->Render();
}

TEST_F(BombNodeTest, ACloneHasItsOwnNodesAndTablesAndAFreshBase) {
    const std::shared_ptr<BombNode> bomb = Load("bomb");
    ASSERT_TRUE(bomb);
    bomb->SetPosition(40, 50);
    bomb->StartFx("none");
    bomb->GetMainNode()->GetCounter().Advance(11);
    std::shared_ptr<BombNode> clone = std::dynamic_pointer_cast<BombNode>(bomb->Clone(true));
    ASSERT_TRUE(clone);
    EXPECT_NE(clone->GetMainNode(), bomb->GetMainNode());
    EXPECT_EQ(clone->GetMainNode()->GetParent(), clone.get());
    ASSERT_EQ(clone->GetFragments().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(clone->GetFragments()[i].node, bomb->GetFragments()[i].node) << i;
        EXPECT_EQ(clone->GetFragments()[i].node->GetParent(), clone->GetMainNode().get()) << i;
        EXPECT_EQ(clone->GetFragments()[i].displacement.size(), bomb->GetFragments()[i].displacement.size()) << i;
    }
    EXPECT_FALSE(clone->GetFx()) << "a clone starts without an effect";
    EXPECT_EQ(clone->GetId(), "");
    EXPECT_FLOAT_EQ(clone->GetData().x, 0);
    EXPECT_EQ(clone->GetMainNode()->GetCounter().GetFrame(), 1) << "the main node is a copy of its state";

    clone->GetFragments()[0].node->SetPosition(99, 99);
    clone->Update(false);
    bomb->Update(false);
    EXPECT_FLOAT_EQ(At(*bomb, 0).x, 20) << "the original follows its own counter";
    // The parent link is compared as a plain pointer, so the clone is destroyed first to show that
    // its end leaves the original's main node attached.
    clone.reset();
    bomb->Update(false);
    EXPECT_EQ(bomb->GetMainNode()->GetParent(), bomb.get());
}

}  // namespace
