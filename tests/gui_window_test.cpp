// The sample GUI window of the real program's trophy room, clicked, dragged and typed into
// through the X server with xdotool, as a player would.
#include "menu_route.h"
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
// The trophy room's screen.
const int kTrophyRoom = 25;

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

    // Each step held long enough for the program to see it in a frame of its own, also in
    // slow sanitizer builds.
    bool Click(int x, int y) const {
        return Xdo(At(x, y) + " sleep 1 mousedown 1 sleep 1 mouseup 1 sleep 1 " + At(kRestX, kRestY));
    }

    // The status text is the only thing there, so any change is the elements' doing.
    Shot StatusChangedFrom(const Shot& before) const {
        return CaptureUntil(window_, [&](const Shot& now) { return Cut(now, kStatus) != Cut(before, kStatus); });
    }
    // After the fades of the mouse's last move.
    Shot Settled() const {
        EXPECT_TRUE(AwaitFrames(kFadeFrames));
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

};

TEST_F(GuiWindowTest, ClicksADragAndTypingChangeTheSampleWindow) {
    RunningProgram program(program_exe_.c_str(), data_home_);
    window_ = x11_window::WaitForWindow("Quorvane", 20000);
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(Xdo("windowfocus --sync " + std::to_string(window_)));
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_TRUE(menu_route::ReachTrophyRoom(window_, 30000)) << "no trophy room";
    ASSERT_TRUE(Await("the trophy room after the transition",
                      [](const GameState& s) { return s.ScreenOpen(kTrophyRoom) && s.Still(); }));
    ASSERT_TRUE(Xdo(At(kRestX, kRestY)));
    const Shot start = CaptureUntil(window_, [](const Shot& shot) { return KnobX(shot) != -1; });
    ASSERT_NE(KnobX(start), -1) << "the sample window did not show";
    const Shot shown = Settled();

    // The button counts the click in the status text.
    ASSERT_TRUE(Click(392, 560));
    const Shot clicked = StatusChangedFrom(shown);
    EXPECT_NE(Cut(clicked, kStatus), Cut(shown, kStatus)) << "the button's click";

    // The check box says so in the status and shows its other button.
    ASSERT_TRUE(Click(592, 560));
    const Shot ticked = StatusChangedFrom(clicked);
    EXPECT_NE(Cut(ticked, kStatus), Cut(clicked, kStatus)) << "the check box's state";
    const Shot box = CaptureUntil(window_, [&](const Shot& s) { return Cut(s, kCheckBox) != Cut(shown, kCheckBox); });
    EXPECT_NE(Cut(box, kCheckBox), Cut(shown, kCheckBox)) << "the check box";

    // The knob dragged past the track's left end sets the sound volume to 0.
    const int knob = KnobX(Settled());
    ASSERT_GE(knob, kTrackLeft - 1) << "no knob on the track";
    ASSERT_TRUE(Xdo(At(knob, kTrackY) + " sleep 1 mousedown 1 sleep 1 " + At(knob - 60, kTrackY) + " sleep 1 " +
                    At(300, kTrackY) + " sleep 1 mouseup 1 sleep 1 " + At(kRestX, kRestY)));
    const auto at_left_end = [](const Shot& shot) { return std::abs(KnobX(shot) - kTrackLeft) <= 6; };
    EXPECT_TRUE(at_left_end(CaptureUntil(window_, at_left_end))) << "the knob at the left end";
    const Shot dragged = Settled();

    // Typed letters show as the name in the status.
    ASSERT_TRUE(Xdo("type --delay 1000 Zoe"));
    EXPECT_NE(Cut(StatusChangedFrom(dragged), kStatus), Cut(dragged, kStatus)) << "the typed name";

    ASSERT_TRUE(x11_window::RequestClose(window_));
    EXPECT_EQ(program.WaitExit(milliseconds(30000)), 0);
    EXPECT_NE(ReadUserFile("config.lua").find("sound_volume = 0;"), std::string::npos) << ReadUserFile("config.lua");
}

}  // namespace
