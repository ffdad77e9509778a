// The sample hover window in the stand-in trophy room of the running game.
#include "game_fixture.h"

#include "standins/standin_screen_changes.h"

#include <gtest/gtest.h>

namespace {

class CoverScreenTest : public shell_test::GameFixture {
protected:
    // Quads of the last of that many frames, with the cursor resting at (x, y).
    int LastFrameQuads(float x, float y, int frames) {
        ResetBackend();
        OnlyOpenAt(0, {});
        window_->At(0, [] { A25_Open(); });
        window_->MouseMove(0, x, y);
        EXPECT_EQ(Run(frames), 0);
        int quads = 0;
        for (const platform::RecordedQuad& q : graphics_->Quads()) quads += q.frame == frames - 1;
        return quads;
    }
};

TEST_F(CoverScreenTest, TheWindowComesUpOverTheTestPictureAfterHalfASecond) {
    // Frames of 16 ms: the delay has run in the 32nd.
    const int off_picture = LastFrameQuads(600, 600, 40);
    EXPECT_EQ(LastFrameQuads(100, 100, 30), LastFrameQuads(600, 600, 30));
    // The panel and the letters of its text.
    EXPECT_GT(LastFrameQuads(100, 100, 40), off_picture + 20);
}

}  // namespace
