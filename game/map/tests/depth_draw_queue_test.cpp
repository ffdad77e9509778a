// The depth draw queue on plain nodes: the layer each add takes, the per-layer cap, the order
// of drawing, the empty flush, and that a node advances only in the frames it is added.
#include "depth_draw_queue.h"
#include "map_kit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using vorn_engine::NodePtr;

using drawn = std::pair<std::string, int>;

// The id is what the tests recognise a node by in the record of draws. The x of 0 plays no part in
// the expected layers.
NodePtr named_at(const std::string& id, float y) {
    NodePtr node = std::make_shared<vorn_engine::Node>();
    node->SetId(id);
    node->SetPosition(0, y);
    return node;
}

// A queue of its own (the global one belongs to the running game) and what its flushes draw.
class DepthDrawQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The watch reports each node the flush draws together with its layer, in drawing order,
        // which is the order the expected lists rely on.
        depth_draw_watch = [this](const NodePtr& node, int layer) { drawn_.push_back({node->GetId(), layer}); };
    }
    // The watch is shared by the whole program and its callback holds this fixture, so it must be
    // removed before the fixture is gone.
    void TearDown() override { depth_draw_watch.clear(); }

    // The record is emptied first, so the result holds this flush alone and a test can flush
    // several times.
    std::vector<drawn> Flush() {
        drawn_.clear();
        queue_->flush();
        return drawn_;
    }

    std::unique_ptr<depth_queue> queue_ = std::make_unique<depth_queue>();
    std::vector<drawn> drawn_;
};

TEST_F(DepthDrawQueueTest, AnAddByYTakesTheRowOfItsYWithinTheRowsOfTheScreen) {
    // The y is cut to a whole row, 12.99 giving 12, and held to 0 to 767. The value 1e30 does not
    // fit an int, so the limit has to be applied before the conversion, whose result would
    // otherwise be undefined.
    const std::pair<float, int> rows[] = {{767.9f, 767}, {768, 767}, {5000, 767}, {1e30f, 767}, {-0.5f, 0},
                                          {-3, 0},       {0, 0},     {12.99f, 12}, {400.5f, 400}};
    for (const auto& row : rows) {
        queue_->add_by_y(named_at("n", row.first));
        const std::vector<drawn> out = Flush();
        ASSERT_EQ(out.size(), 1u) << row.first;
        EXPECT_EQ(out[0].second, row.second) << row.first;
    }
}

// A y can reach row 767 at most, which leaves layer 768 in front of every node placed by its row.
// front_900 is brought down to 768 and comes before front_768 because it was added earlier.
TEST_F(DepthDrawQueueTest, AFixedLayerAboveTheFrontIsTheFrontBelowZeroTheBack) {
    queue_->add_at_layer(named_at("front_900", 10), 900);
    queue_->add_by_y(named_at("by_y_767", 767.5f));
    queue_->add_at_layer(named_at("front_768", 10), depth_front_layer);
    queue_->add_at_layer(named_at("back_minus", 500), -4);
    EXPECT_EQ(Flush(), (std::vector<drawn>{{"back_minus", 0}, {"by_y_767", 767}, {"front_900", 768}, {"front_768", 768}}));
}

TEST_F(DepthDrawQueueTest, ALayerDrawsItsFirst299AddsTheRestOverwriteItsLastSlot) {
    // Adds 0 to 298 fill the slots that are drawn. Adds 299 to 304 write over one another in the
    // slot after them.
    for (int i = 0; i < 305; ++i) queue_->add_at_layer(named_at(std::to_string(i), 0), 40);
    const std::vector<drawn> out = Flush();
    ASSERT_EQ(out.size(), 299u);
    EXPECT_EQ(out.front().first, "0");
    EXPECT_EQ(out.back().first, "298") << "the 300th and later adds share the last slot, which is not drawn";
    // A count left over from the full layer would send this node to the undrawn slot, so its being
    // drawn shows that the layer starts again from its first slot.
    queue_->add_at_layer(named_at("next_frame", 0), 40);
    EXPECT_EQ(Flush(), (std::vector<drawn>{{"next_frame", 40}})) << "the flush emptied the layer";
}

