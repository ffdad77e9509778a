// The pause panel over a level when the window loses the focus: early clicks are ignored, the
// level clock stands until the fade-out has ended, and a tip's hold on the clock outlives it.
#include "screen_kit.h"

#include "level_state.h"
#include "level_timer.h"
#include "res_panel.h"
#include "castle_map.h"
#include "level_screen.h"
#include "level_names.h"

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;

const int focus_lost_frame = 30;
const int focus_back_frame = 32;
const int pause_screen = 50;

class PauseOverlayTest : public ScreenKit {
protected:
    void SetUp() override {
        ScreenKit::SetUp();
        // A level that builds, running with its timer started, so that its played time grows.
        StartOn(open_frame, [] {
            level_name = level_names::full;
            A1_Open();
            level_active_flag = true;
            res_panel_timer_enable();
        });
        window_->FocusLost(focus_lost_frame);
        window_->FocusGained(focus_back_frame);
    }
};

TEST_F(PauseOverlayTest, EarlyClicksAreIgnoredAndTheClockStandsUntilTheFadeOutEnds) {
    // Within the fade-in (300 ms) a click does nothing; the panel then waits for the next.
    ClickAt(focus_back_frame, 500, 400);
    const int click_frame = focus_lost_frame + 60;
    ClickAt(click_frame, 500, 400);
    const int released = click_frame + 3;
    std::vector<int> clock;
    std::vector<bool> paused, open;
    for (int frame : {focus_lost_frame + 40, click_frame, released + 10, released + 17, released + 22, released + 40}) {
        At(frame, [&] {
            clock.push_back(res_panel.play_time);
            paused.push_back(timer_paused());
            open.push_back(screen_is_active(pause_screen));
        });
    }
    ASSERT_EQ(Run(released + 41), 0);
    EXPECT_EQ(CountOf("A50_Open"), 1);
    EXPECT_EQ(open, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(paused, (std::vector<bool>{true, true, true, true, false, false}));
    // The clock stood from the focus loss until the fade-out ended 300 ms after the click.
    EXPECT_EQ(clock[0], clock[1]);
    EXPECT_EQ(clock[1], clock[3]);
    EXPECT_GT(clock[5], clock[4]);
}

TEST_F(PauseOverlayTest, ClosingTheOverlayKeepsATipsHoldOnTheClock) {
    At(focus_lost_frame - 1, [] { timer_pause_hold(pause_by_tip_window, true); });
    ClickAt(focus_lost_frame + 40, 500, 400);
    bool overlay = true, tip = false, paused = false, open = true;
    int clock_before = 0, clock_after = 1;
    At(focus_lost_frame + 70, [&] {
        overlay = timer_paused_by(pause_by_overlay);
        tip = timer_paused_by(pause_by_tip_window);
        paused = timer_paused();
        open = screen_is_active(pause_screen);
        clock_before = res_panel.play_time;
    });
    At(focus_lost_frame + 90, [&] { clock_after = res_panel.play_time; });
    ASSERT_EQ(Run(focus_lost_frame + 91), 0);
    EXPECT_FALSE(open);
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(tip);
    EXPECT_TRUE(paused);
    EXPECT_EQ(clock_before, clock_after);
}

TEST_F(PauseOverlayTest, ALevelLoadFreesTheClockOfEveryHold) {
    At(focus_lost_frame + 40, [] {
        timer_pause_hold(pause_by_hero_power, true);
        A1_Open();
    });
    bool paused = true;
    At(focus_lost_frame + 41, [&] { paused = timer_paused(); });
    ASSERT_EQ(Run(focus_lost_frame + 42), 0);
    EXPECT_FALSE(paused);
}

}  // namespace
