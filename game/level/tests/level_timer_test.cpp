// The level timer in the running game: the level time and its lengthening after a loss, the
// speed bands, the warning with its notice and repeating sound, the time-out's fail or win,
// the played time, the puzzle turns with their sinking liquid and their end, and the mends
// for data that would stop the clock or divide by zero.
#include "hero_hold.h"
#include "timer_kit.h"

#include "screen_table.h"
#include "level_names.h"

#include <cmath>

namespace {

using namespace timer_test;
using ::testing::ElementsAre;

// Drives the running game by frame number: At queues a callback for a frame, and Run then plays
// the frames and calls them. The callbacks load levels with Play, change shared globals such as
// res_panel, player_progress and level_interface, and copy readings into locals that the test
// compares after Run returns. Those locals are captured by reference, so they have to outlive Run,
// while loop indices are captured by value because the loop is over before a callback runs. Each
// test asks Run for at least one frame more than its last callback's number, or that callback's
// readings would be absent.
class LevelTimerTest : public TimerKit {};

// The supertime field is the mark a lost level leaves in the profile, and total is the expected
// length in the level's own unit: 150 s times 1.5 gives 225000 ms, and 8 turns times 1.5 gives 12
// turns.
struct setup_case {
    int common;
    int supertime;
    int total;
};

TEST_F(LevelTimerTest, TheLevelTimeComesFromItsRowAndIsLengthenedAfterALoss) {
    // level_1_02_gold has 150 s, the bonus level 40 s, the puzzle 8 turns; the factor is 1.5.
    const setup_case cases[] = {
        {full_level, 0, 150000}, {full_level, 1, 225000}, {bonus_level, 0, 40000},
        {bonus_level, 1, 60000}, {puzzle_level, 0, 8},    {puzzle_level, 1, 12},
    };
    std::vector<int> totals, limits, turns;
    for (int i = 0; i < 6; ++i)
        At(start + i, [&, i] {
            // The mark has to be set before Play, because the total is worked out while the level
            // loads.
            player_progress.supertime = cases[i].supertime;
            Play(cases[i].common, true);
            totals.push_back(res_panel.time_total);
            limits.push_back(res_panel.time_limit);
            turns.push_back(turns_left);
            EXPECT_EQ(res_panel.time_left, static_cast<float>(res_panel.time_total));
        });
    ASSERT_EQ(Run(start + 6), 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(totals[i], cases[i].total) << i;
        EXPECT_EQ(limits[i], cases[i].total) << i;
        // The turn counter is filled from the same total in timed levels too, so it reads 150000
        // for the full level and is not just a puzzle figure.
        EXPECT_EQ(turns[i], cases[i].total) << i;
    }
}

TEST_F(LevelTimerTest, ALostLevelLengthensTheNextOnesUntilOneIsWon) {
    std::vector<int> totals;
    At(start, [] {
        player_progress.supertime = 0;
        Play(full_level, true);
        res_panel_timer_enable();
        // With 10 ms left, less than one frame of 16 ms, the clock runs out as soon as it next
        // moves.
        res_panel.time_left = 10;
    });
    // The time runs out, the failed window opens 6.5 s later and marks the profile.
    const int failed = settle + 420;
    At(failed, [&] {
        EXPECT_TRUE(level_interface.fail_request);
        EXPECT_EQ(player_progress.supertime, 1);
        // Two levels are loaded in a row to show that loading does not use up the mark: 40 s
        // becomes 60000 ms, and then 150 s still becomes 225000 ms.
        Play(bonus_level, false);
        totals.push_back(res_panel.time_total);
        Play(full_level, true);
        totals.push_back(res_panel.time_total);
        // The request is only taken up in later frames, so the cleared mark is read a whole settle
        // span afterwards.
        level_interface.win_request = true;
    });
    At(failed + settle, [&] {
        EXPECT_EQ(player_progress.supertime, 0) << "a won level clears the mark";
        Play(full_level, true);
        totals.push_back(res_panel.time_total);
    });
    ASSERT_EQ(Run(failed + settle + 1), 0);
    EXPECT_THAT(totals, ElementsAre(60000, 225000, 150000));
}

// The percent is the share of the level time left when the drop is measured, and speed is the
// expected factor on the frame time.
struct band_case {
    const char* bands;
    int percent;
    float speed;
};

TEST_F(LevelTimerTest, TheTimerRunsFasterAsTimeRunsLowAndTheRedBandWins) {
    // The data's bands: below 50 % at 1.25, below 20 % at 1.6.
    const band_case cases[] = {
        {"", 80, 1.0f},
        {"", 30, 1.25f},
        {"", 10, 1.6f},
        {"g_interface.timer_green_per = 20; g_interface.timer_red_per = 50", 10, 1.6f},
        {"g_interface.timer_green_per = 20; g_interface.timer_red_per = 50", 30, 1.6f},
    };
    std::vector<float> drops(5);
    for (int i = 0; i < 5; ++i) {
        const int at = start + i * settle;
        At(at, [&, i] {
            Data(cases[i].bands);
            Play(full_level, true);
            res_panel_timer_enable();
        });
        At(at + settle - 2, [&, i] {
            // The product is formed before the division, since percent / 100 in whole numbers
            // would be 0: 150000 * 30 / 100 gives 45000.
            res_panel.time_left = static_cast<float>(res_panel.time_total * cases[i].percent / 100);
            drops[i] = res_panel.time_left;
        });
        // Read one frame after the time was set, so the difference is the drop of a single frame,
        // for example 16 * 1.25 = 20 ms.
        At(at + settle - 1, [&, i] { drops[i] -= res_panel.time_left; });
    }
    ASSERT_EQ(Run(start + 5 * settle), 0);
    // A float near 45000 moves in steps of about 0.004, so a drop of 25.6 cannot be held exactly,
    // and the tolerance has to cover that.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(drops[i], cases[i].speed * frame_ms, 0.01f) << i;
}

TEST_F(LevelTimerTest, RelaxLevelsStandStillWhileABonusLevelCountsDownInRelaxPlayToo) {
    float full_left = 0, bonus_left = 0;
    bool full_warned = true;
    At(start, [] {
        Play(full_level, false);
        res_panel_timer_enable();
        // A warning time above the whole level time puts the level below it from the first frame,
        // so a warning that ignored relax play would show at once.
        res_panel.warning_time = res_panel.time_total + 1;
    });
    At(settle, [&] {
        full_left = res_panel.time_left;
        full_warned = res_panel.warning_on || level_interface.fail_request;
        Play(bonus_level, false);
        res_panel_timer_enable();
    });
    At(2 * settle, [&] { bonus_left = res_panel.time_left; });
    ASSERT_EQ(Run(2 * settle + 1), 0);
    EXPECT_EQ(full_left, 150000.0f);
    EXPECT_FALSE(full_warned) << "a relax level never warns, even below the warning time";
    // Just a range is checked: the upper bound proves that the clock moved, the lower one that it
    // did not race through the level.
    EXPECT_LT(bonus_left, 40000.0f);
    EXPECT_GT(bonus_left, 30000.0f);
}

// The notices spawned into the interface's effect list since the level's load; only the
// timer spawns there.
int Notices() { return interface_effect_pool.id_counter; }

TEST_F(LevelTimerTest, TheWarningShowsItsNoticeOnceAndItsSoundRepeatsAlsoWhilePaused) {
    // Without the sound in the data each play is logged: the log counts them.
    AppendToScript("vorn_engine.lua", "SOUNDS.g_int_timer_warning = nil");
    const std::string sound = "sound not found [g_int_timer_warning]";
    std::vector<int> sounds, notices;
    std::vector<bool> warning, glow;
    float paused_left = 0;
    // One call samples all four lists, so an index means the same moment in each: 0 before the
    // warning, 1 in it, 2 after the hold, 3 above the warning time and 4 below it again.
    const auto note = [&] {
        sounds.push_back(LogLinesWith(sound));
        notices.push_back(Notices());
        warning.push_back(res_panel.warning_on);
        glow.push_back(res_panel.warning_light->IsVisible());
    };
    At(start, [] {
        Play(full_level, true);
        res_panel_timer_enable();
    });
    // Just above the warning time (20 s): the warning begins within a second.
    At(settle, [&] {
        note();
        // This is under 20 % of 150 s, so the clock runs at 1.6 and loses 25.6 ms a frame. The 500
        // ms above the limit are gone in about 20 frames, which leaves some 40 frames, 640 ms,
        // before the next sample: time for one sound but not for a second.
        res_panel.time_left = 20500;
    });
    At(settle + 60, [&] {
        note();
        timer_pause_hold(pause_by_tip_window, true);
        paused_left = res_panel.time_left;
    });
    // Three more seconds held still: the sound comes again every second.
    At(settle + 245, [&] {
        note();
        EXPECT_EQ(res_panel.time_left, paused_left);
        timer_pause_hold(pause_by_tip_window, false);
        res_panel.time_left = 30000;
    });
    // Above the warning time it ends; below it again it comes back without a second notice.
    At(settle + 247, [&] {
        note();
        res_panel.time_left = 19000;
    });
    At(settle + 250, note);
    ASSERT_EQ(Run(settle + 251), 0);
    EXPECT_THAT(warning, ElementsAre(false, true, true, false, true));
    EXPECT_THAT(glow, ElementsAre(false, true, true, false, true));
    EXPECT_THAT(notices, ElementsAre(0, 1, 1, 1, 1));
    EXPECT_EQ(sounds[0], 0);
    EXPECT_EQ(sounds[1], 1);
    // About 225 frames, 3.6 s, have passed since the warning began, so the plays at 0, 1, 2 and 3
    // s make four.
    EXPECT_EQ(sounds[2], 4) << "the sound repeats every second while the clock is held";
    // The warning that came back plays its sound at once: it has been on for three frames at most,
    // far less than the repeat time.
    EXPECT_EQ(sounds[4], 5);
}

TEST_F(LevelTimerTest, ABonusLevelWarnsWithoutANotice) {
    // Starts at -1, so a reading that was never taken cannot pass for zero notices.
    int notices = -1;
    bool warned = false;
    At(start, [] {
        Play(bonus_level, false);
        res_panel_timer_enable();
    });
    // 100 ms above the limit of 8 s, which the 30 frames to the next reading, 480 ms, are sure to
    // cross.
    At(settle, [] { res_panel.time_left = 8100; });
    At(settle + 30, [&] {
        warned = res_panel.warning_on;
        notices = Notices();
    });
    ASSERT_EQ(Run(settle + 31), 0);
    EXPECT_TRUE(warned) << "the bonus level's own warning time, 8 s";
    EXPECT_EQ(notices, 0);
}

// The first two fields go to Play, busy holds a hero power while the time runs out, and won_before
// sets a win request beforehand. The last two are the requests expected to stand afterwards.
struct timeout_case {
    int common;
    bool timed;
    bool busy;
    bool won_before;
    bool fail, win;
};

TEST_F(LevelTimerTest, RunningOutFailsOrWinsABonusLevelOnlyWhenIdleAndNeverAfterARequest) {
    const timeout_case cases[] = {
        {full_level, true, false, false, true, false},  {full_level, true, true, false, false, false},
        {full_level, true, false, true, false, true},   {bonus_level, false, false, false, false, true},
        {bonus_level, true, true, false, false, false}, {object_level, true, false, false, true, false},
    };
    std::vector<bool> fails, wins, warnings;
    // The object level's kombo may knock out a chain once the board has settled: each case
    // waits for that turn to be over.
    const int span = 2 * settle;
    for (int i = 0; i < 6; ++i) {
        const int at = start + i * span;
        At(at, [&, i] {
            Play(cases[i].common, cases[i].timed);
            res_panel_timer_enable();
        });
        At(at + span - 20, [&, i] {
            hero_power_hold(cases[i].busy);
            // A won request stands while a hero power runs: the win waits for the board.
            if (cases[i].won_before) {
                // The hold comes before the request and is needed even though the row says not
                // busy: without it the win could be carried out and the request gone before it is
                // read.
                hero_power_hold(true);
                level_interface.win_request = true;
            }
            // 50 ms are used up within four frames of 16 ms, well inside the ten frames before the
            // reading.
            res_panel.time_left = 50;
        });
        At(at + span - 10, [&] {
            fails.push_back(level_interface.fail_request);
            wins.push_back(level_interface.win_request);
            warnings.push_back(res_panel.warning_on);
            // Released only after the readings, and before the next row loads its level, so that a
            // hold does not leak from one row into the next.
            hero_power_hold(false);
        });
    }
    ASSERT_EQ(Run(start + 6 * span), 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fails[i], cases[i].fail) << i;
        EXPECT_EQ(wins[i], cases[i].win) << i;
        // In the busy rows the time is out but neither request could be made, so the warning is
        // still on; in the others a fail or win request has ended it.
        EXPECT_EQ(warnings[i], cases[i].busy) << i << ": a request turns the warning off";
    }
}

