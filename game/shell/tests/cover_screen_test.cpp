// A hover window of the trophy room in the running game: it comes up over a trophy once the
// cursor has rested there for the configured time, and nowhere else.
#include "game_fixture.h"

#include "trophy_registry.h"
#include "trophy_room.h"

#include <gtest/gtest.h>

namespace {

class CoverScreenTest : public shell_test::GameFixture {
protected:
    void TearDown() override {
        trophy_room_release();
        trophy_registry_release();
        GameFixture::TearDown();
    }
    // Quads of the last of that many frames, with the cursor resting at (x, y).
    int LastFrameQuads(float x, float y, int frames) {
        ResetBackend();
        OnlyOpenAt(0, {});
        window_->At(0, [] {
            trophies_load();
            A25_Open();
        });
        window_->MouseMove(0, x, y);
        EXPECT_EQ(Run(frames), 0);
        int quads = 0;
        for (const platform::RecordedQuad& q : graphics_->Quads()) quads += q.frame == frames - 1;
        return quads;
    }
};

TEST_F(CoverScreenTest, TheWindowComesUpOverATrophyAfterItsDelay) {
    // Frames of 16 ms: the 300 ms delay has run by the 20th. Between the trophies' rows and
    // columns no window comes.
    const float between_x = 512, between_y = 295, chip_x = 170, chip_y = 170;
    const int off_trophy = LastFrameQuads(between_x, between_y, 40);
    EXPECT_EQ(LastFrameQuads(chip_x, chip_y, 15), LastFrameQuads(between_x, between_y, 15));
    // The plate, the letters of its texts, the stars and the bar.
    EXPECT_GT(LastFrameQuads(chip_x, chip_y, 40), off_trophy + 20);
}

}  // namespace
