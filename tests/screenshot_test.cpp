// What a player sees: the real program in a real window under Xvfb, read back from the screen.
#include "menu_route.h"
#include "running_program.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Screen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Pixels of the rectangle for which `test` holds.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }

    // Pixels of the rectangle that differ from another screen's.
    int Differences(const Screen& other, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) != other.At(x, y) ? 1 : 0;
        return n;
    }
};

int Red(uint32_t c) { return (c >> 16) & 0xFF; }
int Green(uint32_t c) { return (c >> 8) & 0xFF; }
int Blue(uint32_t c) { return c & 0xFF; }

bool Near(uint32_t c, uint32_t expected, int tolerance = 24) {
    return std::abs(Red(c) - Red(expected)) <= tolerance &&
           std::abs(Green(c) - Green(expected)) <= tolerance &&
           std::abs(Blue(c) - Blue(expected)) <= tolerance;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        xdg_ = fs::temp_directory_path() / ("quorvane_screenshot_" + std::to_string(getpid()));
        fs::remove_all(xdg_);
        const fs::path user = xdg_ / "Pellumbra" / "Lethrin" / "Quorvane";
        fs::create_directories(user);
        // A window (no window manager runs under Xvfb) and the game's own drawn cursor.
        std::ofstream(user / "config.lua") << "CONFIG = {\nfullscreen = 0;\n};\n";
        std::ofstream(user / "options.lua") << "is_cursor_system = false;\n";
        program_ = std::make_unique<RunningProgram>(QUORVANE_EXE, xdg_);
        window_ = x11_window::WaitForWindow("Quorvane", 20000);
    }

    void TearDown() override {
        program_.reset();
        fs::remove_all(xdg_);
    }

    Screen Capture() const {
        Screen s;
        EXPECT_TRUE(x11_window::Capture(window_, &s.width, &s.height, &s.pixels));
        return s;
    }

    void MoveMouse(int x, int y) const {
        const std::string cmd = "xdotool mousemove --window " + std::to_string(window_) + " " +
                                std::to_string(x) + " " + std::to_string(y);
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }

    // A key as the player presses it: to the focused window, through the X server's input.
    void Press(const char* key) const {
        const std::string focus = "xdotool windowfocus " + std::to_string(window_);
        ASSERT_EQ(std::system(focus.c_str()), 0);
        ASSERT_EQ(std::system((std::string("xdotool keydown ") + key + " sleep 0.15 keyup " + key).c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    // Waits up to `seconds` for the screen to satisfy `test`; the last capture.
    template <typename Test>
    Screen WaitFor(int seconds, Test test) const {
        Screen s = Capture();
        for (int i = 0; i < seconds * 4 && !test(s); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            s = Capture();
        }
        return s;
    }

    // From the start to the main menu and its play button to the map, whose picker names
    // sample_weapon first; Right `steps` times and Enter start that level.
    void StartMapLevel(int steps) const {
        ASSERT_TRUE(menu_route::ReachMainMenu(window_, 90000)) << "no main menu";
        ASSERT_TRUE(menu_route::Click(window_, menu_route::kPlayX, menu_route::kPlayY));
        std::this_thread::sleep_for(std::chrono::seconds(4));
        MoveMouse(1000, 20);
        for (int i = 0; i < steps; ++i) Press("Right");
        Press("Return");
    }

    void Click(int x, int y) const {
        MoveMouse(x, y);
        ASSERT_EQ(std::system("xdotool mousedown 1 sleep 0.2 mouseup 1"), 0);
    }

    fs::path xdg_;
    std::unique_ptr<RunningProgram> program_;
    unsigned long window_ = 0;
};

// The golden play button and the wide player panel of the main menu, the temple's sky and
// hills around them.
void ExpectMainMenu(const Screen& s) {
    const auto gold = [](uint32_t c) { return Red(c) > 170 && Green(c) > 100 && Green(c) < Red(c) && Blue(c) < 110; };
    EXPECT_GT(s.Count(40, 225, 300, 295, gold), 12000) << "the play button";
    // The player panel's dark glass with the white letters of "Player: ..." on it.
    const auto glass = [](uint32_t c) { return Red(c) < 80 && Green(c) < 70 && Blue(c) < 110; };
    EXPECT_GT(s.Count(380, 20, 820, 76, glass), 10000) << "the player panel";
    const auto letters = [](uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 200; };
    EXPECT_GT(s.Count(400, 30, 680, 66, letters), 200) << "the player line";
}

TEST_F(ScreenshotTest, TheMainMenuAndTheExitWindowOverItWithItsShadow) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(menu_route::ReachMainMenu(window_, 90000)) << "no main menu";
    // The highlight blinks behind the play button: a moment's picture is enough here.
    MoveMouse(menu_route::kRestX, menu_route::kRestY);
    const Screen menu = Capture();
    ExpectMainMenu(menu);

    // Escape: the panels slide out, the window comes up over a dimmed screen.
    // Held a moment, so that a slow frame sees the key go down and come up.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(window_) +
                           " keydown Escape sleep 0.3 keyup Escape").c_str()),
              0);
    // The parchment of the window's frame, its corners within the zone.
    const auto parchment = [](uint32_t c) { return Red(c) > 200 && Green(c) > 180 && Blue(c) > 120 && Blue(c) < 225; };
    Screen dialog = Capture();
    for (int i = 0; i < 40 && dialog.Count(430, 220, 780, 260, parchment) < 10000; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        dialog = Capture();
    }
    // The window's and the shadow's animations have run out.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    dialog = Capture();
    EXPECT_GT(dialog.Count(430, 220, 780, 260, parchment), 10000) << "the window";
    // The shadow dims the sky outside the window to less than half.
    for (const auto& [x, y] : {std::pair<int, int>{900, 60}, {120, 700}, {60, 100}}) {
        const uint32_t before = menu.At(x, y), after = dialog.At(x, y);
        EXPECT_LT(Red(after) + Green(after) + Blue(after), (Red(before) + Green(before) + Blue(before)) / 2)
            << x << "," << y;
    }
    // The play button has slid away.
    const auto gold = [](uint32_t c) { return Red(c) > 170 && Green(c) > 100 && Green(c) < Red(c) && Blue(c) < 110; };
    EXPECT_LT(dialog.Count(40, 225, 300, 295, gold), 500) << "the panels slid out";

    // Yes ends the program with status 0.
    ASSERT_TRUE(menu_route::Click(window_, 532, 484));
    EXPECT_EQ(program_->WaitExit(std::chrono::seconds(30)), 0);
}