// Each ten-frame stretch after the first tries another reason to stand still: a pause hold, a
// waiting tip, an open screen and a disabled timer. The count therefore has to stay at the 10
// frames earned first.
TEST_F(LevelTimerTest, PlayedTimeGrowsOnlyWhileTheTimerRunsUnheldAndNotInAPuzzle) {
    std::vector<int> played;
    const auto note = [&] { played.push_back(res_panel.play_time); };
    At(start, [] { Play(full_level, true); });
    At(settle, note);
    At(settle + 1, [] { res_panel_timer_enable(); });
    At(settle + 11, [&] {
        note();
        timer_pause_hold(pause_by_hero_power, true);
    });
    At(settle + 21, [&] {
        note();
        // The old hold is lifted in the same callback that sets up the next one. A frame between
        // them would run unheld and add its time to the count.
        timer_pause_hold(pause_by_hero_power, false);
        // A tip waits in the queue with a delay longer than the test.
        tips.count = 1;
        countdown_timer_start(tips.delay_timer, 600000);
    });
    At(settle + 31, [&] {
        note();
        tips.count = 0;
        screen_open(screen_timer_hold);
    });
    At(settle + 41, [&] {
        note();
        screen_close(screen_timer_hold);
        res_panel_timer_disable();
    });
    At(settle + 51, [&] {
        note();
        // Loading the puzzle also resets the played time: the last reading is 0 after 20 enabled
        // frames, not the 10 frames carried over.
        Play(puzzle_level, false);
        res_panel_timer_enable();
    });
    At(settle + 71, note);
    ASSERT_EQ(Run(settle + 72), 0);
    EXPECT_THAT(played, ElementsAre(0, 10 * frame_ms, 10 * frame_ms, 10 * frame_ms, 10 * frame_ms, 10 * frame_ms, 0));
}

