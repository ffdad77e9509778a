// The GUI capture flag lives for one game frame: the core clears it before the game's frame.
#include "engine_fixture.h"

#include "vorn_gui_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<bool> seen_at_frame_start;

bool capture_each_frame() {
    seen_at_frame_start.push_back(vorn_engine::IsGuiInputCaptured());
    vorn_engine::SetGuiInputCaptured(true);
    return false;
}

class GuiCaptureTest : public vorn_test::EngineFixture {};

TEST_F(GuiCaptureTest, CaptureFromOneFrameIsGoneWhenTheNextGameFrameStarts) {
    seen_at_frame_start.clear();
    vorn_engine::SetFrameCallback(capture_each_frame);
    // Also a capture made between frames, outside the game's frame.
    window_->At(2, [] { vorn_engine::SetGuiInputCaptured(true); });
    window_->SetFrameLimit(3);
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RunCore();
    EXPECT_EQ(seen_at_frame_start, (std::vector<bool>{false, false, false}));
    // The last frame's capture stays readable after the game's frame, for its render.
    EXPECT_TRUE(vorn_engine::IsGuiInputCaptured());
}

}  // namespace
