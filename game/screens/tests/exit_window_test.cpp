// The exit confirmation over the main menu: Escape opens it with the panels sliding out, its
// picture follows the hover, no or a click outside brings the panels back, yes quits.
#include "screen_kit.h"

#include "game_globals.h"
#include "main_menu.h"
#include "menu_blocks.h"

#include <gmock/gmock.h>

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;
using ::testing::Contains;
using ::testing::HasSubstr;

const int escape_frame = 70;
// The window has come up by then.
const int exit_window_shown_frame = escape_frame + 40;
const int exit_screen = 10;
const int kind_quit = 6;
// The character's pictures, all at one place; each is a third of one texture.
const float picture_left = 262, picture_top = 284;

class ExitWindowTest : public ScreenKit {
protected:
    void SetUp() override {
        ScreenKit::SetUp();
        ScriptMenuAndEscape();
    }

    void ScriptMenuAndEscape() {
        WithPlayer(1, "Mira");
        StartOn(open_frame, [] { A2_Open(3); });
        Release(escape_frame, platform::HGEK_ESCAPE);
    }

    // Which picture the frame shows: 0 neutral, 1 yes, 2 no; -1 none or several.
    int PictureIn(int frame) const {
        int shown = -1, count = 0;
        for (const platform::RecordedQuad& q : graphics_->Quads()) {
            if (q.frame != frame || q.quad.v[0].x != picture_left || q.quad.v[0].y != picture_top) continue;
            ++count;
            shown = static_cast<int>(q.quad.v[0].tx * 3 + 0.5f);
        }
        return count == 1 ? shown : -1;
    }
};

TEST_F(ExitWindowTest, EscapeSlidesThePanelsOutAndOpensTheWindow) {
    bool hide_sound = false, app_sound = false;
    SoundAt(escape_frame + 2, "menu_hide", &hide_sound);
    SoundAt(escape_frame + 2, "win_normal_app", &app_sound);
    bool blocked = false, modal = false, open = false;
    At(escape_frame + 2, [&] {
        blocked = main_menu_blocked;
        modal = modal_window_open;
        open = screen_is_active(exit_screen);
    });
    ASSERT_EQ(Run(exit_window_shown_frame), 0);
    EXPECT_TRUE(hide_sound);
    EXPECT_TRUE(app_sound);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(open);
    // The shadow is drawn before the window's frame, over the menu.
    const int shadow = DrawIndex(exit_window_shown_frame - 1, 0, 0);
    EXPECT_GE(shadow, 0);
    EXPECT_GT(DrawIndex(exit_window_shown_frame - 1, 232, 194), shadow);
}

TEST_F(ExitWindowTest, ThePictureFollowsTheButtonUnderTheMouse) {
    window_->MouseMove(exit_window_shown_frame, 532, 484);  // over yes
    window_->MouseMove(exit_window_shown_frame + 3, 682, 484);  // straight to no
    window_->MouseMove(exit_window_shown_frame + 6, 400, 300);  // off both, still in the window
    ASSERT_EQ(Run(exit_window_shown_frame + 9), 0);
    EXPECT_EQ(PictureIn(exit_window_shown_frame - 1), 0);
    EXPECT_EQ(PictureIn(exit_window_shown_frame + 1), 1);
    EXPECT_EQ(PictureIn(exit_window_shown_frame + 4), 2);
    EXPECT_EQ(PictureIn(exit_window_shown_frame + 7), 0);
}

TEST_F(ExitWindowTest, NoEscapeOrAClickOutsideBringThePanelsBack) {
    for (const std::string way : {"no", "escape", "outside"}) {
        ResetBackend();
        ScriptMenuAndEscape();
        if (way == "no")
            ClickElement(exit_window_shown_frame, "a10_no");
        else if (way == "escape")
            Release(exit_window_shown_frame, platform::HGEK_ESCAPE);
        else
            ClickAt(exit_window_shown_frame, 100, 700);
        bool show_sound = false, closing_sound = false;
        SoundAt(exit_window_shown_frame + 5, "win_normal_dis", &closing_sound);
        SoundAt(exit_window_shown_frame + second, "menu_show", &show_sound);
        bool blocked = true, modal = true, open = true;
        At(exit_window_shown_frame + second, [&] {
            blocked = main_menu_blocked;
            modal = modal_window_open;
            open = screen_is_active(exit_screen);
        });
        ASSERT_EQ(Run(exit_window_shown_frame + second + 1), 0);
        EXPECT_TRUE(closing_sound) << way;
        EXPECT_TRUE(show_sound) << way;
        EXPECT_FALSE(blocked) << way;
        EXPECT_FALSE(modal) << way;
        EXPECT_FALSE(open) << way;
        EXPECT_EQ(transition_kind(), -1) << way;
    }
}

TEST_F(ExitWindowTest, EscapeWhileTheWindowComesUpIsIgnored) {
    Release(escape_frame + 3, platform::HGEK_ESCAPE);
    bool closing_sound = true, open = false;
    SoundAt(exit_window_shown_frame, "win_normal_dis", &closing_sound);
    At(exit_window_shown_frame, [&] { open = screen_is_active(exit_screen); });
    ASSERT_EQ(Run(exit_window_shown_frame + 1), 0);
    EXPECT_FALSE(closing_sound);
    EXPECT_TRUE(open);
}

TEST_F(ExitWindowTest, YesFadesTheMusicAndQuitsWithTheWindowStillUp) {
    ClickElement(exit_window_shown_frame, "a10_yes");
    int kind = -1;
    std::vector<std::string> audio_calls;
    At(exit_window_shown_frame + 3, [&] { audio_->ClearCalls(); });
    TransitionAt(exit_window_shown_frame + 4, &kind);
    At(exit_window_shown_frame + 4, [&] { audio_calls = audio_->Calls(); });
    ASSERT_EQ(Run(exit_window_shown_frame + 200), 0);
    EXPECT_EQ(kind, kind_quit);
    // The second's fade to black runs out about 60 frames after the click; the game ends then.
    EXPECT_GT(window_->FramesRun(), exit_window_shown_frame + 55);
    EXPECT_LT(window_->FramesRun(), exit_window_shown_frame + 70);
    EXPECT_THAT(audio_calls, Contains(HasSubstr(", 0, 1000)")));
    // No close animation: the window is drawn to the last frame.
    EXPECT_EQ(PictureIn(exit_window_shown_frame + 50), 1);
    EXPECT_TRUE(screen_is_active(exit_screen));
}

}  // namespace
