// The question dialog over the screens that ask it: each kind's wait flag held while it is up
// and cleared on every close, and its action by the answer — a cancel is "no" for yes / no
// kinds, the ok for ok kinds and nothing for the difficulty question.
#include "level_window_kit.h"

#include "level_failed_window.h"
#include "main_menu.h"
#include "menu_blocks.h"
#include "question_dialog.h"
#include "profile_list.h"
#include "minigame_screen.h"
#include "castle_map.h"
#include "level_screen.h"
#include "gallery_screen.h"
#include "level_names.h"

#include <gmock/gmock.h>

namespace {

using level_window_test::LevelWindowKit;

// Asks questions from the screens that own them, gives one scripted answer each time and checks
// what follows. A table row names the asker, the answer, the flag that must be held meanwhile and
// the expected transition, log line and call; Ask turns the row into queued events. The order is
// fixed by frames: the asker opens at 2, the question at 4 and the answer starts at 40. Two
// further tests check what the new lap and the puzzle skip leave in the profile.
const int ask_frame = 4;
// The window has come up by then and has faded out after an answer by the end.
const int answer_frame = 40;
const int run_frames = 220;
// Also the puzzle's index in extra_levels, where the skip test reads its state.
const int castle_puzzle = 1;

// Where the question is asked from: the screen that asks it is up at frame 2.
enum class asker { none, castle_map, minigame, gallery, castle_puzzle_failed };

// A transition of -1 means that none may start; a null log_line or call leaves that check out.
struct Case {
    const char* name;
    int kind;
    asker from;
    // A button, or "escape" or "outside" for a cancel.
    const char* answer;
    bool* wait_flag;
    int transition;
    const char* log_line;
    const char* call;
};

class QuestionDialogTest : public LevelWindowKit {
protected:
    // Only queues events; the caller has to reset the run before and call Run after.
    void Ask(const Case& c) {
        switch (c.from) {
        case asker::castle_map:
            At(2, [] { A18_Open(0); });
            break;
        case asker::minigame:
            // The minigame's globals are set before A32_Open, which is given the level name.
            At(2, [] {
                p_main = p_main_screen();
                level_name = level_names::crash;
                level_mode = "p_crash";
                A32_Open(level_name);
            });
            break;
        case asker::gallery:
            At(2, [] {
                gallery_battle_level = level_names::gallery_battle;
                A19_Open(true, 0);
            });
            break;
        case asker::castle_puzzle_failed:
            StartCastleLevelAt(1, level_names::castle_puzzle, castle_puzzle, 12);
            At(2, [] { A36_Open(); });
            break;
        case asker::none:
            break;
        }
        const int kind = c.kind;
        At(ask_frame, [kind] { A11_Open(kind, 0); });
        const std::string answer = c.answer;
        // These two words stand for a cancel; any other answer is the name of a button element.
        if (answer == "escape")
            Release(answer_frame, platform::HGEK_ESCAPE);
        else if (answer == "outside")
            ClickAt(answer_frame, 10, 10);
        else
            ClickElement(answer_frame, answer);
    }
};

TEST_F(QuestionDialogTest, EachKindHoldsItsWaitFlagAndActsOnItsAnswer) {
    WritePlayers({{"Ann", 0, 1}}, 0, 2);
    // What a cancel does depends on the kind: Escape on kind 14 expects transition 38, as its ok
    // would bring, while Escape on kind 11 expects -1, as for a no. The cancel of kind 16 picks no
    // difficulty and so expects nothing.
    const Case cases[] = {
        {"7 ok", qk_player_active_delete, asker::none, "a11_player_active_delete_ok", &profiles_child_open, -1, nullptr, nullptr},
        {"8 cancel", qk_change_dif, asker::none, "escape", &options_child_open, -1, nullptr, nullptr},
        {"9 yes", qk_extra_level_done, asker::castle_map, "a11_extra_yes", &a18_blocked, 39, nullptr, "castle_level_launch"},
        {"9 no", qk_extra_level_done, asker::castle_map, "a11_extra_no", &a18_blocked, -1, nullptr, nullptr},
        {"10 cancel", qk_extra_level_skip, asker::castle_map, "outside", &a18_blocked, -1, nullptr, nullptr},
        {"11 yes", qk_p_menu, asker::minigame, "a11_p_menu_yes", &p_main.question_open, 40, "--- ABORT MINIGAME ---", nullptr},
        {"11 cancel", qk_p_menu, asker::minigame, "escape", &p_main.question_open, -1, nullptr, nullptr},
        {"12 yes", qk_newlap, asker::none, "a11_newlap_yes", &main_menu_blocked, 9, nullptr, nullptr},
        {"12 no", qk_newlap, asker::none, "a11_newlap_no", &main_menu_blocked, -1, nullptr, nullptr},
        {"14 cancel acts as ok", qk_extraforb, asker::castle_map, "escape", &a18_blocked, 38, nullptr, nullptr},
        {"15 yes", qk_p_solve, asker::minigame, "a11_p_solve_yes", &p_main.question_open, -1, "- solve", nullptr},
        {"15 no", qk_p_solve, asker::minigame, "a11_p_solve_no", &p_main.question_open, -1, nullptr, nullptr},
        {"16 hard", qk_battle_dif, asker::gallery, "a11_battle_dif_3", &gallery_question_open, 44, nullptr, nullptr},
        {"16 cancel", qk_battle_dif, asker::gallery, "outside", &gallery_question_open, -1, nullptr, nullptr},
        {"17 cancel acts as ok", qk_puzzle_skip, asker::castle_puzzle_failed, "outside", &failed_window_blocked, 32,
         "--- skip puzzle ---", nullptr},
        {"18 ok", qk_options_nowindow, asker::none, "a11_restart_ok", &options_child_open, -1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRun();
        Ask(c);
        bool held = false, modal = false, closed_early = true;
        // Frame 14 lies well before the answer at 40, so the flag and the modal state are seen
        // with the question still open. Screen 11 is the dialog.
        At(ask_frame + 10, [&] {
            held = *c.wait_flag;
            modal = modal_window_open;
            closed_early = !screen_is_active(11);
        });
        bool held_after = true;
        At(answer_frame + 40, [&] { held_after = *c.wait_flag; });
        int transition = -1;
        FirstFrameWhere(answer_frame, run_frames, [] { return transition_kind() >= 0; }, &transition);
        std::vector<int> kinds;
        // A transition lasts many frames, so a kind is added only when it differs from the last
        // one: 39 held for thirty frames gives one entry.
        for (int f = answer_frame; f < run_frames; ++f)
            At(f, [&kinds] {
                if (transition_kind() >= 0 && (kinds.empty() || kinds.back() != transition_kind()))
                    kinds.push_back(transition_kind());
            });
        ASSERT_EQ(Run(run_frames), 0);
        EXPECT_TRUE(held);
        EXPECT_TRUE(modal);
        EXPECT_FALSE(closed_early);
        EXPECT_FALSE(held_after);
        // Only the first kind counts, as another may follow it before the run ends.
        EXPECT_EQ(kinds.empty() ? -1 : kinds.front(), c.transition);
        if (c.log_line) {
            EXPECT_EQ(GameLogLinesWith(c.log_line), 1);
        }
        if (c.call) {
            EXPECT_EQ(CountOf(c.call), 1);
        }
        // True for the row that answers yes to kind 15; every other row must leave no such line.
        const bool solved = c.log_line && std::string(c.log_line) == "- solve";
        EXPECT_EQ(GameLogLinesWith("- solve"), solved ? 1 : 0) << "only a yes to the solve question solves";
    }
}

TEST_F(QuestionDialogTest, ANewLapIsCountedBeforeTheProgressResetAndKeptByIt) {
    WritePlayers({{"Ann", 0, 1}}, 0, 2);
    WithPlayer(1, "Ann", [](player_progress_record& p) {
        p.play_lap = 2;
        p.chapter = 5;
    });
    StartOn(2, [] { A2_Open(3); });
    At(ask_frame, [] { A11_Open(qk_newlap, 0); });
    ClickElement(answer_frame, "a11_newlap_yes");
    int lap = 0, chapter = -1;
    // The last frame of the run, which leaves the transition time to finish and the reset to
    // happen.
    At(run_frames - 1, [&] {
        lap = player_progress.play_lap;
        chapter = player_progress.chapter;
    });
    ASSERT_EQ(Run(run_frames), 0);
    // The old lap was 2. Had the reset cleared the lap as it clears the chapter, the new count
    // would be lost.
    EXPECT_EQ(lap, 3);
    EXPECT_EQ(chapter, 0) << "the progress was reset";
}

TEST_F(QuestionDialogTest, ThePuzzleSkipIsWhatTheSavedProfileHolds) {
    WritePlayers({{"Ann", 0, 1}}, 0, 2);
    StartCastleLevelAt(1, level_names::castle_puzzle, castle_puzzle, 12);
    At(2, [] { A36_Open(); });
    At(ask_frame, [] { A11_Open(qk_puzzle_skip, 0); });
    ClickElement(answer_frame, "a11_puzzle_skip_ok");
    std::string saved;
    int coins = -1, state = -1;
    // File and memory are read in the same frame, 40 after the answer and with no further input,
    // so the skip itself has to save.
    At(answer_frame + 40, [&] {
        saved = ReadGameUserFile("profile_0.lua");
        coins = player_progress.castle_coins;
        state = player_progress.extra_levels[castle_puzzle];
    });
    ASSERT_EQ(Run(answer_frame + 41), 0);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(coins, 3) << "skipping counts as a win";
    // The state 3 appears as the second number because the puzzle's index is 1.
    EXPECT_THAT(saved, ::testing::HasSubstr("extra_levels = { 1,3,"));
}

}  // namespace
