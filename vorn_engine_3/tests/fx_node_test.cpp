/*
 * Runs fx through nodes inside the engine's own frame loop, and then the effects defined by the
 * content folder's scripts. A test starts the engine with Lua tables, fetches a node by name and
 * hands it to RunFrames, whose callback updates the node and records its data and liveness after
 * each frame. The tests then compare that trace with positions, colours and scales worked out from
 * the frame delta. The content tests copy the scripts into the program folder before the engine
 * starts, and also run some effects directly without a node.
 */
#include "resource_fixture.h"

#include "vorn_context.h"
#include "vorn_core.h"
#include "vorn_fx.h"
#include "vorn_node_factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using vorn_engine::NodeData;
using vorn_engine::NodePtr;

// The node the engine's frames update, and its data after each frame.
NodePtr framed_node;
// These are globals because the frame callback is a plain function and cannot reach the fixture.
// Both lists grow by one entry per frame, so index i is the state after i + 1 updates.
std::vector<NodeData> trace;
std::vector<bool> alive;

// The result stays false so that the loop goes on until the frame limit ends it.
bool UpdateFramedNode() {
    framed_node->Update(true);
    trace.push_back(framed_node->GetData());
    alive.push_back(framed_node->IsAlive());
    return false;
}

class FxNodeTest : public vorn_test::ResourceFixture {
protected:
    // The global node would otherwise outlive the test, so it is released before the base fixture
    // takes its own part down.
    void TearDown() override {
        framed_node.reset();
        trace.clear();
        alive.clear();
        ResourceFixture::TearDown();
    }

    // Runs the engine's loop for that many frames of dt seconds, updating the node each frame.
    void RunFrames(const NodePtr& node, int frames, float dt) {
        framed_node = node;
        trace.clear();
        alive.clear();
        vorn_engine::SetFrameCallback(&UpdateFramedNode);
        window_->SetFrameDelta(dt);
        // The limit counts all frames the window has run, so the earlier ones are added; without
        // them a second call in the same test would get too few frames.
        window_->SetFrameLimit(window_->FramesRun() + frames);
        vorn_engine::RunCore();
    }
};

TEST_F(FxNodeTest, AnFxNameFXLacksIsLoggedAndTheNodeStaysAtItsStartPoint) {
    Start(R"(FX = {}
        NODES = { n = { fx = 'nope', node_data = { x = 30, y = 40, angle = 1, hscale = 2, vscale = 3,
                                                   color = { 128, 0, 0, 0 } } } })");
    const NodePtr node = vorn_engine::GetNodeByName("n");
    EXPECT_EQ(LogCount("| Error     | fx descriptor [nope] not found. | at vorn_fx.cpp:"), 1);
    RunFrames(node, 3, 0.1f);
    ASSERT_EQ(trace.size(), 3u);
    const NodeData& d = trace.back();
    // The fx still writes its defaults: angle 1 and scales 2 and 3 give way to 0, 1 and 1.
    // Position and colour stay the node's own. Colour tables begin with alpha, so 128 ends up in
    // a.
    EXPECT_EQ(std::vector<float>({d.x, d.y, d.angle, d.hscale, d.vscale, d.r, d.g, d.b, d.a}),
              std::vector<float>({30, 40, 0, 1, 1, 0, 0, 0, 128 * (1.0f / 255.0f)}));
    EXPECT_TRUE(alive.back());
}

