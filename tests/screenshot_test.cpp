// What a player sees: the real program in a real window under Xvfb, read back from the screen.
#include "running_program.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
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

    // Holds the key long enough for the program to see it in a frame of its own.
    void PressKey(const std::string& key) const {
        const std::string cmd = "xdotool windowfocus --sync " + std::to_string(window_) + " keydown " + key +
                                " sleep 0.5 keyup " + key;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    void Click(int x, int y) const {
        MoveMouse(x, y);
        ASSERT_EQ(std::system("xdotool mousedown 1 sleep 0.2 mouseup 1"), 0);
    }

    // Captures until the test holds, for at most the limit in half seconds.
    template <typename Test>
    Screen CaptureUntil(Test test, int half_seconds = 40) const {
        Screen s = Capture();
        for (int i = 0; i < half_seconds && !test(s); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            s = Capture();
        }
        return s;
    }

    fs::path xdg_;
    std::unique_ptr<RunningProgram> program_;
    unsigned long window_ = 0;
};

TEST_F(ScreenshotTest, TheSampleScreenShowsPictureSheetTextAndCursor) {
    ASSERT_NE(window_, 0u) << "no window";
    // Start-up loads the content before the first picture; a slow machine takes longer.
    for (int i = 0; i < 60 && Capture().At(43, 43) == 0xFF000000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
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

TEST_F(ScreenshotTest, TheTrophyRoomShowsItsParticlesTheGalleryRowAndABurstAtAClick) {
    ASSERT_NE(window_, 0u) << "no window";
    // Loaded: Space leads to the main menu, T from there to the trophy room.
    CaptureUntil([](const Screen& s) { return s.At(43, 43) != 0xFF000000; }, 120);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    MoveMouse(1000, 20);
    PressKey("space");
    std::this_thread::sleep_for(std::chrono::seconds(4));
    PressKey("t");

    // The orange trail circling in the middle and the violet cloud on the right.
    const auto orange = [](uint32_t c) { return Red(c) > 200 && Green(c) > 100 && Green(c) < 190 && Blue(c) < 90; };
    const auto violet = [](uint32_t c) { return Red(c) > 150 && Green(c) < 130 && Blue(c) > 200; };
    const auto yellow_spark = [](uint32_t c) { return Red(c) > 220 && Green(c) > 200 && Blue(c) < 150; };
    const auto shows_demos = [&](const Screen& s) {
        return s.Count(330, 330, 640, 620, orange) > 150 && s.Count(680, 330, 980, 620, violet) > 150;
    };
    const Screen room = CaptureUntil(shows_demos);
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
    const Screen gallery = CaptureUntil(shows_gallery, 10);
    EXPECT_GT(gallery.Count(120, 650, 230, 735, green), 40) << "no rect";
    EXPECT_GT(gallery.Count(340, 650, 455, 735, yellow_spark), 20) << "no ellipse";
    EXPECT_GT(gallery.Count(450, 640, 570, 735, cyan), 40) << "no ellipse_border";
    EXPECT_GT(gallery.Count(780, 630, 910, 735, pink), 20) << "no poly_border";

    // A click in the empty sky between the jets: yellow sparks there.
    const auto yellow = [](uint32_t c) { return Red(c) > 220 && Green(c) > 200 && Blue(c) < 170; };
    EXPECT_LT(room.Count(480, 120, 580, 200, yellow), 20);
    Click(530, 160);
    const Screen burst = CaptureUntil([&](const Screen& s) { return s.Count(440, 80, 620, 260, yellow) > 200; }, 10);
    EXPECT_GT(burst.Count(440, 80, 620, 260, yellow), 200) << "no burst at the click";
}

}  // namespace
