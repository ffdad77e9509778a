// The comics player in the whole program: a set's steps over its clock, clicks where the set
// allows them, Escape and the close button, picture slots, characters and the set's end.
#include "screen_kit.h"

#include "comics_player.h"
#include "player_progress.h"
#include "screen_table.h"
#include "transition_kinds.h"
#include "transitions.h"

#include "vorn_sound.h"
#include "vorn_timer.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;

// Frames of 16 ms: the comic's times below lie well clear of frame edges.
const int escape = platform::HGEK_ESCAPE;
const int click = platform::HGEK_LBUTTON;

// One row of the table: a set, the releases made while it plays, and the state expected at a given
// frame. Frames count from the case's own opening, so a row reads the same wherever it lands in
// the shared run.
struct comics_case {
    const char* name;
    // The set's own keys besides its scenes (final step, block time).
    const char* keys;
    // Pasted between the braces of the set's scenes list, so it must be valid Lua table entries.
    // The times are milliseconds on the set's clock.
    const char* scenes;
    // Releases of Escape or the left button, frames after the open.
    std::vector<std::pair<int, int>> releases;
    // The frame, counted from the open, at which the state is read. At 16 ms a frame, 30 means
    // about 480 ms and 75 about 1200 ms.
    int check_after;
    // How many steps have run, so 1 means that the first step alone has run. A jump moves the
    // count too: with final_scenes_start_step = 3 it goes from 1 to 3 although the second step's
    // time was not reached.
    int step;
    bool finished;
};

class ComicsPlayerTest : public ScreenKit {
protected:
    // Defines the set named t, which is what OpenSet opens when it gets no name. The texts go into
    // the script unchecked, so this has to come before the run that loads it.
    void WithSet(const char* keys, const char* scenes) {
        AppendToScript("vorn_game.lua", std::string("a23_comics.t = { back_name = 'a23_back', int_name = 'a23_int', ") +
                                            keys + ", scenes = { " + scenes + " } }");
    }
    void OpenSet(const std::string& set = "t") {
        // The reel name is emptied so that a value found there later must have come from the
        // comic.
        WithPlayer(1, "Mira", [](player_progress_record& p) { p.reel_name.clear(); });
        StartOn(open_frame, [set] { A23_Open(set); });
    }
};

TEST_F(ComicsPlayerTest, StepsClicksEscapeAndTheEndFollowTheSet) {
    // A set ends when its last step runs, so a row that expects finished to be false keeps a later
    // step in reserve, often at 9000 ms. In the reelend = false row the first step ends the set at
    // once: the count stays 1 although the step at 100 ms was due long before frame 20. The block
    // rows work by the clock: a click at frame 20 is about 320 ms, inside a block of 2000, and one
    // at frame 60 is about 960 ms, past a block of 500.
    const std::vector<comics_case> cases = {
        {"steps run at their times", "skip_blocked_time = 0", "{ time = 0 }, { time = 1000 }, { time = 2000 }", {}, 30, 1, false},
        {"a later step runs once its time is reached", "skip_blocked_time = 0", "{ time = 0 }, { time = 1000 }, { time = 9000 }", {}, 75, 2, false},
        {"a click before any skip step does nothing", "skip_blocked_time = 0", "{ time = 0 }, { time = 5000 }", {{20, click}}, 40, 1, false},
        {"a click where allowed brings the next step", "skip_blocked_time = 0", "{ time = 0, skip = true }, { time = 5000 }, { time = 9000 }",
         {{20, click}}, 40, 2, false},
        {"a click is blocked just after a new text", "skip_blocked_time = 2000",
         "{ time = 0, skip = true, text = 'nt_a23_text_01' }, { time = 9000 }", {{20, click}}, 40, 1, false},
        {"a click after the block moves on", "skip_blocked_time = 500",
         "{ time = 0, skip = true, text = 'nt_a23_text_01' }, { time = 9000 }, { time = 20000 }", {{60, click}}, 80, 2, false},
        {"a skip step can forbid clicks again", "skip_blocked_time = 0",
         "{ time = 0, skip = true }, { time = 100, skip = false }, { time = 9000 }", {{30, click}}, 50, 2, false},
        {"Escape before the close button does nothing", "skip_blocked_time = 0",
         "{ time = 0 }, { time = 9000, reelend = true }", {{20, escape}}, 40, 1, false},
        {"Escape with the close button ends a set without final scenes", "skip_blocked_time = 0",
         "{ time = 0, close = true }, { time = 9000 }", {{20, escape}}, 40, 1, true},
        {"Escape with the close button jumps to the final scenes", "final_scenes_start_step = 3",
         "{ time = 0, close = true }, { time = 9000 }, { time = 9500 }, { time = 30000 }", {{20, escape}}, 40, 3, false},
        {"a final step past the steps ends the set", "final_scenes_start_step = 9",
         "{ time = 0, close = true }, { time = 9000 }", {{20, escape}}, 40, 1, true},
        {"reelend false still ends", "skip_blocked_time = 0", "{ time = 0, reelend = false }, { time = 100 }", {}, 20, 1, true},
        {"the last step without reelend ends the set", "skip_blocked_time = 0", "{ time = 0 }, { time = 100 }", {}, 30, 2, true},
        {"a hidden close button leaves Escape without effect", "skip_blocked_time = 0",
         "{ time = 0, close = true }, { time = 100, close = false }, { time = 9000 }", {{30, escape}}, 50, 2, false},
    };
    // Each case plays its own set, opened alone at a frame of its own.
    const int case_frames = 150;
    // All sets go into the script in one piece, named t0, t1 and so on, because a single run plays
    // every case.
    std::string sets;
    for (size_t i = 0; i < cases.size(); ++i)
        sets += "a23_comics.t" + std::to_string(i) + " = { back_name = 'a23_back', int_name = 'a23_int', " + cases[i].keys +
                ", scenes = { " + cases[i].scenes + " } }\n";
    AppendToScript("vorn_game.lua", sets);
    WithPlayer(1, "Mira");
    // Both vectors get their full size before the run, as the callbacks write to them by index
    // while it goes on.
    std::vector<comics_view> seen(cases.size());
    std::vector<bool> open(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // Case 2 opens at open_frame + 300. The span of 150 frames must stay above every
        // check_after, the largest being 80, or a check would read the next case's set.
        const int base = open_frame + static_cast<int>(i) * case_frames;
        StartOn(base, [i] { A23_Open("t" + std::to_string(i)); });
        for (const auto& [frame, key] : cases[i].releases) Release(base + frame, key);
        // The index is captured by value because the callback runs long after the loop has moved
        // on, while the result vectors are captured by reference and outlive the run.
        At(base + cases[i].check_after, [&seen, &open, i] {
            seen[i] = comics_state();
            open[i] = screen_is_active(screen_comics);
        });
    }
    ASSERT_EQ(Run(open_frame + static_cast<int>(cases.size()) * case_frames), 0);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(seen[i].step, cases[i].step);
        EXPECT_EQ(seen[i].finished, cases[i].finished);
        EXPECT_TRUE(open[i]) << "the screen stays until a transition closes it";
    }
}