// The full height is 280 and each of the 8 turns is worth an eighth of it, so the targets are 280
// * 7 / 8 = 245 and 280 * 6 / 8 = 210.
TEST_F(LevelTimerTest, PuzzleTurnsCountDownAndTheLiquidSinksHalfAPixelAStepToItsTarget) {
    std::vector<int> turns;
    std::vector<float> targets;
    std::vector<std::wstring> texts;
    float after_one_frame = 0, after_sinking = 0, lowest = 1000;
    At(start, [&] {
        Play(puzzle_level, false);
        turns.push_back(turns_left);
        texts.push_back(res_panel.turns_text->GetText());
        level_stats_chain_made();
        turns.push_back(turns_left);
        targets.push_back(res_panel.puzzle_fill_target);
        texts.push_back(res_panel.turns_text->GetText());
        level_stats_chain_made();
        turns.push_back(turns_left);
        targets.push_back(res_panel.puzzle_fill_target);
    });
    // The first frame ends the puzzle's show; the next one sinks the liquid.
    At(start + 2, [&] { after_one_frame = res_panel.puzzle_fill; });
    // The minimum over all these frames catches a liquid that dips below its target and comes
    // back, which the final reading alone would miss. The 70 pixels take 140 half-pixel steps, so
    // at one step a frame the sinking ends within this span.
    for (int f = start + 3; f < start + 200; ++f) At(f, [&] { lowest = std::min(lowest, res_panel.puzzle_fill); });
    At(start + 200, [&] { after_sinking = res_panel.puzzle_fill; });
    ASSERT_EQ(Run(start + 201), 0);
    EXPECT_THAT(turns, ElementsAre(8, 7, 6));
    EXPECT_THAT(texts, ElementsAre(L"8", L"7"));
    EXPECT_THAT(targets, ElementsAre(245.0f, 210.0f));
    EXPECT_EQ(after_one_frame, 279.5f) << "one step of 12 ms in a frame of 16 ms";
    EXPECT_EQ(after_sinking, 210.0f);
    EXPECT_EQ(lowest, 210.0f) << "the liquid stops at its target";
}

