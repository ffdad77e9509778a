/*
 * Checks how image nodes and their alpha window kind turn a sprite sheet into quads: position,
 * tint, the frame shown and the cross-fade between frames. Nodes are built by name from a script,
 * their counters are moved on by hand or by running engine frames, and the quads caught during
 * Render are read back as frame numbers and alphas. Texture coordinates tell the frames apart, so
 * the helpers depend on the sheet's layout of four 32-texel frames in a row.
 */
#include "resource_fixture.h"

#include "vorn_image_node.h"
#include "vorn_node_factory.h"

#include <gtest/gtest.h>

namespace {

using vorn_engine::AlphaWindowNode;
using vorn_engine::ImageNode;
using vorn_engine::NodePtr;

// The sheet frame a quad shows: frames are 32 texels wide on a 128-texel row.
int FrameOf(const platform::Quad& quad) { return static_cast<int>(quad.v[0].tx * 128 / 32 + 0.5f); }

// The top byte of the packed colour is the alpha.
uint32_t Alpha(const platform::Quad& quad) { return quad.v[0].col >> 24; }

class ImageNodeTest : public vorn_test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        Start(Sheet("sheet", 128, 32, 32, 4) + R"(
            COUNTER = { anim = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 200 } }
            local data = { x = 10.7, y = 3.2, hscale = 1, vscale = 1,
                           color = { 255, 255, 255, 255 } }
            NODES = {
                pic = { type = 1, node_data = data, image = "sheet" },
                win = { type = 2, node_data = data, image = "sheet", counter = "anim",
                        alfa_window = 0.5 },
                lost = { type = 2, node_data = data, image = "sheet", counter = "nope",
                         alfa_window = 0.5 },
            }
        )");
    }

    std::shared_ptr<AlphaWindowNode> Window(const char* name = "win") {
        auto node = vorn_engine::GetAlphaWindowNode(name);
        // Brings the transform up to date so that the node can be rendered without an Update,
        // which would also move the counter.
        node->UpdateTransform();
        return node;
    }
};

TEST_F(ImageNodeTest, FactoryBuildsBothTypesFromTheirDescriptors) {
    NodePtr pic = vorn_engine::GetNodeByName("pic");
    NodePtr win = vorn_engine::GetNodeByName("win");
    EXPECT_EQ(pic->TypeId(), 1);
    EXPECT_EQ(win->TypeId(), 2);
    auto image = std::dynamic_pointer_cast<ImageNode>(pic);
    ASSERT_TRUE(image);
    // The width is that of one frame, not of the 128-texel sheet.
    EXPECT_FLOAT_EQ(image->GetSprite().GetWidth(), 32);
    EXPECT_EQ(image->GetSprite().GetFrames(), 4);
    auto window = std::dynamic_pointer_cast<AlphaWindowNode>(win);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->GetCounter().IsActive());
    EXPECT_FLOAT_EQ(window->GetAlfaWindow(), 0.5f);
}

TEST_F(ImageNodeTest, VividNodesDrawAtWholePixelsInTheNodeColour) {
    struct Case {
        bool vivid;
        float x, y;
    };
    // Whole pixels are reached by dropping the fraction, not by rounding: 10.7 gives 10, not 11.
    for (const Case& c : {Case{true, 10, 3}, Case{false, 10.7f, 3.2f}}) {
        SCOPED_TRACE(c.vivid);
        NodePtr node = vorn_engine::GetNodeByName("pic");
        node->SetVivid(c.vivid);
        node->SetColor(vorn_engine::ColorRGBA{1, 0, 1, 0.5f});
        node->UpdateTransform();
        const auto quads = Drawn([&] { node->Render(); });
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_FLOAT_EQ(quads[0].v[0].x, c.x);
        EXPECT_FLOAT_EQ(quads[0].v[0].y, c.y);
        EXPECT_EQ(quads[0].v[2].col, 0x7FFF00FFu);
    }
}