TEST_F(FxNodeTest, NodesRunTheirFxOnTheFrameDeltaToTheDescriptorsEndPoint) {
    // At 100 pixels per second a frame of 0.1 s covers 10 pixels. Towards (30, 40), 50 pixels
    // away, that is (6, 8) a frame, arriving on the fifth. With x unset the end is (400, 300), 500
    // pixels away, hence (8, 6) a frame.
    struct Case {
        const char* what;
        const char* keys;
        std::vector<float> x, y;
        std::vector<bool> alive;
    };
    const Case cases[] = {
        {"to the FX entry's own end", "", {10, 20, 30, 40, 50}, {0, 0, 0, 0, 0}, {true, true, true, true, true}},
        // The fx ends at the node's end point and takes the node and its child with it.
        {"to fx_end_coords, dying with the fx", "fx_end_coords = { 30, 40 }, die_with_fx_stop = true,",
         {6, 12, 18, 24, 30}, {8, 16, 24, 32, 40}, {true, true, true, true, false}},
        {"-1000 stands for the entry's own coordinate", "fx_end_coords = { -1000, 300 },",
         {8, 16, 24, 32, 40}, {6, 12, 18, 24, 30}, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine starts once, with the FX table alone. Each case then replaces NODES, and the
        // node looked up afterwards has to come from the new table.
        if (!vorn_engine::GetWindow())
            Start("FX = { move = { stopflags = 2, pos = { 0, 0, 400, 0 }, motion = { type = 1 }, "
                  "velocity = { data = { 0, 100, 100 } } } }");
        ASSERT_EQ(vorn_engine::DoLuaString(std::string("NODES = { n = { fx = 'move', ") + c.keys +
                                           " node_data = { x = 0, y = 0, hscale = 1, vscale = 1, "
                                           "color = { 255, 255, 255, 255 } }, children = { { id = 'child' } } } }"),
                  0);
        const NodePtr node = vorn_engine::GetNodeByName("n");
        // Fetched before the frames run, so that it can still be asked after its parent has died.
        const NodePtr child = node->GetChild(0);
        RunFrames(node, 5, 0.1f);
        ASSERT_EQ(trace.size(), 5u);
        for (size_t i = 0; i < trace.size(); ++i) {
            EXPECT_NEAR(trace[i].x, c.x[i], 1e-3) << i;
            EXPECT_NEAR(trace[i].y, c.y[i], 1e-3) << i;
        }
        // stopflags = 2 finishes the fx when its motion stops, which is on the fifth frame in the
        // second case; the other two are still under way.
        EXPECT_EQ(alive, c.alive);
        EXPECT_EQ(child->IsAlive(), c.alive.back());
    }
}

// An fx sets only the colour channels it animates; the node keeps its own in the others.
TEST_F(FxNodeTest, AnFxChangesOnlyTheColourChannelsItAnimates) {
    Start(R"(FX = { fade = { stopflags = 1, lifetime = 1000, pos = { 0, 0, 0, 0 },
                             color_a = { data = { 0, 0, 0, 1000, 255, 255 } } },
                    redden = { stopflags = 1, lifetime = 1000, pos = { 0, 0, 0, 0 },
                               color_r = { data = { 0, 255, 255 } } } }
        NODES = { fading = { fx = 'fade', node_data = { x = 0, y = 0, color = { 255, 200, 30, 30 } } },
                  red = { fx = 'redden', node_data = { x = 0, y = 0, color = { 128, 20, 40, 60 } } } })");
    // Five frames of 0.1 s bring the fade to 500 of its 1000 ms, so alpha is about half while the
    // node's 200, 30, 30 stay. In the other node red goes from 20 to 255 and its alpha of 128
    // stays.
    const struct {
        const char* name;
        float r, g, b, a;
    } cases[] = {
        {"fading", 200 / 255.0f, 30 / 255.0f, 30 / 255.0f, 0.5f},
        {"red", 1, 40 / 255.0f, 60 / 255.0f, 128 / 255.0f},
    };
    for (const auto& c : cases) {
        RunFrames(vorn_engine::GetNodeByName(c.name), 5, 0.1f);
        ASSERT_EQ(trace.size(), 5u);
        const NodeData& d = trace.back();
        EXPECT_NEAR(d.r, c.r, 1e-5) << c.name;
        EXPECT_NEAR(d.g, c.g, 1e-5) << c.name;
        EXPECT_NEAR(d.b, c.b, 1e-5) << c.name;
        // One frame moves the fading alpha by 0.1, so this slack forgives about a frame of
        // difference.
        EXPECT_NEAR(d.a, c.a, 0.11) << c.name;
    }
}

