// The stand-in logos screen shows the engine's sample content, plays the theme and clicks.
#include "game_fixture.h"

#include "vorn_sound.h"

#include <gmock/gmock.h>

namespace {

using shell_test::GameFixture;

class StandinLogosTest : public GameFixture {
protected:
    // Whether a quad of that frame spans exactly the rectangle.
    bool DrawnAt(int frame, float x1, float y1, float x2, float y2) const {
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.frame == frame && q.quad.tex && q.quad.v[0].x == x1 && q.quad.v[0].y == y1 &&
                q.quad.v[2].x == x2 && q.quad.v[2].y == y2)
                return true;
        return false;
    }
};

TEST_F(StandinLogosTest, DrawsBackdropPictureAndSamplesOverIt) {
    ASSERT_EQ(Run(3), 0);
    EXPECT_TRUE(DrawnAt(2, 0, 0, 1024, 768)) << "the backdrop";
    EXPECT_TRUE(DrawnAt(2, 40, 40, 296, 296)) << "the test picture";
    EXPECT_TRUE(DrawnAt(2, 868, 88, 932, 152)) << "the gem sheet";
    int quads = 0;
    for (const platform::RecordedQuad& q : graphics_->Quads()) quads += q.frame == 2;
    // Backdrop, picture, two gems, the letters of the sample text and the side borders.
    EXPECT_GT(quads, 60);
    // The backdrop comes first, under everything.
    const auto first = std::find_if(graphics_->Quads().begin(), graphics_->Quads().end(),
                                    [](const platform::RecordedQuad& q) { return q.frame == 2; });
    ASSERT_NE(first, graphics_->Quads().end());
    EXPECT_EQ(first->quad.v[2].x, 1024);
}

TEST_F(StandinLogosTest, PlaysTheThemeAndClicksOnALeftClick) {
    std::vector<bool> theme, click;
    const auto listen = [&] {
        theme.push_back(vorn_engine::IsSoundPlaying("mus_theme"));
        click.push_back(vorn_engine::IsSoundPlaying("snd_click"));
    };
    window_->At(1, listen);
    window_->KeyDown(2, platform::HGEK_LBUTTON);
    window_->At(3, listen);
    window_->KeyUp(4, platform::HGEK_LBUTTON);
    window_->At(5, listen);
    ASSERT_EQ(Run(6), 0);
    EXPECT_EQ(theme, (std::vector<bool>{true, true, true}));
    // The release makes the click, not the press.
    EXPECT_EQ(click, (std::vector<bool>{false, false, true}));
}

}  // namespace
