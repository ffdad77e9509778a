// The hidden window in the whole program: a picture of the eight at each open, input only once
// it has appeared, no cancel by a click beside it, the input it takes alone over the main menu,
// and its shadow and modal flag by the modal state it found.
#include "screen_kit.h"

#include "game_globals.h"
#include "hidden_window.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "random_range.h"

#include <set>

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;

// The window has dropped in and settled by then, and has gone this long after its close.
const int appeared = 40;
const int closed = 40;

class HiddenWindowTest : public ScreenKit {
protected:
    void OpenAt(int frame) {
        window_->At(frame, [] { hidden_window_open(); });
    }
    // Shadows drawn in the frame: the only quads that cover the whole screen here.
    int ShadowsIn(int frame) const { return static_cast<int>(QuadsSpanning(frame, 0, 0, 1024, 768).size()); }
};

TEST_F(HiddenWindowTest, EachOpenPicksOneOfTheEightPicturesAndAllComeUp) {
    StartOn(open_frame, [] {});
    std::set<int> seen;
    const int opens = 100;
    const int cycle = appeared + closed;
    for (int n = 0; n < opens; ++n) {
        const int frame = open_frame + 1 + n * cycle;
        OpenAt(frame);
        At(frame + 1, [&] { seen.insert(hidden_window_picture()); });
        Release(frame + appeared, platform::HGEK_ESCAPE);
    }
    ASSERT_EQ(Run(open_frame + 2 + opens * cycle), 0);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(CountOf("hidden_window_open"), opens);
    EXPECT_FALSE(screen_is_active(screen_hidden_window));
}

TEST_F(HiddenWindowTest, ThePictureIsDrawnOverZeroToEightAndShownWithTheDateAndTheGust) {
    for (int k : {0, 7}) {
        ResetBackend();
        std::vector<std::pair<int, int>> ranges;
        random_range_script = [&ranges, k](int a, int b) {
            ranges.emplace_back(a, b);
            return k;
        };
        StartOn(open_frame, [] {});
        OpenAt(open_frame + 1);
        bool gust = false;
        SoundAt(open_frame + 2, "w_boreas_slot3", &gust);
        const int run = Run(open_frame + 3);
        random_range_script.clear();
        ASSERT_EQ(run, 0);
        EXPECT_EQ(hidden_window_picture(), k);
        EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, hidden_picture_count}}));
        EXPECT_TRUE(gust);
    }
}

TEST_F(HiddenWindowTest, InputWaitsForTheAppearAndOnlyOkOrEscapeClose) {
    struct row {
        const char* what;
        int after;  // frames after the open
        // "escape", "ok" or "beside".
        const char* input;
        bool closes;
    };
    const row rows[] = {
        {"escape while it drops in", 3, "escape", false},
        {"escape once it stands", appeared, "escape", true},
        {"ok once it stands", appeared, "ok", true},
        {"a click beside it", appeared, "beside", false},
    };
    for (const row& r : rows) {
        ResetBackend();
        StartOn(open_frame, [] {});
        OpenAt(open_frame + 1);
        const int act = open_frame + 1 + r.after;
        const std::string input = r.input;
        if (input == "escape")
            Release(act, platform::HGEK_ESCAPE);
        else if (input == "ok")
            ClickElement(act, "a47_ok");
        else
            ClickAt(act, 40, 700);
        ASSERT_EQ(Run(act + closed), 0);
        EXPECT_EQ(screen_is_active(screen_hidden_window), !r.closes) << r.what;
    }
}

TEST_F(HiddenWindowTest, OverTheMainMenuItTakesTheInputAlone) {
    WithPlayer(1, "Mira");
    StartOn(open_frame, [] { A2_Open(3); });
    OpenAt(70);
    // Escape closes the window, not a call for the menu's exit window; the options button under
    // the window takes no click.
    ClickElement(70 + appeared, "a2_options");
    Release(70 + appeared + 10, platform::HGEK_ESCAPE);
    ASSERT_EQ(Run(70 + appeared + 10 + closed), 0);
    EXPECT_EQ(CountOf("exit_window_open"), 0);
    EXPECT_EQ(CountOf("options_window_open"), 0);
    EXPECT_FALSE(screen_is_active(screen_hidden_window));
}

TEST_F(HiddenWindowTest, TheShadowShowsOnlyOverNoOtherModalWindowAndTheFlagIsPutBack) {
    for (bool modal_before : {false, true}) {
        ResetBackend();
        StartOn(open_frame, [modal_before] { modal_window_open = modal_before; });
        OpenAt(open_frame + 1);
        bool modal_while_up = false;
        At(open_frame + 20, [&] { modal_while_up = modal_window_open; });
        Release(open_frame + 1 + appeared, platform::HGEK_ESCAPE);
        bool modal_after = !modal_before;
        At(open_frame + 1 + appeared + closed, [&] { modal_after = modal_window_open; });
        ASSERT_EQ(Run(open_frame + 2 + appeared + closed), 0);
        EXPECT_EQ(ShadowsIn(open_frame + 20), modal_before ? 0 : 1) << modal_before;
        EXPECT_TRUE(modal_while_up);
        EXPECT_EQ(modal_after, modal_before);
        modal_window_open = false;
    }
}

}  // namespace
