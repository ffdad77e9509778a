// What a player sees: the real program in a real window under Xvfb, read back from the screen.
#include "running_program.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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

// How the game's 1024x768 screen sits in a window of the given size: scaled to fit, centred.
struct Placement {
    double scale = 1;
    int left = 0, top = 0;

    Placement(int width, int height) {
        scale = std::min(width / 1024.0, height / 768.0);
        left = static_cast<int>((width - 1024 * scale) / 2);
        top = static_cast<int>((height - 768 * scale) / 2);
    }
    int X(int x) const { return left + static_cast<int>(x * scale); }
    int Y(int y) const { return top + static_cast<int>(y * scale); }
};

// A start in a window, and a first start, which is full screen: with no window manager (as
// under Xvfb) the window keeps its size, and picture and mouse must follow that size.
struct Start {
    const char* name;
    bool windowed;
};

class ScreenshotTest : public ::testing::TestWithParam<Start> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        xdg_ = fs::temp_directory_path() / ("quorvane_screenshot_" + std::to_string(getpid()));
        fs::remove_all(xdg_);
        const fs::path user = xdg_ / "Pellumbra" / "Lethrin" / "Quorvane";
        fs::create_directories(user);
        if (GetParam().windowed) std::ofstream(user / "config.lua") << "CONFIG = {\nfullscreen = 0;\n};\n";
        // The game's own drawn cursor, which shows where the game puts the mouse.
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

    // The mouse to a point of the game's screen.
    void MoveMouse(const Placement& at, int x, int y) const {
        const std::string cmd = "xdotool mousemove --window " + std::to_string(window_) + " " +
                                std::to_string(at.X(x)) + " " + std::to_string(at.Y(y));
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }

    fs::path xdg_;
    std::unique_ptr<RunningProgram> program_;
    unsigned long window_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Starts, ScreenshotTest,
                         ::testing::Values(Start{"InAWindow", true}, Start{"FullScreen", false}),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

TEST_P(ScreenshotTest, TheSampleScreenShowsPictureSheetTextAndCursor) {
    ASSERT_NE(window_, 0u) << "no window";
    Screen shown = Capture();
    ASSERT_GE(shown.width, 1024);
    ASSERT_GE(shown.height, 768);
    const Placement at(shown.width, shown.height);
    // Start-up loads the content before the first picture; a slow machine takes longer.
    for (int i = 0; i < 60 && Capture().At(at.X(43), at.Y(43)) == 0xFF000000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    MoveMouse(at, 700, 150);
    const Screen first = Capture();
    ASSERT_EQ(first.width, shown.width);
    ASSERT_EQ(first.height, shown.height);
    const auto pixel = [&](const Screen& screen, int x, int y) { return screen.At(at.X(x), at.Y(y)); };
    const auto count = [&](const Screen& screen, int x0, int y0, int x1, int y1, auto test) {
        return screen.Count(at.X(x0), at.Y(y0), at.X(x1), at.Y(y1), test);
    };
    const auto differences = [&](const Screen& a, const Screen& b, int x0, int y0, int x1, int y1) {
        return a.Differences(b, at.X(x0), at.Y(y0), at.X(x1), at.Y(y1));
    };

    // The generated test picture at (40, 40): frame, corners and disc in their colours.
    EXPECT_TRUE(Near(pixel(first, 43, 43), 0xFF00FF)) << std::hex << pixel(first, 43, 43);
    EXPECT_TRUE(Near(pixel(first, 56, 56), 0xFF0000)) << std::hex << pixel(first, 56, 56);
    EXPECT_TRUE(Near(pixel(first, 279, 56), 0x00FF00)) << std::hex << pixel(first, 279, 56);
    EXPECT_TRUE(Near(pixel(first, 56, 279), 0x0000FF)) << std::hex << pixel(first, 56, 279);
    EXPECT_TRUE(Near(pixel(first, 279, 279), 0xFFFFFF)) << std::hex << pixel(first, 279, 279);
    EXPECT_TRUE(Near(pixel(first, 168, 168), 0xFFFF00)) << std::hex << pixel(first, 168, 168);

    // The wrapped text in the generated font: white glyph pixels in lines over the sky.
    const auto white = [](uint32_t c) { return Red(c) > 230 && Green(c) > 230 && Blue(c) > 230; };
    const int ink = count(first, 260, 300, 640, 430, white);
    const double area = at.scale * at.scale;
    EXPECT_GT(ink, 1500 * area);
    EXPECT_LT(ink, 380 * 130 / 2 * area) << "glyphs, not a white block";

    // The animated gem sheet at (900, 120): green, and a different frame a moment later.
    const auto gem_green = [](uint32_t c) { return Green(c) > Red(c) + 60 && Green(c) > Blue(c); };
    EXPECT_GT(count(first, 870, 90, 930, 150, gem_green), 300 * area);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const Screen later = Capture();
    EXPECT_GT(differences(later, first, 870, 90, 930, 150), 50 * area) << "the sheet does not animate";

    // The drawn cursor follows the mouse.
    MoveMouse(at, 150, 620);
    const Screen moved = Capture();
    EXPECT_GT(differences(moved, first, 700, 150, 720, 175), 40 * area) << "no cursor left the old place";
    EXPECT_GT(differences(moved, first, 150, 620, 170, 645), 40 * area) << "no cursor at the new place";
}

}  // namespace
