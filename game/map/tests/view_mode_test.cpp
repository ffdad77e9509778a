// View mode over the main menu and over the map in the whole program: the hold on the screen
// below by origin, the panel by idleness, the click guard, the pixel threshold, the panel's
// timeout outside its zone, and the ends by Escape, a click, the back button or a move.
#include "map_kit.h"

#include "main_menu.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "view_mode.h"

namespace {

using map_test::MapKit;
using map_test::from_level;

const int from_map = 3;
// The map's and the menu's panels have slid in by then.
const int view_frame = 90;
// Frames after the opening's release by which a vanish has run and closed the screen.
const int vanish_frames = 40;

class ViewModeTest : public MapKit {
protected:
    // The screen below opens, the mouse rests at (600, 500), view mode opens at view_frame.
    void OpenOver(int origin, bool by_idle) {
        if (origin == view_over_map) {
            OpenMap(false, from_level);
        } else {
            WithPlayer(1, "Mira");
            StartOn(open_frame, [] { A2_Open(from_map); });
        }
        window_->MouseMove(open_frame + 1, 600, 500);
        At(view_frame, [origin, by_idle] { A31_Open(origin, by_idle); });
    }
    static bool Held(int origin) { return origin == view_over_map ? map_input_blocked() : main_menu_blocked; }
};

struct end_row {
    int origin;
    bool by_idle;
    // "escape", "back", "click" (beside the panel), "move" (by five pixels).
    const char* input;
    bool ends;
};

TEST_F(ViewModeTest, EachOriginIsHeldUntilTheViewEndsByEscapeAClickTheBackButtonOrAMoveWhenIdle) {
    const end_row rows[] = {
        {view_over_menu, false, "escape", true}, {view_over_menu, false, "back", true},
        {view_over_menu, false, "click", true},  {view_over_menu, false, "move", false},
        {view_over_menu, true, "move", true},    {view_over_map, false, "escape", true},
        {view_over_map, false, "back", true},    {view_over_map, true, "move", true},
        {view_over_map, true, "escape", true},
    };
    for (const end_row& r : rows) {
        ResetBackend();
        OpenOver(r.origin, r.by_idle);
        bool held = false, shown = false;
        At(view_frame + 3, [&] {
            held = Held(r.origin);
            shown = view_panel_is_shown();
        });
        const int act = view_frame + 60;
        const std::string input = r.input;
        if (input == "escape")
            Release(act, platform::HGEK_ESCAPE);
        else if (input == "back")
            ClickElement(act, "a31_back");
        else if (input == "click")
            ClickAt(act, 200, 300);
        else
            window_->MouseMove(act, 605, 500);
        bool open_after = true, held_after = true;
        At(act + vanish_frames, [&] {
            open_after = screen_is_active(screen_view_mode);
            held_after = Held(r.origin);
        });
        ASSERT_EQ(Run(act + vanish_frames + 1), 0);
        const std::string what = std::to_string(r.origin) + (r.by_idle ? " idle " : " ") + input;
        EXPECT_TRUE(held) << what;
        EXPECT_EQ(shown, !r.by_idle) << what << ": only a view opened by idleness comes without its panel";
        EXPECT_EQ(open_after, !r.ends) << what;
        EXPECT_EQ(held_after, !r.ends) << what;
        EXPECT_EQ(CountOf("A31_Close"), r.ends ? 1 : 0) << what;
    }
}

TEST_F(ViewModeTest, AClickInTheFirstHalfSecondDoesNotEndTheView) {
    struct row {
        int click_after;  // frames from the opening to the release
        bool ends;
    };
    const row rows[] = {{10, false}, {28, false}, {33, true}};
    for (const row& r : rows) {
        ResetBackend();
        OpenOver(view_over_menu, false);
        // The mouse is already there: ClickAt's move is no move.
        window_->MouseMove(view_frame - 5, 200, 300);
        ClickAt(view_frame + r.click_after - 3, 200, 300);
        bool open_after = true;
        At(view_frame + 90, [&] { open_after = screen_is_active(screen_view_mode); });
        ASSERT_EQ(Run(view_frame + 91), 0);
        EXPECT_EQ(open_after, !r.ends) << r.click_after;
    }
}

TEST_F(ViewModeTest, OpenedByIdlenessOnlyAMoveOfMoreThanAWholePixelEndsIt) {
    struct row {
        float dx, dy;
        bool ends;
    };
    const row rows[] = {{1, 0, false}, {0, 1.9f, false}, {-1, -1, false}, {2, 0, true}, {0, -2.5f, true}};
    for (const row& r : rows) {
        ResetBackend();
        OpenOver(view_over_menu, true);
        window_->MouseMove(view_frame + 20, 600 + r.dx, 500 + r.dy);
        bool open_after = true, shown = true;
        At(view_frame + 20 + vanish_frames, [&] {
            open_after = screen_is_active(screen_view_mode);
            shown = view_panel_is_shown();
        });
        ASSERT_EQ(Run(view_frame + 21 + vanish_frames), 0);
        EXPECT_EQ(open_after, !r.ends) << r.dx << "," << r.dy;
        EXPECT_FALSE(shown) << "no panel by idleness";
    }
}

TEST_F(ViewModeTest, ThePanelLeavesAfterItsTimeOutsideItsZoneAndReturnsOnAMove) {
    struct row {
        const char* what;
        float x, y;  // where the cursor rests while the panel is in
        bool hides;
    };
    // The zone "main" of "a31_view" lies round the shown panel.
    const row rows[] = {{"outside", 200, 300, true}, {"in the zone", 400, 690, false}};
    for (const row& r : rows) {
        ResetBackend();
        AppendToScript("vorn_game.lua", "a31_view.show_time = 500");
        OpenOver(view_over_menu, false);
        window_->MouseMove(view_frame + 2, r.x, r.y);
        bool shown_late = !r.hides, shown_again = false;
        // The slide in takes under a second, then half a second outside the zone.
        At(view_frame + 2 * second, [&] { shown_late = view_panel_is_shown(); });
        window_->MouseMove(view_frame + 2 * second + 5, r.x + 10, r.y);
        At(view_frame + 2 * second + 8, [&] { shown_again = view_panel_is_shown(); });
        ASSERT_EQ(Run(view_frame + 2 * second + 9), 0);
        EXPECT_EQ(shown_late, !r.hides) << r.what;
        EXPECT_TRUE(shown_again) << r.what;
        EXPECT_TRUE(screen_is_active(screen_view_mode)) << r.what << ": moves end only a view by idleness";
    }
}

TEST_F(ViewModeTest, AMissingTableIsLoggedOnceAndTheViewStillEnds) {
    AppendToScript("vorn_game.lua", "a31_view = nil");
    OpenOver(view_over_menu, false);
    Release(view_frame + 40, platform::HGEK_ESCAPE);
    ASSERT_EQ(Run(view_frame + 40 + vanish_frames), 0);
    EXPECT_EQ(LogLinesWith("screen data [a31_view."), 1);
    EXPECT_FALSE(screen_is_active(screen_view_mode));
    EXPECT_FALSE(main_menu_blocked);
}

}  // namespace