TEST_F(ImageNodeTest, AlphaWindowCrossFadesDuringTheLeadingPartOfEachFrame) {
    // Frames last 200 ms and the window is half of that.
    struct Case {
        int elapsed;
        float node_alpha;
        std::vector<std::pair<int, uint32_t>> drawn;  // frame, alpha
    };
    // The window is 0.5 * 200 = 100 ms. In its first half the new frame fades in over the full old
    // one: 25 / 50 gives 127. In the second half the old one fades out under the full new one:
    // (100 - 75) / 50 gives 127. From 100 ms on only the new frame is drawn. The node's alpha
    // multiplies both, so 0.5 * 0.5 gives 63.
    const Case cases[] = {
        {25, 1.0f, {{0, 255}, {1, 127}}},
        {75, 1.0f, {{0, 127}, {1, 255}}},
        {100, 1.0f, {{1, 255}}},
        {150, 1.0f, {{1, 255}}},
        {25, 0.5f, {{0, 127}, {1, 63}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        auto node = Window();
        node->SetColor(vorn_engine::ColorRGBA{1, 1, 1, c.node_alpha});
        node->UpdateTransform();
        // The first 200 ms use up frame 0, so the counter stands at frame 1 with the case's time
        // elapsed in it.
        node->GetCounter().Advance(200 + c.elapsed);
        const auto quads = Drawn([&] { node->Render(); });
        std::vector<std::pair<int, uint32_t>> drawn;
        for (const auto& quad : quads) drawn.push_back({FrameOf(quad), Alpha(quad)});
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(ImageNodeTest, NoWindowOrNoCounterMeansNoCrossFade) {
    auto off = Window();
    off->SetAlfaWindow(0);
    // 25 ms into frame 1 a window of 0.5 would draw two quads, so a single one shows that zero
    // turns the fade off.
    off->GetCounter().Advance(225);
    auto quads = Drawn([&] { off->Render(); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(FrameOf(quads[0]), 1);

    auto lost = Window("lost");
    EXPECT_EQ(LogCount("counter descriptor [nope] not found"), 1);
    // Without a counter, updating and drawing must still work, and the sprite stays on its first
    // frame although a window is set.
    lost->Update();
    quads = Drawn([&] { lost->Render(); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(FrameOf(quads[0]), 0);
}

// At file scope because the frame callback is a plain function and cannot capture a local node.
std::shared_ptr<AlphaWindowNode> looped;
bool UpdateLooped() {
    looped->Update();
    return false;
}

TEST_F(ImageNodeTest, UpdatesFollowTheFrameTimeAndClonesRunOnTheirOwn) {
    looped = Window();
    vorn_engine::SetFrameCallback(&UpdateLooped);
    window_->SetFrameDelta(0.1f);
    window_->SetFrameLimit(5);
    vorn_engine::RunCore();
    // Five frames of 0.1 s make 500 ms: two whole frames of 200 ms and 100 ms into the third. The
    // sprite has to follow the counter.
    EXPECT_EQ(looped->GetCounter().GetFrame(), 2);
    EXPECT_FLOAT_EQ(looped->GetCounter().GetElapsed(), 100);
    EXPECT_EQ(looped->GetSprite().GetFrame(), 2);

    NodePtr copy = looped->Clone();
    auto clone = std::dynamic_pointer_cast<AlphaWindowNode>(copy);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetCounter().GetFrame(), 2);
    EXPECT_FLOAT_EQ(clone->GetAlfaWindow(), 0.5f);
    // A further 200 ms takes the clone to frame 3; the original staying at 2 shows that the
    // counter was copied, not shared.
    clone->GetCounter().Advance(200);
    EXPECT_EQ(clone->GetCounter().GetFrame(), 3);
    EXPECT_EQ(looped->GetCounter().GetFrame(), 2);
    // The global would otherwise keep the node alive past the engine's tear-down.
    looped.reset();
}

}  // namespace