TEST_F(LevelTimerTest, SeveralDescentStepsFitInOneFrame) {
    float after_one_frame = 0;
    At(start, [] {
        Data("g_interface.timer_puzzle_time = 4");
        Play(puzzle_level, false);
        res_panel_timer_enable();
        res_panel_puzzle_turn();
    });
    At(start + 2, [&] { after_one_frame = res_panel.puzzle_fill; });
    ASSERT_EQ(Run(start + 3), 0);
    // 280 less three half pixels. The fourth step would fall exactly on the 16 ms and is not taken
    // in this frame; the target of 245 is too far off to cut the steps short.
    EXPECT_EQ(after_one_frame, 278.5f) << "16 ms is three steps of 4 ms";
}

// With no_moves the puzzle ends through puzzle_no_moves instead of by its last turn; busy holds a
// hero power across the end.
struct puzzle_end_case {
    bool no_moves;
    bool busy;
};

TEST_F(LevelTimerTest, APuzzleFailsFiftyMillisecondsAfterItsLastTurnOnceTheInterfaceIsIdle) {
    const puzzle_end_case cases[] = {{false, false}, {true, false}, {false, true}};
    std::vector<std::vector<bool>> fails(3);
    // Starts as true, so that the false expected below must come from the game, which stops play
    // in the same call that ends the puzzle.
    std::vector<bool> play_enabled(3, true);
    for (int i = 0; i < 3; ++i) {
        const int at = start + i * settle;
        At(at, [] {
            Play(puzzle_level, false);
            res_panel_timer_enable();
        });
        At(at + settle - 20, [&, i] {
            hero_power_hold(cases[i].busy);
            if (cases[i].no_moves) {
                puzzle_no_moves();
            } else {
                turns_left = 1;
                res_panel_puzzle_turn();
            }
            play_enabled[i] = level_play_enabled;
        });
        // 50 ms run out in the fourth frame from the turn's own.
        for (int f = 1; f <= 5; ++f) At(at + settle - 20 + f, [&, i] { fails[i].push_back(level_interface.fail_request); });
        At(at + settle - 10, [&, i] {
            // Read before the hold is released, so the busy row still shows false here. The 50 ms
            // are long over by then, and the fail follows in the very next frame.
            fails[i].push_back(level_interface.fail_request);
            hero_power_hold(false);
        });
        At(at + settle - 9, [&, i] { fails[i].push_back(level_interface.fail_request); });
    }
    ASSERT_EQ(Run(start + 3 * settle), 0);
    EXPECT_THAT(fails[0], ElementsAre(false, false, false, true, true, true, true));
    EXPECT_THAT(fails[1], ElementsAre(false, false, false, true, true, true, true));
    EXPECT_THAT(fails[2], ElementsAre(false, false, false, false, false, false, true)) << "busy: it waits";
    EXPECT_THAT(play_enabled, ElementsAre(false, false, false));
}

