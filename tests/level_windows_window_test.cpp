// The level's windows in the real program under Xvfb, as a player meets them: a click on the
// map's figure starts the next level under its start window, a click closes it once its prompt
// shows, and Escape calls up the in-game menu (PPM files in $QUORVANE_SHOT_DIR, else the
// temporary folder).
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

// The scroll once it rests, and the in-game menu's frame.
const int kScrollLeft = 212, kScrollTop = 110, kScrollRight = 812, kScrollBottom = 650;
const int kMenuLeft = 232, kMenuTop = 194, kMenuRight = 792, kMenuBottom = 574;
// The in-game menu's and the start window's screens.
const int kIngameMenuScreen = 4, kStartWindowScreen = 35;
// Frames the map's panels take to slide in after its transition (they take no input before).
const int kMapSettleFrames = 45;

class LevelWindowsWindowTest : public WindowFixture {
protected:
    LevelWindowsWindowTest() : WindowFixture("level_windows") {}
};

TEST_F(LevelWindowsWindowTest, TheStartWindowShowsOverTheLevelThenEscapeCallsUpTheMenu) {
    RunningProgram program(program_exe_.c_str(), data_home_);
    window_ = AwaitProgramWindow(program, "Quorvane", UserFolder());
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    const char* shot_dir = std::getenv("QUORVANE_SHOT_DIR");
    const fs::path shots(shot_dir ? shot_dir : fs::temp_directory_path().string());

    ASSERT_TRUE(menu_route::Click(window_, menu_route::kPlayX, menu_route::kPlayY));
    GameState map;
    ASSERT_TRUE(AwaitState(UserFolder() / kStateFile, "the map's player figure",
                           [](const GameState& s) { return s.step == "map" && s.has_figure; }, &map));
    ASSERT_TRUE(AwaitFrames(kMapSettleFrames));
    // A click on the figure starts the level, again only while nothing came of it: the
    // transition, the scroll's drop and the wait before its prompt follow.
    ASSERT_TRUE(ActUntil(UserFolder() / kStateFile, [&] { menu_route::Click(window_, map.figure.x, map.figure.y); },
                         "the way to the level",
                         [](const GameState& s) { return !s.Still() || s.ScreenOpen(kStartWindowScreen); }));
    ASSERT_TRUE(Await("the start window's prompt",
                      [](const GameState& s) { return s.Value("start_prompt") == "1" && s.Still(); }));
    const Shot start = Capture();
    start.Save(shots / "level_start_window.ppm");
    // A click more on the board, had the first been missed, does nothing there.
    ASSERT_TRUE(ActUntil(UserFolder() / kStateFile, [this] { menu_route::Click(window_, 900, 700); },
                         "the start window closed", [](const GameState& s) { return !s.ScreenOpen(kStartWindowScreen); }));
    ASSERT_TRUE(Await("the board at rest", [](const GameState& s) { return s.Value("board.at_rest") == "1"; }));
    const auto scroll_gone = [&start](const Shot& s) {
        return start.Differences(s, kScrollLeft, kScrollTop, kScrollRight, kScrollBottom) > 100000;
    };
    const Shot board = CaptureUntil(window_, scroll_gone);
    board.Save(shots / "level_board.ppm");
    EXPECT_TRUE(scroll_gone(board)) << "the scroll lay over the level and is gone";
    // The newcomer's chain tip comes up over the board: Escape closes it first.
    ASSERT_TRUE(Await("the chain tip", [](const GameState& s) { return s.step == "tip"; }));
    ASSERT_TRUE(KeyUntil("Escape", "the tip closed", [](const GameState& s) { return s.step == "chain"; }));
    const Shot board_clear = CaptureUntil(window_, scroll_gone);
    ASSERT_TRUE(KeyUntil("Escape", "the in-game menu", [](const GameState& s) { return s.ScreenOpen(kIngameMenuScreen); }));
    const auto menu_shown = [&board_clear](const Shot& s) {
        return s.Differences(board_clear, kMenuLeft, kMenuTop, kMenuRight, kMenuBottom) > 80000;
    };
    const Shot menu = CaptureUntil(window_, menu_shown);
    menu.Save(shots / "ingame_menu.ppm");
    EXPECT_TRUE(menu_shown(menu)) << "the in-game menu";

    ASSERT_TRUE(x11_window::RequestClose(window_));
    EXPECT_EQ(program.WaitExit(std::chrono::milliseconds(30000)), 0);
}

}  // namespace
