// The windows over a running level: the level failed window by its variants, the in-game menu
// by the level's mode with its holds, and the abort confirmation with its way out of the level.
#include "level_window_kit.h"

#include "ingame_menu.h"
#include "level_failed_window.h"
#include "menu_blocks.h"
#include "map_screen.h"
#include "level_names.h"

#include <gmock/gmock.h>

namespace {

using level_window_test::LevelWindowKit;

const int level_menus_start_frame = 2;
// Both numbers are indexes into player_progress.extra_levels and are passed to StartCastleLevelAt
// together with the matching level name, so an index and its name must be changed as a pair.
const int castle_normal = 0;
const int level_menus_castle_puzzle = 1;
const std::string castle_normal_level = level_names::castle_normal;
const std::string castle_puzzle_level = level_names::castle_puzzle;
// A castle level has no start window: the menu's Escape works once its intro (2.2 s) is over.
const int escape_frame = 150;
// Frame 180: the menu called by the Escape at 150 has finished appearing and takes clicks.
const int shown_frame = escape_frame + 30;

class LevelMenusTest : public LevelWindowKit {
protected:
    // Prepares the player only. The tests start their own levels, and those that loop over a table
    // call ResetRun first, so that frame numbers begin anew for each case.
    void SetUp() override {
        LevelWindowKit::SetUp();
        WritePlayers({{"Ann", 0, 1}}, 0, 2);
    }
};

TEST_F(LevelMenusTest, TheFailedVariantCountsCastlePuzzleFailuresUpToItsCap) {
    // The states are the level's entry in extra_levels before and after the failures. From 1, one
    // failure gives 11 and two give 12, where the skip is offered; from 18, three failures stop at
    // 19. The values 2 (won) and 3 (skipped) stay as they are.
    struct Case {
        const char* name;
        int index;
        std::string level;
        int state_before;
        int failures;
        const char* variant;
        int state_after;
        int supertime;
    };
    const Case cases[] = {
        {"first failure", level_menus_castle_puzzle, castle_puzzle_level, 1, 1, "puzzle", 11, 0},
        {"second failure offers the skip", level_menus_castle_puzzle, castle_puzzle_level, 1, 2, "puzzle_skip", 12, 0},
        {"the cap", level_menus_castle_puzzle, castle_puzzle_level, 18, 3, "puzzle_skip", 19, 0},
        {"won", level_menus_castle_puzzle, castle_puzzle_level, 2, 2, "puzzle", 2, 0},
        {"skipped", level_menus_castle_puzzle, castle_puzzle_level, 3, 2, "puzzle", 3, 0},
        {"castle normal level", castle_normal, castle_normal_level, 1, 1, "normal_no_skip", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRun();
        std::string variant;
        // No case expects -1, so a callback that never ran cannot pass for a result.
        int state = -1, supertime = -1;
        StartCastleLevelAt(level_menus_start_frame, c.level, c.index, c.state_before);
        // Each failure after the first comes with the window up again over the same level.
        for (int i = 0; i < c.failures; ++i)
            At(level_menus_start_frame + 1 + i * 10, [] {
                // The window from the previous failure is still up, so it is closed before the
                // next open, which is what counts the next failure.
                if (screen_is_active(36)) A36_Close();
                A36_Open();
            });
        // Nine frames after the last open: with three failures the window opens at frames 3, 13
        // and 23, and this reads at 32.
        At(level_menus_start_frame + c.failures * 10, [&] {
            variant = failed_variant;
            state = player_progress.extra_levels[c.index];
            supertime = player_progress.supertime;
        });
        ASSERT_EQ(Run(level_menus_start_frame + c.failures * 10 + 1), 0);
        EXPECT_EQ(variant, c.variant);
        EXPECT_EQ(state, c.state_after);
        EXPECT_EQ(supertime, c.supertime);
        // One log line for each open, also in the cases where the state no longer changes.
        EXPECT_EQ(GameLogLinesWith("--- LEVEL FAILED - "), c.failures);
    }
}

TEST_F(LevelMenusTest, TheFailedWindowHaltsTheLevelIgnoresCancelsAndLeavesByItsButtons) {
    // The same menu button leads to a different transition for a chapter level (30) than for a
    // castle level (32); restart gives 33.
    struct Case {
        const char* name;
        bool castle;
        const char* button;
        int transition;
    };
    const Case cases[] = {
        {"chapter level menu", false, "a36_med_menu", 30},
        {"castle level menu", true, "a36_med_menu", 32},
        {"restart", true, "a36_med_restart", 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRun();
        if (c.castle)
            StartCastleLevelAt(level_menus_start_frame, castle_normal_level, castle_normal, 1);
        else
            StartLevelAt(level_menus_start_frame, 0, 1);
        At(level_menus_start_frame + 1, [] { A36_Open(); });
        Release(40, platform::HGEK_ESCAPE);
        ClickAt(50, 10, 10);
        bool halted = false, open = false;
        // Starts at -2 because -1 is the expected answer here, meaning that no transition is
        // running.
        int early = -2;
        // Taken after both the Escape at 40 and the click in the corner at 50, and before the
        // button is clicked at 70, so it shows that neither had any effect.
        At(60, [&] {
            halted = level_suspended();
            open = screen_is_active(36);
            early = transition_kind();
        });
        ClickElement(70, c.button);
        int transition = -1;
        FirstFrameWhere(70, 120, [] { return transition_kind() >= 0; }, &transition);
        int kind = -1;
        // Ten frames after the click the transition is under way and its kind can be read.
        At(80, [&] { kind = transition_kind(); });
        ASSERT_EQ(Run(120), 0);
        EXPECT_TRUE(halted);
        EXPECT_TRUE(open) << "Escape and a click outside do nothing";
        EXPECT_EQ(early, -1);
        EXPECT_EQ(kind, c.transition);
        EXPECT_EQ(GameLogLinesWith("--- restart level ---"), c.transition == 33 ? 1 : 0);
    }
}

TEST_F(LevelMenusTest, TheMenuShowsTheModesButtonsHaltsTheLevelAndResumesOnEscape) {
    // The window is the menu's element for the level's mode, and restart tells whether the restart
    // button belongs to it; of these modes only the puzzle has one.
    struct Case {
        const char* name;
        int chapter, common;
        const char* window;
        bool restart;
    };
    // Chapter levels play once their start window is closed.
    const Case cases[] = {
        {"normal", 0, 1, "a4_ingame_normal_timed", false},
        {"bonus", 0, 5, "a4_ingame_bonus", false},
        {"puzzle", 0, 4, "a4_ingame_puzzle", true},
        {"battle", 0, 18, "a4_ingame_battle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRun();
        // No tip (the puzzle's) takes the Escape meant for the menu.
        At(level_menus_start_frame, [] { player_progress.is_show_tips = false; });
        StartLevelAt(level_menus_start_frame, c.chapter, c.common);
        // Past the start window or the battle intro.
        ClickAt(190, 512, 400);
        // A battle's banner comes 1.9 s after its intro slides out; its level intro takes 1.8 s more.
        const int escape = 480;
        // At about 60 frames a second, the 1.9 s and 1.8 s of a battle take 114 + 108 = 222
        // frames. Counted from the click at 190 that is 412, which leaves 68 frames for the intro
        // to slide out.
        Release(escape, platform::HGEK_ESCAPE);
        // During the appear animation: nothing.
        Release(escape + 4, platform::HGEK_ESCAPE);
        bool window = false, restart = false, halted = false, open_after_early = false;
        At(escape + 30, [&] {
            window = static_cast<bool>(gui_live_element(c.window));
            // The button counts only while the menu's screen is active.
            restart = static_cast<bool>(gui_live_element("a4_restart_puzzle")) && screen_is_active(4);
            halted = level_suspended();
            open_after_early = screen_is_active(4);
        });
        // The menu has settled by now, so this Escape, unlike the one four frames after the
        // opening, closes it and lets the level go on.
        Release(escape + 40, platform::HGEK_ESCAPE);
        bool halted_after = true, open_after = true;
        At(escape + 80, [&] {
            halted_after = level_suspended();
            open_after = screen_is_active(4);
        });
        ASSERT_EQ(Run(escape + 81), 0);
        EXPECT_TRUE(window);
        EXPECT_EQ(restart, c.restart);
        EXPECT_TRUE(halted);
        EXPECT_TRUE(open_after_early) << "Escape during the appear animation does nothing";
        EXPECT_FALSE(halted_after);
        EXPECT_FALSE(open_after);
        // The two later Escapes did not open the menu a second time.
        EXPECT_EQ(CountOf("A4_Open"), 1);
    }
}

TEST_F(LevelMenusTest, TheMenuTakesNoInputUnderTheWindowsItOpens) {
    // The screen is the number under which the window opened by the button is registered as
    // active.
    struct Case {
        const char* name;
        const char* button;
        int screen;
    };
    const Case cases[] = {
        {"abort", "a4_abort_normal_timed", 14},
        {"options", "a4_options_normal_timed", 5},
        {"help", "a4_help_normal_timed", 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRun();
        // No tip (the castle's laurels) takes the Escape meant for the menu.
        At(level_menus_start_frame, [] { player_progress.is_show_tips = false; });
        StartCastleLevelAt(level_menus_start_frame, castle_normal_level, castle_normal, 1);
        // The timeline for each case: the menu is called at 150, its button clicked at 180, the
        // window checked at 210 and closed by Escape at 220, the menu checked at 270 and closed by
        // Escape at 280.
        Release(escape_frame, platform::HGEK_ESCAPE);
        ClickElement(shown_frame, c.button);
        // Escape closes only the window over the menu.
        Release(shown_frame + 40, platform::HGEK_ESCAPE);
        bool blocked = false, over = false, menu_after = false, blocked_after = true;
        At(shown_frame + 30, [&] {
            blocked = ingame_menu_blocked;
            over = screen_is_active(c.screen);
        });
        At(shown_frame + 90, [&] {
            menu_after = screen_is_active(4);
            // True if either the menu is still blocked or the window is still up, so the single
            // check below covers both.
            blocked_after = ingame_menu_blocked || screen_is_active(c.screen);
        });
        // The menu takes input again: Escape resumes.
        Release(shown_frame + 100, platform::HGEK_ESCAPE);
        bool menu_end = true;
        At(shown_frame + 150, [&] { menu_end = screen_is_active(4); });
        ASSERT_EQ(Run(shown_frame + 151), 0);
        EXPECT_TRUE(blocked);
        EXPECT_TRUE(over);
        EXPECT_TRUE(menu_after);
        EXPECT_FALSE(blocked_after);
        EXPECT_FALSE(menu_end);
    }
}

TEST_F(LevelMenusTest, AbortLeavesForWhereTheLevelCameFromWithItsGainsUndone) {
    // The abort's transition depends on where the level was started from: 18 for a chapter, 19 for
    // the castle, 20 for the gallery.
    struct Case {
        const char* name;
        int from;
        int transition;
    };
    enum { chapter, castle, gallery };
    const Case cases[] = {
        {"castle level", castle, 19},
        {"gallery battle", gallery, 20},
        {"chapter level", chapter, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRun();
        // Chapter levels and battles play once their window or intro is dismissed.
        int open = 330;
        // Scheduled for the castle case too, where it comes at 190, ten frames after the abort
        // button is clicked at 180 and before the yes at 220. Moving these frames must keep that
        // order.
        ClickAt(190, 512, 400);
        if (c.from == castle) {
            StartCastleLevelAt(level_menus_start_frame, castle_normal_level, castle_normal, 1);
            open = escape_frame;
        } else if (c.from == gallery) {
            StartGalleryBattleAt(level_menus_start_frame, 1);
        } else {
            StartLevelAt(level_menus_start_frame, 0, 1);
        }
        // The gains are added two frames before the menu opens, so they belong to the play that
        // the abort has to undo.
        At(open - 2, [] {
            player_progress.score += 500;
            player_progress.gold += 70;
        });
        int score_at_start = -1;
        // Read one frame after the start, before the 500 points are added, as the value the abort
        // must bring back.
        At(level_menus_start_frame + 1, [&] { score_at_start = player_progress.score; });
        At(open, [] { A4_Open(0); });
        ClickElement(open + 30, c.from == gallery ? "a4_abort_battle" : "a4_abort_normal_timed");
        bool map_block = false;
        // Thirty frames after the abort button is clicked the confirmation is up, and it must hold
        // the map's input as well.
        At(open + 60, [&] { map_block = map_input_blocked(); });
        ClickElement(open + 70, "a14_yes");
        int transition = -1, score = -1;
        // The score is already back ten frames after the yes, while the transition is still
        // running; it does not wait for the level to be left.
        At(open + 80, [&] {
            transition = transition_kind();
            score = player_progress.score;
        });
        // Runs on for 90 frames after the yes, so that the checks for closed windows and the
        // cleared modal flag see the state after the way out.
        ASSERT_EQ(Run(open + 160), 0);
        EXPECT_TRUE(map_block);
        EXPECT_EQ(transition, c.transition);
        EXPECT_EQ(score, score_at_start) << "the score of the level's start";
        EXPECT_EQ(GameLogLinesWith("--- ABORT GAME ---"), 1);
        EXPECT_FALSE(screen_is_active(14));
        EXPECT_FALSE(screen_is_active(4));
        EXPECT_FALSE(modal_window_open);
    }
}

TEST_F(LevelMenusTest, ARestartFromThePuzzleMenuCountsAFailureAndUndoesTheGains) {
    // No tip (the puzzle's) takes the Escape meant for the menu.
    At(level_menus_start_frame, [] { player_progress.is_show_tips = false; });
    // State 11 stands for one failure already counted, so the restart must take it to 12, just as
    // a second failed window would.
    StartCastleLevelAt(level_menus_start_frame, castle_puzzle_level, level_menus_castle_puzzle, 11);
    int score_at_start = -1;
    // The score is noted before the 300 points are added in the same callback, so the comparison
    // is with the value from before the gain.
    At(level_menus_start_frame + 1, [&] {
        score_at_start = player_progress.score;
        player_progress.score += 300;
    });
    Release(escape_frame, platform::HGEK_ESCAPE);
    ClickElement(shown_frame, "a4_restart_puzzle");
    int state = -1, score = -1, transition = -1;
    // Five frames after the click the failure is counted, the score is back and the transition has
    // begun.
    At(shown_frame + 5, [&] {
        state = player_progress.extra_levels[level_menus_castle_puzzle];
        score = player_progress.score;
        transition = transition_kind();
    });
    ASSERT_EQ(Run(shown_frame + 120), 0);
    EXPECT_EQ(state, 12) << "its next failure offers the skip";
    EXPECT_EQ(score, score_at_start);
    EXPECT_EQ(transition, 33);
    EXPECT_EQ(GameLogLinesWith("--- RESTART GAME ---"), 1);
    // The restart closes the menu itself, and does so once.
    EXPECT_EQ(CountOf("A4_Close"), 1);
}

TEST_F(LevelMenusTest, LosingTheFocusUnderTheLevelsWindowsNeverPauses) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"in-game menu", [] { A4_Open(0); }},
        {"failed window", [] { A36_Open(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRun();
        StartCastleLevelAt(level_menus_start_frame, castle_normal_level, castle_normal, 1);
        // Opened directly by its function at a frame when the castle intro is over, so the window
        // is what stands over the level when the focus goes.
        At(escape_frame, c.open);
        // The window has been up for 20 frames by then; the run goes on just past this frame,
        // enough for the loss to be handled.
        window_->FocusLost(escape_frame + 20);
        ASSERT_EQ(Run(escape_frame + 22), 0);
        EXPECT_EQ(CountOf("A50_Open"), 0);
    }
}

}  // namespace