// The content folder's own scripts, run by the engine as the program runs them.
class FxContentTest : public FxNodeTest {
protected:
    void SetUp() override {
        FxNodeTest::SetUp();
        // The content's scripts only; its sub-folders hold the game's configuration.
        for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_CONTENT_DIR))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), root_ / "program" / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        // Comes after the copying, since the engine has to find the scripts in the program folder
        // when it starts.
        ASSERT_TRUE(vorn_engine::InitCore());
    }
};

TEST_F(FxContentTest, TheSampleEffectsRunToTheirEnds) {
    struct Case {
        const char* name;
        float x, y, alpha, hscale;
        bool finished;
        float slack;  // for the position and the scale
    };
    const Case cases[] = {
        {"fx_fade_in", 100, 100, 1, 1, true, 0.01f},
        {"fx_fade_out", 100, 100, 0, 1, true, 0.01f},
        {"fx_line_move", 512, 384, 1, 1, true, 0.01f},
        // A full circle comes back to about where it began, in steps of 1.5 pixels.
        {"fx_heading", 100, 100, 1, 1, true, 2},
        {"fx_path", 800, 300, 1, 1, true, 0.01f},
        {"fx_arc", 700, 400, 1, 1, true, 0.01f},
        // Loops for ever between scales 1 and 1.2.
        {"fx_pulse", 100, 100, 1, 1.1f, false, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unset end coordinates let each effect run to the end point of its own descriptor.
        vorn_engine::Fx fx(c.name, 100, 100, vorn_engine::kFxUnsetCoord, vorn_engine::kFxUnsetCoord);
        // 600 steps of 0.01 s make 6 seconds, enough for the effects that end to do so.
        for (int frame = 0; frame < 600; ++frame) fx.Update(0.01f);
        EXPECT_NEAR(fx.GetX(), c.x, c.slack);
        EXPECT_NEAR(fx.GetY(), c.y, c.slack);
        EXPECT_FLOAT_EQ(fx.GetColor().a, c.alpha);
        EXPECT_NEAR(fx.GetHScale(), c.hscale, c.slack);
        EXPECT_EQ(fx.IsFinished(), c.finished);
    }
    // A misspelt effect name would only be logged and leave a default fx behind, so the log is
    // checked too.
    EXPECT_EQ(LogCount("not found"), 0);
}

TEST_F(FxContentTest, TheSampleGemFadesInAlongItsPath) {
    const NodePtr gem = vorn_engine::GetNodeByName("fx_sample_gem");
    EXPECT_EQ(gem->TypeId(), 1);
    // 300 frames at 60 per second are 5 seconds, or up to 1250 pixels at the path's speed.
    RunFrames(gem, 300, 1.0f / 60);
    ASSERT_EQ(trace.size(), 300u);
    // Fully faded in after 600 ms, that is 36 frames.
    EXPECT_LT(trace[0].a, 0.05f);
    // Frames 18 and 19 fall near 300 ms, in the middle of the fade, where alpha must still be
    // rising. Index 36 below is the 37th frame, one past the end of the fade, so rounding in the
    // summed time does not matter.
    EXPECT_LT(trace[17].a, trace[18].a);
    EXPECT_FLOAT_EQ(trace[36].a, 1);
    // Through the start point's offsets, at 250 pixels per second, on to the end point.
    const vorn_engine::LuaVector waypoints[] = {{200, 450}, {350, 350}};
    // At 250 pixels per second a frame covers about 4.2 pixels, so a path through the point has a
    // sample within about half of that, well inside the limit of 3.
    for (const vorn_engine::LuaVector& point : waypoints) {
        float nearest = 1e9f;
        for (const NodeData& d : trace) nearest = std::min(nearest, std::hypot(d.x - point.x, d.y - point.y));
        EXPECT_LT(nearest, 3) << point.x << ", " << point.y;
    }
    EXPECT_FLOAT_EQ(trace.back().x, 824);
    EXPECT_FLOAT_EQ(trace.back().y, 200);
    EXPECT_TRUE(gem->GetFx()->IsFinished());
    EXPECT_EQ(LogCount("not found"), 0);
}

}  // namespace