// Three steps are due at time 0, yet the count may grow by no more than one between neighbouring
// frames. The fourth step at 9000 ms keeps the set from ending during the samples.
TEST_F(ComicsPlayerTest, TwoDueStepsRunInTwoFrames) {
    WithSet("skip_blocked_time = 0", "{ time = 0 }, { time = 0 }, { time = 0 }, { time = 9000 }");
    OpenSet();
    std::vector<int> steps;
    // Five samples, one a frame, are enough for the three due steps to run one after another and
    // for the count to rest at 3.
    for (int f = open_frame + 1; f < open_frame + 6; ++f) At(f, [&] { steps.push_back(comics_state().step); });
    ASSERT_EQ(Run(open_frame + 6), 0);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i] - steps[i - 1], 1) << "frame " << i;
    EXPECT_EQ(steps.back(), 3);
}

// The reel entries give a picture, a slot and a mode: 0 shows, 1 animates and 2 hides. All four
// steps before the one at 9000 ms have run by frame 80, about 1280 ms.
TEST_F(ComicsPlayerTest, SlotsTakeShowAnimateAndHideTheirPictures) {
    WithSet("skip_blocked_time = 0",
            "{ time = 0, reel = { 'a23_pic_1', 4, 0 } }, { time = 100, reel = { 'a23_pic_shake', 4, 1 } },"
            "{ time = 800, reel = { 'x', 4, 2 } }, { time = 900, reel = { 'a23_pic_2', 25, 0 } }, { time = 9000 }");
    OpenSet();
    std::string shown;
    // At about 320 ms the step with a23_pic_shake has already run, so this also checks that
    // animating a slot leaves the name of its picture as it was.
    At(open_frame + 20, [&] { shown = comics_slot_name(4); });
    ASSERT_EQ(Run(open_frame + 80), 0);
    EXPECT_EQ(shown, "a23_pic_1");
    EXPECT_EQ(comics_slot_name(4), "a23_pic_1") << "hiding keeps the slot's picture";
    EXPECT_EQ(comics_slot_name(25), "");
    EXPECT_EQ(LogLinesWith("picture slot 25 left out"), 1);
}

// The second step names smith while elder is on screen. The name given with false is not used to
// pick the character, so elder is still the one reported afterwards.
TEST_F(ComicsPlayerTest, APersOutFadesTheCharacterShownWhateverItsName) {
    WithSet("skip_blocked_time = 0",
            "{ time = 0, pers = { 'elder', true } }, { time = 200, pers = { 'smith', false } }, { time = 9000 }");
    OpenSet();
    std::string before;
    // Frame 5 is about 80 ms, before the step at 200 ms; the second reading at frame 30 is about
    // 480 ms, after it.
    At(open_frame + 5, [&] { before = comics_character_name(); });
    ASSERT_EQ(Run(open_frame + 30), 0);
    EXPECT_EQ(before, "a23_pers_elder");
    EXPECT_EQ(comics_character_name(), "a23_pers_elder");
}

