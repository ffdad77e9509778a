// The transitions and the staged loader in the whole game: the logos screen fills its loading
// bar, Space then leads through a cloud curtain to the main menu, and Escape there fades out
// and quits.
#include "game_fixture.h"

#include "staged_loader.h"

#include "vorn_sound.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using shell_test::GameFixture;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The loading runs under the opening fade; Space goes on once both are over, and the cloud
// curtain's two phases follow.
const int space_frame = 45;
const int frames_to_main_menu = 150;

class GameTransitionTest : public GameFixture {
protected:
    void PressSpace(int frame) {
        window_->KeyDown(frame, platform::HGEK_SPACE);
        window_->KeyUp(frame + 1, platform::HGEK_SPACE);
    }

    // The first frame that reported the call; -1 when none did.
    int FrameOf(const std::string& name) const {
        for (const shell_test::recorded_call& call : calls_)
            if (call.name == name) return call.frame;
        return -1;
    }

    int CountOf(const std::string& name) const {
        return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                              [&](const shell_test::recorded_call& call) { return call.name == name; }));
    }

    // The index among the frame's quads of the first one whose corner is at (x, y); -1 for none.
    int QuadAt(int frame, float x, float y) const {
        int index = 0;
        for (const platform::RecordedQuad& q : graphics_->Quads()) {
            if (q.frame != frame) continue;
            if (q.quad.v[0].x == x && q.quad.v[0].y == y) return index;
            ++index;
        }
        return -1;
    }

    // The width of the loading bar's fill in each frame it was drawn.
    std::vector<float> BarWidths() const {
        std::vector<float> widths;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.quad.v[0].x == 316 && q.quad.v[0].y == 16) widths.push_back(q.quad.v[1].x - q.quad.v[0].x);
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

    // One step a frame from the first frame on, then the bar stays full.
    ASSERT_GE(progress.size(), 25u);
    EXPECT_THAT(std::vector<int>(progress.begin(), progress.begin() + 25),
                ElementsAre(5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 110,
                            100, 100, 100, 100));
    const std::vector<float> widths = BarWidths();
    ASSERT_FALSE(widths.empty());
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_FLOAT_EQ(widths.back(), 392);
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
    const int backdrop = QuadAt(2, 0, 0);
    const int fade = QuadAt(2, -16, -12);
    const int border = QuadAt(2, -512, 0);
    EXPECT_EQ(backdrop, 0);
    EXPECT_GT(fade, backdrop);
    EXPECT_GT(border, fade);
}

TEST_F(GameTransitionTest, EscapeOnTheMainMenuFadesTheMusicAndQuits) {
    const int escape_frame = frames_to_main_menu;
    PressSpace(space_frame);
    window_->KeyDown(escape_frame, platform::HGEK_ESCAPE);
    window_->KeyUp(escape_frame + 1, platform::HGEK_ESCAPE);
    bool covering = false;
    std::vector<std::string> audio_calls;
    window_->At(escape_frame + 1, [&] { audio_->ClearCalls(); });
    window_->At(escape_frame + 2, [&] {
        covering = transition_active() && transition_kind() == 6;
        audio_calls = audio_->Calls();
    });
    ASSERT_EQ(Run(escape_frame + 200), 0);
    EXPECT_TRUE(covering);
    // The second's fade to black runs out about 60 frames after the release, and the game
    // quits in that frame.
    EXPECT_GT(window_->FramesRun(), escape_frame + 55);
    EXPECT_LT(window_->FramesRun(), escape_frame + 70);
    // The music fades out over a second from the release on.
    EXPECT_THAT(audio_calls, Contains(HasSubstr(", 0, 1000)")));
}

}  // namespace
