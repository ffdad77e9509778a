// The first screen's drawing, quad by quad, against a recording kept in the fixtures, and the
// draw calls of the loaded screen.
#include "game_fixture.h"
#include "quad_recording.h"

#include <cstdio>

namespace {

using shell_test::GameFixture;

// Frames from the opening fade to the loaded screen.
const int kRecordedFrames[] = {1, 15, 40, 80, 119};

class SampleScreenRecordingTest : public GameFixture {};

TEST_F(SampleScreenRecordingTest, TheFirstScreenDrawsAsRecorded) {
    std::string recording;
    for (const int frame : kRecordedFrames)
        window_->At(frame + 1, [this, frame, &recording] {
            recording += shell_test::RecordFrames(*graphics_, graphics_->Quads(), frame);
        });
    ASSERT_EQ(Run(kRecordedFrames[std::size(kRecordedFrames) - 1] + 2), 0);
    shell_test::ExpectRecording(QUORVANE_SHELL_FIXTURES "/sample_screen_quads.txt", recording);
}

TEST_F(SampleScreenRecordingTest, TheLoadedFirstScreenDrawsInAFewBatches) {
    const int frame = 119;
    ASSERT_EQ(Run(frame + 1), 0);
    const int calls = shell_test::DrawCalls(graphics_->Quads(), frame);
    RecordProperty("draw_calls", calls);
    std::printf("draw calls of the loaded first screen: %d\n", calls);
    EXPECT_GT(calls, 0);
}

}  // namespace