TEST_F(LevelTimerTest, MissingOrUselessTimesAndFactorsAreLoggedAndNeverDivideByZero) {
    std::vector<int> totals;
    At(start, [&] {
        // The mark has to be set for the factor to be used at all. With a missing or negative
        // factor the level keeps its plain 150000 ms.
        player_progress.supertime = 1;
        Data("g_interface.supertime = nil");
        Play(full_level, true);
        totals.push_back(res_panel.time_total);
        Data("g_interface.supertime = -2");
        Play(full_level, true);
        totals.push_back(res_panel.time_total);
        player_progress.supertime = 0;
        // A missing row and a time of 0 both end up as a total of 1, which keeps the divisions by
        // the total defined.
        Data("levels_timer." + level_names::full + " = nil; levels_timer." + level_names::puzzle + " = { ttime = 0 }");
        Play(full_level, true);
        totals.push_back(res_panel.time_total);
        Play(puzzle_level, false);
        totals.push_back(res_panel.time_total);
        res_panel_timer_enable();
        res_panel_puzzle_turn();
        // With a total of one turn the first turn is also the last: 0 of 1 turns left puts the
        // target at the bottom.
        EXPECT_EQ(res_panel.puzzle_fill_target, 0.0f);
        EXPECT_EQ(turns_left, 0);
    });
    ASSERT_EQ(Run(start + 10), 0);
    EXPECT_THAT(totals, ElementsAre(150000, 150000, 1, 1));
    // One line for each load with a bad factor, nil and then -2; the later loads run without the
    // mark and add none.
    EXPECT_EQ(LogLinesWith("g_interface.supertime is"), 2);
    EXPECT_EQ(LogLinesWith("levels_timer gives no time"), 2);
}

}  // namespace
