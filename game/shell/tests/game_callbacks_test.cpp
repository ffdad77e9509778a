// What the game answers to the window's events: the desktop size and the switch to a window,
// the pause on focus loss during a level, and the exit during a level.
#include "game_fixture.h"

#include "game_callbacks.h"
#include "options_window.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using shell_test::GameFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each Run goes through start-up, the frames and the exit, so events and callbacks are scripted
// before it and the checks follow it.
class GameCallbacksTest : public GameFixture {};

TEST_F(GameCallbacksTest, ADesktopSmallerThanTheScreenForcesFullScreenAndRefusesAWindow) {
    struct Case {
        int width, height;
        bool fits;
    };
    // The picture needs 1024x768. A desktop of exactly that size fits, and one that is a single
    // row short, 1280x767, does not, however wide it is.
    const Case cases[] = {{1920, 1040, true}, {1024, 768, true}, {800, 600, false}, {1280, 767, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        ResetBackend();
        // Set after ResetBackend, which installs a new backend, and before Run, whose start-up has
        // to find this size.
        system_->SetDesktop(c.width, c.height);
        // The player's settings ask for a window.
        WriteGameUserFile("config.lua", "CONFIG = { fullscreen = 0 }");
        bool windowed = false;
        bool may_switch = false;
        // Asked from inside the running game at frame 1, after start-up has settled the window
        // mode.
        window_->At(1, [&] {
            windowed = window_->System_GetState(platform::HGE_WINDOWED);
            may_switch = on_state_1003();
        });
        ASSERT_EQ(Run(2), 0);
        EXPECT_EQ(windowed, c.fits);
        EXPECT_EQ(may_switch, c.fits);
        EXPECT_EQ(vorn_engine::GetCoreConfig().fullscreen, !c.fits);
    }
}

TEST_F(GameCallbacksTest, SwitchToAWindowStartsTheCloseOfTheOptionsWindow) {
    std::vector<bool> answers;
    // Asked twice, with the options window closed and then open. The answer is true both times;
    // only the second call has a window to close.
    window_->At(1, [&] { answers.push_back(on_state_1003()); });
    window_->At(2, [] { options_window_open(); });
    window_->At(3, [&] { answers.push_back(on_state_1003()); });
    // The window closes with its animation.
    ASSERT_EQ(Run(60), 0);
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_THAT(CallsIn(1, "StartClose"), IsEmpty());
    EXPECT_THAT(CallsIn(3, "StartClose"), ElementsAre("A5_StartClose"));
    EXPECT_FALSE(screen_is_active(5));
}

TEST_F(GameCallbacksTest, LosingTheFocusPausesALevelOnlyWhileItIsInPlay) {
    struct Case {
        const char* name;
        std::initializer_list<int> open;
        bool won;
        bool failed;
        bool view_mode;
        bool window_open;
        bool start_window_dismissed;
        bool pauses;
    };
    // Rows two to seven each differ from the first in what keeps the level from being in play. The
    // last two differ only in the dismissal, so screen 35 being open does not by itself stop the
    // pause.
    const Case cases[] = {
        {"level in play", {1}, false, false, false, false, false, true},
        {"the map, no level", {3}, false, false, false, false, false, false},
        {"level won", {1}, true, false, false, false, false, false},
        {"level failed", {1}, false, true, false, false, false, false},
        {"view mode", {1}, false, false, true, false, false, false},
        {"a window of the level", {1}, false, false, false, true, false, false},
        {"level start window showing", {1, 35}, false, false, false, false, false, false},
        {"level start window dismissed", {1, 35}, false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetBackend();
        OnlyOpenAt(1, c.open);
        window_->At(1, [&c] {
            // ResetBackend leaves the game's globals alone, so each case sets all of this state
            // anew, the false values included; otherwise a won level would carry over into the
            // next row.
            level_interface = level_interface_record();
            level_interface.win_request = c.won;
            level_interface.fail_request = c.failed;
            menu_panel.view_mode = c.view_mode;
            level_suspend(halt_help, c.window_open);
            level_start_dismissed = c.start_window_dismissed;
        });
        window_->FocusLost(2);
        bool unfocused = false;
        // Read one frame after the loss. The flag is expected in every case, whether the game
        // pauses or not.
        window_->At(3, [&] { unfocused = no_focus; });
        ASSERT_EQ(Run(4), 0);
        EXPECT_TRUE(unfocused);
        EXPECT_EQ(screen_is_active(50), c.pauses);
        const std::vector<std::string> pause_calls = {"tasks_uncover_all", "A50_Open"};
        std::vector<std::string> made;
        // Other calls may be reported in the same frame, so only the two of the pause are kept, in
        // the order they came: the tasks are uncovered before the pause screen opens.
        for (const std::string& call : CallsIn(2))
            if (std::find(pause_calls.begin(), pause_calls.end(), call) != pause_calls.end()) made.push_back(call);
        EXPECT_EQ(made, c.pauses ? pause_calls : std::vector<std::string>());
    }
}

TEST_F(GameCallbacksTest, ClosingDuringALevelGivesBackScoreAndGoldBeforeTheProfileIsSaved) {
    // Stands for a level begun with score 120 and gold 7 and played up to 900 and 50.
    window_->At(1, [] {
        player_progress.score = 900;
        player_progress.gold = 50;
        level_start_saved = true;
        level_start_score = 120;
        level_start_gold = 7;
    });
    // The frame limit of 10 lies well beyond this, so the 3 frames run show that the request ended
    // the loop and not the limit.
    window_->CloseRequest(3);
    ASSERT_EQ(Run(10), 0);
    EXPECT_EQ(window_->FramesRun(), 3) << "the close ends the loop";
    // The file is read in a Lua state of its own, so the values can only come from what was saved.
    vorn_engine::LuaState saved;
    ASSERT_EQ(saved.DoLuaString(ReadGameUserFile("profile_0.lua")), 0);
    EXPECT_EQ(saved.GetGlobal("score").ToInt(), 120);
    EXPECT_EQ(saved.GetGlobal("gold").ToInt(), 7);
    EXPECT_FALSE(level_start_saved);
}

}  // namespace