TEST_F(ComicsPlayerTest, ASetKeepsItsFirstHundredSteps) {
    std::string scenes;
    // The times start at 100000 ms so that no step runs in the three frames of the test and the
    // count of kept steps is all that is measured.
    for (int i = 0; i < 120; ++i) scenes += "{ time = " + std::to_string(100000 + i) + " },";
    WithSet("skip_blocked_time = 0", scenes.c_str());
    OpenSet();
    ASSERT_EQ(Run(open_frame + 3), 0);
    EXPECT_EQ(comics_state().step_count, comics_max_steps);
    EXPECT_EQ(LogLinesWith("the first 100 are kept"), 1);
}

TEST_F(ComicsPlayerTest, WithoutFocusTheComicStandsStill) {
    WithSet("skip_blocked_time = 0", "{ time = 0 }, { time = 500 }, { time = 9000 }");
    OpenSet();
    // The window is without focus for 57 frames, about 912 ms. Had the clock gone on, the step at
    // 500 ms would have run by frame 58.
    window_->FocusLost(open_frame + 3);
    window_->FocusGained(open_frame + 60);
    comics_view during;
    At(open_frame + 58, [&] { during = comics_state(); });
    ASSERT_EQ(Run(open_frame + 100), 0);
    EXPECT_EQ(during.step, 1);
    // The three or so frames before the focus went are all the clock may hold, far below 200 ms.
    EXPECT_LT(during.clock_ms, 200);
    // The 40 frames after the focus returns are about 640 ms, enough to reach the step at 500 ms
    // from where the clock stopped.
    EXPECT_EQ(comics_state().step, 2);
}

TEST_F(ComicsPlayerTest, TheIntroQueuesTheStoryPlaysItsMusicAndEndsIntoTheMenu) {
    OpenSet("intro");
    bool music = false;
    std::string pending;
    At(open_frame + 5, [&] {
        music = vorn_engine::IsSoundPlaying("music_comics_start_1");
        pending = player_progress.reel_name;
    });
    // Escape once the close button shows jumps to the final scenes; they end into transition 21.
    Release(8 * second, escape);
    int kind = -1, step_after_escape = 0;
    At(8 * second + 5, [&] { step_after_escape = comics_state().step; });
    // A transition is seen only while it is under way, so the kind is sampled every 10 frames over
    // twelve seconds and kept once found, instead of being read after the run.
    for (int f = 10 * second; f < 22 * second; f += 10)
        At(f, [&kind] {
            if (transition_kind() == transition_comics_to_menu) kind = transition_comics_to_menu;
        });
    ASSERT_EQ(Run(22 * second), 0);
    EXPECT_EQ(step_after_escape, 17) << "the final scenes' first step has run";
    EXPECT_TRUE(music);
    EXPECT_EQ(pending, "gamestart");
    EXPECT_EQ(kind, transition_comics_to_menu);
    EXPECT_FALSE(screen_is_active(screen_comics));
}

// A comic cut off by the game's end plays no further: the next run's comics screen, opened
// bare, runs none of its steps and never ends into the menu.
TEST_F(ComicsPlayerTest, AnIntroLeftPlayingAtTheEndPlaysNoFurtherAfterTheReset) {
    OpenSet("intro");
    ASSERT_EQ(Run(open_frame + 2 * second), 0);
    // Without this the rest would prove nothing: an intro that had already ended could not play on
    // after the reset.
    ASSERT_FALSE(comics_state().finished) << "the intro still plays as the game ends";
    // The game's state is reset first and the backend after it, then a second run starts with
    // frame numbers from the beginning, hence the callback at frame 1.
    shell_test::reset_game_state();
    ResetBackend();
    window_->At(1, [] {
        screen_table_clear();
        transition_reset();
        // The screen is opened directly and not through A23_Open, so no set is chosen for it.
        // Steps of the intro showing up here could only be left over from the first run.
        screen_open(screen_comics);
    });
    int transitions = 0;
    // Adds one for each sampled frame with a transition under way, so the sum stays 0 only if none
    // of the samples saw one.
    for (int f = 2; f < 30 * second; f += 10) At(f, [&transitions] { transitions += transition_kind() != -1; });
    ASSERT_EQ(Run(30 * second), 0);
    // With no set to play, the player reports no step run and counts as finished, yet starts no
    // transition.
    EXPECT_EQ(comics_state().step, 0);
    EXPECT_TRUE(comics_state().finished);
    EXPECT_EQ(transitions, 0);
}

}  // namespace
