// The options window of the real program, its check box clicked and its sound slider dragged
// through the X server with xdotool, as a player would, and the volume saved (typing into an
// edit field is the name window's, on the way to the main menu).
#include "running_program.h"
#include "window_fixture.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

// Where the options window's parts are, in window pixels: the window is centred at (512, 384).
struct Area {
    int x0, y0, x1, y1;
};
const Area kTipsBox{536, 393, 568, 425};
// The sound slider's track runs from x 424 to 680 at y 349; the knob reaches 16 px below it.
const int kTrackLeft = 424, kTrackRight = 680, kTrackY = 349, kBelowTrackY = 360;
// The main menu's options button, and a place where nothing of the window lies.
const int kOptionsX = 170, kOptionsY = 565;
const int kRestX = 990, kRestY = 750;
const int kOptionsWindow = 5;
// The window's Ok.
const int kOkX = 602, kOkY = 524;

std::vector<uint32_t> Cut(const Shot& shot, const Area& a) {
    std::vector<uint32_t> cut;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x) cut.push_back(shot.At(x, y));
    return cut;
}

// Frames for the fades of the mouse's last move to run out.
const int kFadeFrames = 45;

class GuiWindowTest : public WindowFixture {
protected:
    GuiWindowTest() : WindowFixture("gui") {}

    ::testing::AssertionResult Click(int x, int y) const {
        return XdoSteps({At(x, y), "mousedown 1", "mouseup 1", At(kRestX, kRestY)});
    }

    // After the fades of the mouse's last move.
    Shot Settled() const {
        EXPECT_TRUE(AwaitFrames(kFadeFrames));
        return Capture();
    }

    // Centre of the slider's knob, to a few pixels: just below the track only the knob's light
    // steel-blue body lies on the window's warm parchment.
    static int KnobX(const Shot& shot) {
        for (int x = kTrackLeft - 12; x <= kTrackRight + 12; ++x) {
            const uint32_t c = shot.At(x, kBelowTrackY);
            const int r = (c >> 16) & 0xFF, b = c & 0xFF;
            if (r > 120 && b > r + 15) return x + 10;
        }
        return -1;
    }

};

TEST_F(GuiWindowTest, AClickAndADragChangeTheOptionsWindow) {
    RunningProgram program(program_exe_.c_str(), data_home_);
    window_ = AwaitProgramWindow(program, "Quorvane", UserFolder());
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(Xdo("windowfocus --sync " + std::to_string(window_)));
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_TRUE(Click(kOptionsX, kOptionsY));
    ASSERT_TRUE(Await("the options window", [](const GameState& s) { return s.ScreenOpen(kOptionsWindow) && s.Still(); }));
    const Shot start = CaptureUntil(window_, [](const Shot& shot) { return KnobX(shot) != -1; });
    ASSERT_NE(KnobX(start), -1) << "the options window did not show";
    const Shot shown = Settled();
    EXPECT_NEAR(KnobX(shown), (kTrackLeft + kTrackRight) / 2, 4) << "the knob at volume 50";

    // The check box shows its other button.
    ASSERT_TRUE(Click(kTipsBox.x0 + 16, kTipsBox.y0 + 16));
    const Shot box = CaptureUntil(window_, [&](const Shot& s) { return Cut(s, kTipsBox) != Cut(shown, kTipsBox); });
    EXPECT_NE(Cut(box, kTipsBox), Cut(shown, kTipsBox)) << "the check box";

    // The knob dragged past the track's left end stays there, also when the button is let go
    // as the pointer arrives.
    const int knob = KnobX(Settled());
    ASSERT_GE(knob, kTrackLeft - 1) << "no knob on the track";
    // Each step stands until the program has drawn frames after it.
    for (const std::string& step : {At(knob, kTrackY), std::string("mousedown 1"), At(knob - 60, kTrackY),
                                    At(300, kTrackY) + " mouseup 1", At(kRestX, kRestY)}) {
        ASSERT_TRUE(Xdo(step)) << step;
        ASSERT_TRUE(AwaitFrames(2)) << step;
    }
    const auto at_left_end = [](const Shot& shot) { return std::abs(KnobX(shot) - kTrackLeft) <= 6; };
    EXPECT_TRUE(at_left_end(CaptureUntil(window_, at_left_end))) << "the knob at the left end";
    ASSERT_TRUE(Click(kOkX, kOkY));
    ASSERT_TRUE(Await("the options window closed", [](const GameState& s) { return !s.ScreenOpen(kOptionsWindow); }));

    ASSERT_TRUE(x11_window::RequestClose(window_));
    EXPECT_EQ(program.WaitExit(milliseconds(30000)), 0);
    EXPECT_NE(ReadUserFile("options.lua").find("sound_volume = 0;"), std::string::npos) << ReadUserFile("options.lua");
}

}  // namespace
