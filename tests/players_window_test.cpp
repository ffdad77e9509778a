// The player and settings windows in the real program under Xvfb, driven with xdotool as a
// player would: an empty per-user folder names its new player on the way to the menu, the
// options' music slider is dragged to its left end, the credits roll, and the profiles window
// is shot (PPM files in $QUORVANE_SHOT_DIR, else the temporary folder).
#include "menu_route.h"
#include "running_program.h"
#include "window_fixture.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Where the parts sit in window pixels, once the menu's panels and the windows are in place.
const int kOptionsX = 170, kOptionsY = 565;
const int kChangeX = 760, kChangeY = 48;
// The options window: the music slider's knob at volume 50 and its track's left end; ok.
const int kMusicKnobX = 552, kMusicY = 299, kTrackLeft = 424;
const int kOptionsOkX = 602, kOptionsOkY = 524;
const int kCreditsX = 422, kCreditsY = 524;
// The profiles window's frame spans this, its first slot button sits here.
const int kHugeLeft = 112, kHugeTop = 84, kHugeRight = 912, kHugeBottom = 684;
const int kSlot1X = 362, kSlot1Y = 194;
// Frames a window takes to come in, or to take in a drag, before it is looked at again.
const int kWindowFrames = 45;

// The options, credits and profiles windows' screens.
const int kOptionsScreen = 5, kProfilesScreen = 9, kCreditsScreen = 12;

class PlayersWindowTest : public WindowFixture {
protected:
    PlayersWindowTest() : WindowFixture("players") {}

    // Waits until the screen is open, or closed, with no transition running.
    ::testing::AssertionResult AwaitScreen(int screen, bool open) const {
        return Await("screen " + std::to_string(screen) + (open ? " open" : " closed"),
                     [screen, open](const GameState& s) { return s.ScreenOpen(screen) == open && s.Still(); });
    }
};

TEST_F(PlayersWindowTest, ANewPlayerIsNamedTheMusicSliderDraggedAndTheProfilesWindowShown) {
    RunningProgram program(program_exe_.c_str(), data_home_);
    window_ = AwaitProgramWindow(program, "Quorvane", UserFolder());
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(Xdo("windowfocus --sync " + std::to_string(window_)));
    // The route types "Ann" into the name window and clicks the timed play.
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    EXPECT_NE(ReadUserFile("profile_list.lua").find("\"Ann\""), std::string::npos) << ReadUserFile("profile_list.lua");

    const char* shot_dir = std::getenv("QUORVANE_SHOT_DIR");
    const fs::path shots(shot_dir ? shot_dir : fs::temp_directory_path().string());

    // The options: the music knob dragged past the track's left end; the credits roll over
    // them until Escape; then ok.
    ASSERT_TRUE(menu_route::Click(window_, kOptionsX, kOptionsY));
    ASSERT_TRUE(AwaitScreen(kOptionsScreen, true));
    // The window takes input once it has come in.
    ASSERT_TRUE(AwaitFrames(kWindowFrames));
    Capture().Save(shots / "options_window.ppm");
    ASSERT_TRUE(XdoSteps({At(kMusicKnobX, kMusicY), "mousedown 1", At(kMusicKnobX - 60, kMusicY),
                          At(kTrackLeft - 80, kMusicY), "mouseup 1"}));
    ASSERT_TRUE(AwaitFrames(kWindowFrames));
    const Shot options = Capture();
    ASSERT_TRUE(menu_route::Click(window_, kCreditsX, kCreditsY));
    ASSERT_TRUE(AwaitScreen(kCreditsScreen, true));
    const auto credits_shown = [&options](const Shot& s) {
        return s.Differences(options, kHugeLeft, kHugeTop, kHugeRight, kHugeBottom) > 50000;
    };
    const Shot credits = CaptureUntil(window_, credits_shown);
    credits.Save(shots / "credits_window.ppm");
    EXPECT_TRUE(credits_shown(credits)) << "the credits";
    // Focused and pressed again while the credits stay: a slow frame may take the first.
    ASSERT_TRUE(KeyUntil("Escape", "the credits closed",
                         [](const GameState& s) { return !s.ScreenOpen(kCreditsScreen); }));
    ASSERT_TRUE(AwaitScreen(kCreditsScreen, false));
    ASSERT_TRUE(AwaitFrames(kWindowFrames));
    ASSERT_TRUE(menu_route::Click(window_, kOptionsOkX, kOptionsOkY));
    ASSERT_TRUE(AwaitScreen(kOptionsScreen, false));
    ASSERT_TRUE(AwaitStep("main_menu"));
    ASSERT_TRUE(AwaitFrames(kWindowFrames));

    // The profiles window over the menu.
    const Shot before = Capture();
    ASSERT_TRUE(menu_route::Click(window_, kChangeX, kChangeY));
    ASSERT_TRUE(AwaitScreen(kProfilesScreen, true));
    const auto profiles_shown = [&before](const Shot& s) {
        return s.Differences(before, kHugeLeft, kHugeTop, kHugeRight, kHugeBottom) > 100000 &&
               s.Differences(before, kSlot1X - 110, kSlot1Y - 25, kSlot1X + 110, kSlot1Y + 25) > 2000;
    };
    const Shot profiles = CaptureUntil(window_, profiles_shown);
    profiles.Save(shots / "profiles_window.ppm");
    EXPECT_GT(profiles.Differences(before, kHugeLeft, kHugeTop, kHugeRight, kHugeBottom), 100000)
        << "the profiles window";
    EXPECT_GT(profiles.Differences(before, kSlot1X - 110, kSlot1Y - 25, kSlot1X + 110, kSlot1Y + 25), 2000)
        << "the first slot";

    ASSERT_TRUE(x11_window::RequestClose(window_));
    EXPECT_EQ(program.WaitExit(milliseconds(30000)), 0);
    EXPECT_NE(ReadUserFile("options.lua").find("music_volume = 0;"), std::string::npos) << ReadUserFile("options.lua");
}

}  // namespace
