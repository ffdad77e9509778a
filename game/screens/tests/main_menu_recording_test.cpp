// The main menu's drawing, quad by quad, against a recording kept in the fixtures (the same
// picture whichever textures hold its images), and its draw calls once the panels are in.
#include "screen_kit.h"

#include "main_menu.h"
#include "quad_recording.h"

#include <cstdio>

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;

// Panels sliding in, and in place.
const int kRecordedFrames[] = {open_frame + 10, open_frame + 30, open_frame + 120};

class MainMenuRecordingTest : public ScreenKit {
protected:
    void SetUp() override {
        ScreenKit::SetUp();
        WithPlayer(1, "Mira");
        // From a screen that brings no title card.
        StartOn(open_frame, [] { A2_Open(0); });
    }
};

TEST_F(MainMenuRecordingTest, TheMenuDrawsAsRecordedInAFewBatches) {
    std::string recording;
    for (const int frame : kRecordedFrames)
        At(frame + 1, [this, frame, &recording] {
            recording += shell_test::RecordFrames(*graphics_, graphics_->Quads(), frame);
        });
    const int last = kRecordedFrames[std::size(kRecordedFrames) - 1];
    ASSERT_EQ(Run(last + 2), 0);
    const int calls = shell_test::DrawCalls(graphics_->Quads(), last);
    RecordProperty("draw_calls", calls);
    std::printf("draw calls of the main menu: %d\n", calls);
    // With every texture on its own it made 25; the menu's texts still interleave its panels.
    EXPECT_LT(calls, 25);
    shell_test::ExpectRecording(QUORVANE_SHELL_FIXTURES "/main_menu_quads.txt", recording);
}

}  // namespace
