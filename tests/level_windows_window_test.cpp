// The level's windows in the real program under Xvfb, as a player meets them: the map's
// Enter starts the chosen level under its start window, a click closes it once its prompt
// shows, and Escape calls up the in-game menu (PPM files in $QUORVANE_SHOT_DIR, else the
// temporary folder).
#include "menu_route.h"
#include "running_program.h"
#include "window_shot.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The scroll once it rests, and the in-game menu's frame.
const int kScrollLeft = 212, kScrollTop = 110, kScrollRight = 812, kScrollBottom = 650;
const int kMenuLeft = 232, kMenuTop = 194, kMenuRight = 792, kMenuBottom = 574;

class LevelWindowsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        data_home_ = fs::temp_directory_path() / ("quorvane_level_windows_" + std::to_string(getpid()));
        fs::remove_all(data_home_);
        fs::create_directories(data_home_ / "Pellumbra" / "Lethrin" / "Quorvane");
        std::ofstream(data_home_ / "Pellumbra" / "Lethrin" / "Quorvane" / "config.lua") << "CONFIG = { fullscreen = 0; }\n";
    }
    void TearDown() override { fs::remove_all(data_home_); }

    // The key held a moment in the focused window, as a player presses it.
    bool Key(const std::string& key) const {
        const std::string focus = "xdotool windowfocus " + std::to_string(window_);
        return std::system(focus.c_str()) == 0 &&
               std::system(("xdotool keydown " + key + " sleep 0.15 keyup " + key).c_str()) == 0;
    }
    Shot After(int ms) const {
        std::this_thread::sleep_for(milliseconds(ms));
        Shot shot;
        EXPECT_TRUE(x11_window::Capture(window_, &shot.width, &shot.height, &shot.pixels));
        return shot;
    }

    fs::path data_home_;
    unsigned long window_ = 0;
};

TEST_F(LevelWindowsWindowTest, TheStartWindowShowsOverTheLevelThenEscapeCallsUpTheMenu) {
    RunningProgram program(QUORVANE_EXE, data_home_);
    window_ = x11_window::WaitForWindow("Quorvane", 20000);
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(menu_route::ReachMainMenu(window_, 120000)) << "no main menu";
    const char* shot_dir = std::getenv("QUORVANE_SHOT_DIR");
    const fs::path shots(shot_dir ? shot_dir : fs::temp_directory_path().string());

    ASSERT_TRUE(menu_route::Click(window_, menu_route::kPlayX, menu_route::kPlayY));
    std::this_thread::sleep_for(milliseconds(6000));
    ASSERT_TRUE(Key("Return"));
    // The transition, the scroll's drop and the wait before its prompt.
    const Shot start = After(9000);
    start.Save(shots / "level_start_window.ppm");
    ASSERT_TRUE(menu_route::Click(window_, 900, 700));
    const Shot board = After(4000);
    board.Save(shots / "level_board.ppm");
    EXPECT_GT(start.Differences(board, kScrollLeft, kScrollTop, kScrollRight, kScrollBottom), 100000)
        << "the scroll lay over the level and is gone";
    // The newcomer's chain tip stands over the board by now: Escape closes it first.
    ASSERT_TRUE(Key("Escape"));
    const Shot board_clear = After(1500);
    ASSERT_TRUE(Key("Escape"));
    const Shot menu = After(2500);
    menu.Save(shots / "ingame_menu.ppm");
    EXPECT_GT(menu.Differences(board_clear, kMenuLeft, kMenuTop, kMenuRight, kMenuBottom), 80000) << "the in-game menu";

    ASSERT_TRUE(x11_window::RequestClose(window_));
    EXPECT_EQ(program.WaitExit(milliseconds(30000)), 0);
}

}  // namespace