// The values 300.9 and 300.1 fall into the same row, so the fraction does not sort them; the order
// of adding does. The fixed layer 300 shares that row, and its node's y of 999 counts for nothing.
TEST_F(DepthDrawQueueTest, LowerLayersDrawFirstAndOneLayerInTheOrderOfAdding) {
    queue_->add_by_y(named_at("low_row_first", 300.9f));
    queue_->add_by_y(named_at("low_row_second", 300.1f));
    queue_->add_by_y(named_at("high_row", 120));
    queue_->add_at_layer(named_at("fixed_300", 999), 300);
    EXPECT_EQ(Flush(), (std::vector<drawn>{{"high_row", 120}, {"low_row_first", 300}, {"low_row_second", 300},
                                           {"fixed_300", 300}}));
}

TEST_F(DepthDrawQueueTest, AFlushWithoutAddsDrawsNothingAndANodeAddedTwiceDrawsTwice) {
    EXPECT_TRUE(Flush().empty());
    const NodePtr twice = named_at("twice", 50);
    queue_->add_by_y(twice);
    queue_->add_by_y(twice);
    EXPECT_EQ(Flush(), (std::vector<drawn>{{"twice", 50}, {"twice", 50}}));
    EXPECT_TRUE(Flush().empty()) << "a second flush in the frame";
}

// The adds come in a mixed order to show that the layers alone decide: back is layer 0 whatever
// its y of 700, and front is layer 768 whatever its y of 0.
TEST_F(DepthDrawQueueTest, TheGlobalQueueTakesItsBackAndFrontAdds) {
    depth_draw_queue_add_front(named_at("front", 0));
    depth_draw_queue_add_back(named_at("back", 700));
    depth_draw_queue_add_at_layer(named_at("layer_5", 0), 5);
    depth_draw_queue_add_by_y(named_at("row_9", 9.5f));
    // The global queue is flushed by its own function and not by the Flush helper, so the record
    // has to be emptied here.
    drawn_.clear();
    depth_draw_queue_flush();
    EXPECT_EQ(drawn_, (std::vector<drawn>{{"back", 0}, {"layer_5", 5}, {"row_9", 9}, {"front", 768}}));
}

// In the running game: an fx advances only in the frames its node is added, twice when added
// twice.
class DepthDrawQueueGameTest : public map_test::MapKit {};

TEST_F(DepthDrawQueueGameTest, ANodeMovesOnlyInFramesItIsAdded) {
    AppendToScript("vorn_engine.lua",
                   "FX.depth_test_drift = { stopflags = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },"
                   " velocity = { data = { 0, 60, 60 } } }");
    // The outer pointer is a holder shared by the callbacks: the node itself is made in frame 3,
    // after the later callbacks have been set up.
    auto node = std::make_shared<NodePtr>();
    std::vector<float> ys;
    At(3, [node] {
        *node = std::make_shared<vorn_engine::Node>();
        (*node)->StartFx("depth_test_drift");
        (*node)->GetFx()->Start(0, 0, 0, 1000);
    });
    // Frame 4: added once; 5: not added; 6: added twice.
    const int adds[] = {1, 0, 2};
    // The number of adds is copied into each callback, and the position is read after the flush
    // because drawing is what moves the fx on.
    for (int i = 0; i < 3; ++i)
        At(4 + i, [node, &ys, n = adds[i]] {
            for (int k = 0; k < n; ++k) depth_draw_queue_add_at_layer(*node, 10);
            depth_draw_queue_flush();
            ys.push_back((*node)->GetPosition().y);
        });
    ASSERT_EQ(Run(8), 0);
    ASSERT_EQ(ys.size(), 3u);
    // The fx starts at 0, so the y after the first flush is the length of one step. The other two
    // frames are measured against it, which spares the test a fixed speed.
    const float step = ys[0];
    EXPECT_GT(step, 0.5f);
    EXPECT_FLOAT_EQ(ys[1], ys[0]) << "not added: it stands still";
    EXPECT_NEAR(ys[2], ys[1] + 2 * step, 0.01f) << "added twice: it moved two steps";
}

}  // namespace