TEST_F(ScreenshotTest, TheTrophyRoomShowsPictureSheetTextAndCursor) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(menu_route::ReachMainMenu(window_, 90000)) << "no main menu";
    ASSERT_TRUE(menu_route::ReachTrophyRoom(window_, 30000)) << "no trophy room";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    MoveMouse(700, 150);
    const Screen first = Capture();
    ASSERT_EQ(first.width, 1024);
    ASSERT_EQ(first.height, 768);

    // The generated test picture at (40, 40): frame, corners and disc in their colours.
    EXPECT_TRUE(Near(first.At(43, 43), 0xFF00FF)) << std::hex << first.At(43, 43);
    EXPECT_TRUE(Near(first.At(56, 56), 0xFF0000)) << std::hex << first.At(56, 56);
    EXPECT_TRUE(Near(first.At(279, 56), 0x00FF00)) << std::hex << first.At(279, 56);
    EXPECT_TRUE(Near(first.At(56, 279), 0x0000FF)) << std::hex << first.At(56, 279);
    EXPECT_TRUE(Near(first.At(279, 279), 0xFFFFFF)) << std::hex << first.At(279, 279);
    EXPECT_TRUE(Near(first.At(168, 168), 0xFFFF00)) << std::hex << first.At(168, 168);

    // The wrapped text in the generated font: white glyph pixels in lines over the sky.
    const auto white = [](uint32_t c) { return Red(c) > 230 && Green(c) > 230 && Blue(c) > 230; };
    const int ink = first.Count(260, 300, 640, 430, white);
    EXPECT_GT(ink, 1500);
    EXPECT_LT(ink, 380 * 130 / 2) << "glyphs, not a white block";

    // The animated gem sheet at (900, 120): green, and a different frame a moment later.
    const auto gem_green = [](uint32_t c) { return Green(c) > Red(c) + 60 && Green(c) > Blue(c); };
    EXPECT_GT(first.Count(870, 90, 930, 150, gem_green), 300);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const Screen later = Capture();
    EXPECT_GT(later.Differences(first, 870, 90, 930, 150), 50) << "the sheet does not animate";

    // The drawn cursor follows the mouse.
    MoveMouse(150, 620);
    const Screen moved = Capture();
    EXPECT_GT(moved.Differences(first, 700, 150, 720, 175), 40) << "no cursor left the old place";
    EXPECT_GT(moved.Differences(first, 150, 620, 170, 645), 40) << "no cursor at the new place";
}

