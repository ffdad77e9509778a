// The transitions and the staged loader in the whole game: without logos the logos screen
// fills its loading bar at once, and Space then leads through a cloud curtain to the main
// menu. (The exit window's quit is tested with the menu screens.)
#include "game_fixture.h"

#include "profile_list.h"
#include "staged_loader.h"

#include "vorn_sound.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using shell_test::GameFixture;
using ::testing::ElementsAre;

// The loading runs once the opening fade is over; Space goes on after it, and the cloud
// curtain's two phases follow.
const int space_frame = 80;
const int frames_to_main_menu = 190;

class GameTransitionTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // No logos: the screen starts with its loading; a named player goes to the menu.
        std::ofstream(root_ / "program" / "vorn_engine.lua", std::ios::app) << "\nTEXTURES.logo_1 = nil\n";
        window_->At(1, [] { profile_slots.name[static_cast<size_t>(profile_slots.active_num)] = "Mira"; });
    }

    void PressSpace(int frame) {
        window_->KeyDown(frame, platform::HGEK_SPACE);
        window_->KeyUp(frame + 1, platform::HGEK_SPACE);
    }

    // The first frame that reported the call; -1 when none did.
    // The width of the loading bar's fill in each frame it was drawn.
    std::vector<float> BarWidths() const {
        std::vector<float> widths;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.quad.v[0].x == 312 && q.quad.v[0].y == 610) widths.push_back(q.quad.v[1].x - q.quad.v[0].x);
        return widths;
    }
};

TEST_F(GameTransitionTest, LoadingBarFillsThenTheCloudsLeadToTheMainMenu) {
    std::vector<int> progress;
    for (int frame = 1; frame < frames_to_main_menu; ++frame)
        window_->At(frame, [&] { progress.push_back(loading_progress); });
    bool menu_music = false;
    window_->At(frames_to_main_menu - 1, [&] { menu_music = vorn_engine::IsSoundPlaying("music_menu"); });
    PressSpace(space_frame);
    ASSERT_EQ(Run(frames_to_main_menu), 0);

    // One step a frame from the end of the opening fade on; the frame that reads done (110)
    // sets it back to 100 at once, and the bar stays full.
    const auto start = std::find_if(progress.begin(), progress.end(), [](int p) { return p > 0; });
    ASSERT_GE(progress.end() - start, 25);
    EXPECT_THAT(std::vector<int>(start, start + 25),
                ElementsAre(5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100,
                            100, 100, 100, 100));
    const std::vector<float> widths = BarWidths();
    ASSERT_FALSE(widths.empty());
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_FLOAT_EQ(widths.back(), 400);
    EXPECT_EQ(CountOf("tips_load"), 1);
    EXPECT_EQ(CountOf("trophies_load"), 1);

    // The switch closes the logos and opens the menu in one frame, before the frame steps: the
    // menu runs its first frame step in that frame.
    const int switch_frame = FrameOf("A2_Open");
    // The curtain started with the release of Space, not before.
    ASSERT_GT(switch_frame, space_frame + 1);
    EXPECT_EQ(FrameOf("A13_Close"), switch_frame);
    EXPECT_EQ(FrameOf("A2_Frame"), switch_frame);
    EXPECT_EQ(CountOf("A2_Open"), 1);
    EXPECT_TRUE(screen_is_active(2));
    EXPECT_FALSE(screen_is_active(13));
    EXPECT_EQ(screen_transition.kind, 3);
    EXPECT_FALSE(transition_busy());
    // The opening fade ended with the menu music.
    EXPECT_TRUE(menu_music);
}

TEST_F(GameTransitionTest, EffectIsDrawnOverTheScreensAndUnderTheBorders) {
    ASSERT_EQ(Run(3), 0);
    // Frame 2 of the opening fade: the backdrop of the logos screen, then the black over the
    // whole screen, then the left border.
    const int backdrop = DrawIndex(2, 0, 0);
    const int fade = DrawIndex(2, -16, -12);
    const int border = DrawIndex(2, -512, 0);
    EXPECT_EQ(backdrop, 0);
    EXPECT_GT(fade, backdrop);
    EXPECT_GT(border, fade);
}

}  // namespace
