// The player and settings windows in the real program under Xvfb, driven with xdotool as a
// player would: an empty per-user folder names its new player on the way to the menu, the
// options' music slider is dragged to its left end, the credits roll, and the profiles window
// is shot (PPM files in $QUORVANE_SHOT_DIR, else the temporary folder).
#include "menu_route.h"
#include "running_program.h"
#include "window_shot.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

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

class PlayersWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        data_home_ = fs::temp_directory_path() / ("quorvane_players_" + std::to_string(getpid()));
        fs::remove_all(data_home_);
        fs::create_directories(UserFolder());
        std::ofstream(UserFolder() / "config.lua") << "CONFIG = { fullscreen = 0; }\n";
    }
    void TearDown() override { fs::remove_all(data_home_); }

    fs::path UserFolder() const { return data_home_ / "Pellumbra" / "Lethrin" / "Quorvane"; }
    std::string ReadUserFile(const std::string& name) const {
        std::ifstream in(UserFolder() / name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Xdo(const std::string& args) const { return std::system(("xdotool " + args + " >/dev/null").c_str()) == 0; }
    std::string At(int x, int y) const {
        return "mousemove --window " + std::to_string(window_) + " " + std::to_string(x) + " " + std::to_string(y);
    }
    Shot Capture() const {
        Shot shot;
        EXPECT_TRUE(x11_window::Capture(window_, &shot.width, &shot.height, &shot.pixels));
        return shot;
    }
    // After the windows' appear and disappear animations.
    Shot Settled() const {
        std::this_thread::sleep_for(milliseconds(1500));
        return Capture();
    }

    fs::path data_home_;
    unsigned long window_ = 0;
};

TEST_F(PlayersWindowTest, ANewPlayerIsNamedTheMusicSliderDraggedAndTheProfilesWindowShown) {
    RunningProgram program(QUORVANE_EXE, data_home_);
    window_ = x11_window::WaitForWindow("Quorvane", 20000);
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(Xdo("windowfocus --sync " + std::to_string(window_)));
    // The route types "Ann" into the name window and clicks the timed play.
    ASSERT_TRUE(menu_route::ReachMainMenu(window_, 120000)) << "no main menu";
    EXPECT_NE(ReadUserFile("profile_list.lua").find("\"Ann\""), std::string::npos) << ReadUserFile("profile_list.lua");

    const char* shot_dir = std::getenv("QUORVANE_SHOT_DIR");
    const fs::path shots(shot_dir ? shot_dir : fs::temp_directory_path().string());

    // The options: the music knob dragged past the track's left end; the credits roll over
    // them until Escape; then ok.
    ASSERT_TRUE(menu_route::Click(window_, kOptionsX, kOptionsY));
    Settled().Save(shots / "options_window.ppm");
    ASSERT_TRUE(Xdo(At(kMusicKnobX, kMusicY) + " sleep 1 mousedown 1 sleep 1 " + At(kMusicKnobX - 60, kMusicY) +
                    " sleep 1 " + At(kTrackLeft - 80, kMusicY) + " sleep 1 mouseup 1 sleep 1"));
    const Shot options = Settled();
    ASSERT_TRUE(menu_route::Click(window_, kCreditsX, kCreditsY));
    std::this_thread::sleep_for(milliseconds(3000));
    const Shot credits = Capture();
    credits.Save(shots / "credits_window.ppm");
    EXPECT_GT(credits.Differences(options, kHugeLeft, kHugeTop, kHugeRight, kHugeBottom), 50000) << "the credits";
    ASSERT_TRUE(Xdo("key Escape"));
    std::this_thread::sleep_for(milliseconds(1500));
    ASSERT_TRUE(menu_route::Click(window_, kOptionsOkX, kOptionsOkY));
    std::this_thread::sleep_for(milliseconds(2500));

    // The profiles window over the menu.
    const Shot before = Capture();
    ASSERT_TRUE(menu_route::Click(window_, kChangeX, kChangeY));
    const Shot profiles = Settled();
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