// The centre of board cell (column, row) of the sample levels, whose cell (0, 0) is at (107, 52).
int CellX(int column) { return 107 + 54 * column; }
int CellY(int column, int row) { return 52 + 62 * row + (column % 2) * 31; }

bool Saturated(uint32_t c) {
    const int hi = std::max({Red(c), Green(c), Blue(c)}), lo = std::min({Red(c), Green(c), Blue(c)});
    return hi - lo > 70;
}

// A test of a screen: a chip at the centre of cell (column, row) (below its symbol).
std::function<bool(const Screen&)> ChipAt(int column, int row) {
    return [column, row](const Screen& s) { return Saturated(s.At(CellX(column), CellY(column, row) + 20)); };
}

TEST_F(ScreenshotTest, SampleHolesAfterItsWaveShowsChipsHolesAndBorders) {
    ASSERT_NE(window_, 0u) << "no window";
    // sample_holes is two on; a second Enter closes its start window.
    ASSERT_NO_FATAL_FAILURE(StartMapLevel(2));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    Press("Return");
    Screen level = WaitFor(40, ChipAt(15, 5));
    // The wave rolls on from its start cells (0, 5) and (15, 5); then it has reached everything.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    level = Capture();

    // A chip of one of the five colours at every cell centre of the board (below its symbol).
    int chips = 0, cells = 0;
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 11; ++row) {
            const bool corner = (column == 0 || column == 15) && (row == 0 || row == 10);
            const bool hole = (column >= 6 && column <= 9 && row >= 4 && row <= 6) ||
                              ((column == 3 || column == 12) && (row == 2 || row == 8));
            if (corner || hole) continue;
            ++cells;
            chips += ChipAt(column, row)(level) ? 1 : 0;
        }
    EXPECT_EQ(chips, cells);

    // Over the lower holes and a cut corner the bull background's sea shows, no chip.
    const auto sea = [](uint32_t c) { return Blue(c) > Red(c) + 40; };
    for (const auto& place : {std::make_pair(3, 8), std::make_pair(12, 8), std::make_pair(15, 10)}) {
        const int x = CellX(place.first), y = CellY(place.first, place.second);
        EXPECT_TRUE(sea(level.At(x, y))) << place.first << "," << place.second << " " << std::hex << level.At(x, y);
    }

    // Tinted border pieces along the top edge of cell (1, 0) and the hole's edge above (9, 6).
    const auto tint = [](uint32_t c) { return Near(c, 0xC8E6FF, 50); };
    EXPECT_GT(level.Count(CellX(1) - 12, CellY(1, 0) - 33, CellX(1) + 12, CellY(1, 0) - 25, tint), 10);
    EXPECT_GT(level.Count(CellX(8) - 12, CellY(8, 3) + 25, CellX(8) + 12, CellY(8, 3) + 33, tint), 10);
}

TEST_F(ScreenshotTest, TheChariotBackgroundMovesBehindTheBoardOfSampleFull) {
    ASSERT_NE(window_, 0u) << "no window";
    // sample_full, on the chariot, is one on.
    ASSERT_NO_FATAL_FAILURE(StartMapLevel(1));
    const uint32_t sun = 0xFFF0BE;
    const Screen first = WaitFor(20, [sun](const Screen& s) { return Near(s.At(820, 150), sun, 30); });
    ASSERT_EQ(first.width, 1024);

    // Around the start window: the pale sun at its place, sky at the left, brown ground along
    // the bottom.
    EXPECT_TRUE(Near(first.At(820, 150), sun, 30)) << std::hex << first.At(820, 150);
    const auto sky = [](uint32_t c) { return Blue(c) > Red(c) + 40; };
    EXPECT_GT(first.Count(0, 40, 200, 120, sky), 200 * 80 * 6 / 10);
    const auto earth = [](uint32_t c) { return Red(c) > Blue(c) + 30 && Green(c) > Blue(c); };
    EXPECT_GT(first.Count(0, 700, 1024, 768, earth), 1024 * 68 * 8 / 10);
    // The strips of ground scroll, and the vines and trees cross.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_GT(Capture().Differences(first, 0, 580, 1024, 768), 10000) << "the ground stands still";

    // The start window closed, the board rolls in over the background.
    Press("Return");
    WaitFor(40, ChipAt(0, 0));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const Screen level = Capture();
    int chips = 0;
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 11; ++row) chips += ChipAt(column, row)(level) ? 1 : 0;
    EXPECT_EQ(chips, 176) << "sample_full's board";
    EXPECT_GT(level.Count(0, 740, 1024, 768, earth), 1024 * 28 * 7 / 10) << "the ground below the board";
    // Beside the board the ground keeps scrolling.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_GT(Capture().Differences(level, 0, 420, 75, 768), 2000) << "the ground stands still behind the board";
}

