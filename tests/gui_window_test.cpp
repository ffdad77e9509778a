// The sample GUI window of the real program's trophy room, clicked, dragged and typed into
// through the X server with xdotool, as a player would.
#include "menu_route.h"
#include "running_program.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Where the sample window's parts are, in window pixels: the window is centred at (512, 600).
struct Area {
    int x0, y0, x1, y1;
};
const Area kStatus{272, 464, 752, 528};
const Area kCheckBox{576, 544, 608, 576};
// The slider's track runs from x 384 to 640 at y 630; the knob reaches 16 px below it.
const int kTrackLeft = 384, kTrackRight = 640, kTrackY = 630, kBelowTrackY = 641;
// Nothing of the sample content lies here.
const int kRestX = 990, kRestY = 750;

struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    std::vector<uint32_t> Cut(const Area& a) const {
        std::vector<uint32_t> cut;
        for (int y = a.y0; y < a.y1; ++y)
            for (int x = a.x0; x < a.x1; ++x) cut.push_back(At(x, y));
        return cut;
    }
};

class GuiWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        data_home_ = fs::temp_directory_path() / ("quorvane_gui_" + std::to_string(getpid()));
        fs::remove_all(data_home_);
        fs::create_directories(UserFolder());
        // In a window, whose pixels are the screen's one to one.
        std::ofstream(UserFolder() / "config.lua") << "CONFIG = { fullscreen = 0; }\n";
    }
    void TearDown() override { fs::remove_all(data_home_); }

    bool Xdo(const std::string& args) const {
        return std::system(("xdotool " + args + " >/dev/null").c_str()) == 0;
    }
    std::string At(int x, int y) const {
        return "mousemove --window " + std::to_string(window_) + " " + std::to_string(x) + " " + std::to_string(y);
    }
    // Each step held long enough for the program to see it in a frame of its own, also in
    // slow sanitizer builds.
    bool Click(int x, int y) const {
        return Xdo(At(x, y) + " sleep 1 mousedown 1 sleep 1 mouseup 1 sleep 1 " + At(kRestX, kRestY));
    }

    Shot Capture() const {
        Shot shot;
        EXPECT_TRUE(x11_window::Capture(window_, &shot.width, &shot.height, &shot.pixels));
        EXPECT_GE(shot.width, 1024);
        EXPECT_GE(shot.height, 768);
        return shot;
    }

    // Captures until the test holds, for at most the limit (slow builds draw few frames).
    template <class Test>
    Shot CaptureUntil(Test test, milliseconds limit = milliseconds(20000)) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        Shot shot = Capture();
        while (!test(shot) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(milliseconds(200));
            shot = Capture();
        }
        return shot;
    }
    // The status text is the only thing there, so any change is the elements' doing.
    Shot StatusChangedFrom(const Shot& before) const {
        return CaptureUntil([&](const Shot& now) { return now.Cut(kStatus) != before.Cut(kStatus); });
    }
    // After the fades of the mouse's last move.
    Shot Settled() const {
        std::this_thread::sleep_for(milliseconds(600));
        return Capture();
    }

    // Centre of the slider's knob, to a few pixels: the only light pixels just below the track.
    static int KnobX(const Shot& shot) {
        for (int x = kTrackLeft - 12; x <= kTrackRight + 12; ++x) {
            const uint32_t c = shot.At(x, kBelowTrackY);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            if (r > 120 && g > 120 && b > 120) return x + 12;
        }
        return -1;
    }

    fs::path UserFolder() const { return data_home_ / "Pellumbra" / "Lethrin" / "Quorvane"; }

    std::string ReadConfig() const {
        std::ifstream in(UserFolder() / "config.lua");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path data_home_;
    unsigned long window_ = 0;
};

TEST_F(GuiWindowTest, ClicksADragAndTypingChangeTheSampleWindow) {
    RunningProgram program(QUORVANE_EXE, data_home_);
    window_ = x11_window::WaitForWindow("Quorvane", 20000);
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(Xdo("windowfocus --sync " + std::to_string(window_)));
    ASSERT_TRUE(menu_route::ReachMainMenu(window_, 90000)) << "no main menu";
    ASSERT_TRUE(menu_route::ReachTrophyRoom(window_, 30000)) << "no trophy room";
    ASSERT_TRUE(Xdo(At(kRestX, kRestY)));
    const Shot start = CaptureUntil([](const Shot& shot) { return KnobX(shot) != -1; }, milliseconds(60000));
    ASSERT_NE(KnobX(start), -1) << "the sample window did not show";
    const Shot shown = Settled();

    // The button counts the click in the status text.
    ASSERT_TRUE(Click(392, 560));
    const Shot clicked = StatusChangedFrom(shown);
    EXPECT_NE(clicked.Cut(kStatus), shown.Cut(kStatus)) << "the button's click";

    // The check box says so in the status and shows its other button.
    ASSERT_TRUE(Click(592, 560));
    const Shot ticked = StatusChangedFrom(clicked);
    EXPECT_NE(ticked.Cut(kStatus), clicked.Cut(kStatus)) << "the check box's state";
    EXPECT_NE(Settled().Cut(kCheckBox), shown.Cut(kCheckBox)) << "the check box";

    // The knob dragged past the track's left end sets the sound volume to 0.
    const int knob = KnobX(Settled());
    ASSERT_GE(knob, kTrackLeft - 1) << "no knob on the track";
    ASSERT_TRUE(Xdo(At(knob, kTrackY) + " sleep 1 mousedown 1 sleep 1 " + At(knob - 60, kTrackY) + " sleep 1 " +
                    At(300, kTrackY) + " sleep 1 mouseup 1 sleep 1 " + At(kRestX, kRestY)));
    const auto at_left_end = [](const Shot& shot) { return std::abs(KnobX(shot) - kTrackLeft) <= 6; };
    EXPECT_TRUE(at_left_end(CaptureUntil(at_left_end))) << "the knob at the left end";
    const Shot dragged = Settled();

    // Typed letters show as the name in the status.
    ASSERT_TRUE(Xdo("type --delay 1000 Zoe"));
    EXPECT_NE(StatusChangedFrom(dragged).Cut(kStatus), dragged.Cut(kStatus)) << "the typed name";

    ASSERT_TRUE(x11_window::RequestClose(window_));
    EXPECT_EQ(program.WaitExit(milliseconds(30000)), 0);
    EXPECT_NE(ReadConfig().find("sound_volume = 0;"), std::string::npos) << ReadConfig();
}

}  // namespace