TEST_F(ScreenshotTest, TheTrophyRoomShowsItsParticlesTheGalleryRowAndABurstAtAClick) {
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(menu_route::ReachMainMenu(window_, 90000)) << "no main menu";
    ASSERT_TRUE(menu_route::ReachTrophyRoom(window_, 30000)) << "no trophy room";
    MoveMouse(1000, 20);

    // The orange trail circling in the middle and the violet cloud on the right.
    const auto orange = [](uint32_t c) { return Red(c) > 200 && Green(c) > 100 && Green(c) < 190 && Blue(c) < 90; };
    const auto violet = [](uint32_t c) { return Red(c) > 150 && Green(c) < 130 && Blue(c) > 200; };
    const auto yellow_spark = [](uint32_t c) { return Red(c) > 220 && Green(c) > 200 && Blue(c) < 150; };
    const auto shows_demos = [&](const Screen& s) {
        return s.Count(330, 330, 640, 620, orange) > 150 && s.Count(680, 330, 980, 620, violet) > 150;
    };
    const Screen room = WaitFor(20, shows_demos);
    EXPECT_GT(room.Count(330, 330, 640, 620, orange), 150) << "no trail";
    EXPECT_GT(room.Count(680, 330, 980, 620, violet), 150) << "no carried cloud";
    // The light blue fountain on the left.
    const auto blue = [](uint32_t c) { return Blue(c) > 230 && Green(c) > 180 && Red(c) < 170; };
    EXPECT_GT(room.Count(20, 380, 330, 640, blue), 150) << "no fountain";

    // The gallery row along the bottom: the green box, the yellow sparks of the disc, the cyan
    // ring and the pink sparks of the polygon outline, each in its place.
    const auto green = [](uint32_t c) { return Green(c) > 200 && Red(c) < 170 && Blue(c) < 170; };
    const auto cyan = [](uint32_t c) { return Red(c) < 160 && Green(c) > 200 && Blue(c) > 200; };
    const auto pink = [](uint32_t c) { return Red(c) > 200 && Green(c) < 180 && Blue(c) > 170; };
    const auto shows_gallery = [&](const Screen& s) {
        return s.Count(120, 650, 230, 735, green) > 40 && s.Count(340, 650, 455, 735, yellow_spark) > 20 &&
               s.Count(450, 640, 570, 735, cyan) > 40 && s.Count(780, 630, 910, 735, pink) > 20;
    };
    const Screen gallery = WaitFor(15, shows_gallery);
    EXPECT_GT(gallery.Count(120, 650, 230, 735, green), 40) << "no rect";
    EXPECT_GT(gallery.Count(340, 650, 455, 735, yellow_spark), 20) << "no ellipse";
    EXPECT_GT(gallery.Count(450, 640, 570, 735, cyan), 40) << "no ellipse_border";
    EXPECT_GT(gallery.Count(780, 630, 910, 735, pink), 20) << "no poly_border";

    // A click in the empty sky between the jets: yellow sparks there.
    const auto yellow = [](uint32_t c) { return Red(c) > 220 && Green(c) > 200 && Blue(c) < 170; };
    EXPECT_LT(room.Count(480, 120, 580, 200, yellow), 20);
    Click(530, 160);
    const Screen burst = WaitFor(10, [&](const Screen& s) { return s.Count(440, 80, 620, 260, yellow) > 200; });
    EXPECT_GT(burst.Count(440, 80, 620, 260, yellow), 200) << "no burst at the click";
}

}  // namespace
