/*
 * Checks two time counters fed with frame times in milliseconds: a one-shot countdown and a
 * divider that turns frames into ticks of 33 ms. The countdown is a value each test owns, started
 * with a duration and then updated once per frame, while the divider keeps its state in one global
 * that has to be reset before use. Most tests pass the frame time by hand to pin the exact
 * boundaries. The last one runs the engine and lets both take the frame time from it.
 */
#include "countdown_timer.h"
#include "tick_30hz.h"

#include "engine_fixture.h"
#include "vorn_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct countdown_case {
    int duration_ms;
    std::vector<int> frames_ms;
    // Index of the first frame on which the update reports true.
    size_t fires_at;
};

TEST(CountdownTimerTest, FiresOnlyWhenElapsedExceedsDuration) {
    // Reaching the duration is not enough: 40 + 40 + 20 is exactly 100 and does not fire, and the
    // next 1 ms does. A zero duration likewise needs a frame that takes some time.
    const countdown_case cases[] = {
        {100, {40, 40, 20, 1}, 3},
        {100, {40, 40, 20, 0, 0, 5}, 5},
        {100, {101}, 0},
        {100, {99, 1, 1}, 2},
        {0, {0, 0, 1}, 2},
        {0, {16}, 0},
    };
    for (const countdown_case& c : cases) {
        countdown_timer timer;
        countdown_timer_start(timer, c.duration_ms);
        // In each row the firing frame is the last one, so the checks after this loop see a timer
        // that has just stopped.
        for (size_t i = 0; i < c.frames_ms.size(); ++i)
            EXPECT_EQ(countdown_timer_update(timer, c.frames_ms[i]), i >= c.fires_at)
                << "duration " << c.duration_ms << " frame " << i;
        EXPECT_TRUE(timer.fired);
        EXPECT_FALSE(countdown_timer_running(timer));
    }
}

TEST(CountdownTimerTest, StoppedTimerReportsTrueWithoutCounting) {
    countdown_timer timer;
    // A true result means that the timer is not running, not that it has fired; only the fired
    // flag tells a finished timer from one never started.
    EXPECT_TRUE(countdown_timer_update(timer, 50));
    EXPECT_EQ(timer.elapsed_ms, 0);
    EXPECT_FALSE(timer.fired);

    countdown_timer_start(timer, 30);
    EXPECT_TRUE(countdown_timer_update(timer, 31));
    EXPECT_TRUE(countdown_timer_update(timer, 1000));
    // The elapsed time keeps its overshoot past 30, and the 1000 ms given after the stop are not
    // added.
    EXPECT_EQ(timer.elapsed_ms, 31);
}

TEST(CountdownTimerTest, FinishRunsOutWithoutAnUpdate) {
    countdown_timer timer;
    countdown_timer_start(timer, 500);
    EXPECT_FALSE(countdown_timer_update(timer, 100));
    countdown_timer_finish(timer);
    EXPECT_FALSE(countdown_timer_running(timer));
    EXPECT_TRUE(timer.fired);
    // Finishing raises the elapsed time from 100 to the full duration, as if the time had passed.
    EXPECT_EQ(timer.elapsed_ms, 500);
    EXPECT_TRUE(countdown_timer_update(timer, 0));
}

TEST(CountdownTimerTest, RestartKeepsDurationAndClearForgetsIt) {
    countdown_timer timer;
    countdown_timer_start(timer, 50);
    EXPECT_TRUE(countdown_timer_update(timer, 60));
    countdown_timer_restart(timer);
    EXPECT_TRUE(countdown_timer_running(timer));
    EXPECT_FALSE(timer.fired);
    EXPECT_EQ(timer.elapsed_ms, 0);
    // The kept duration of 50 is reached but not exceeded here, so one more millisecond is needed.
    EXPECT_FALSE(countdown_timer_update(timer, 50));
    EXPECT_TRUE(countdown_timer_update(timer, 1));

    countdown_timer_clear(timer);
    EXPECT_FALSE(timer.running);
    EXPECT_FALSE(timer.fired);
    EXPECT_EQ(timer.elapsed_ms, 0);
    EXPECT_EQ(timer.duration_ms, 0);
}

TEST(CountdownTimerTest, RandomStartDrawsTheDurationFromTheHalfOpenRange) {
    vorn_engine::SeedRandom(7);
    countdown_timer timer;
    bool low_seen = false, high_seen = false;
    // Four values are possible, 100 to 103, so 400 draws from a fixed seed are ample to meet both
    // ends.
    for (int i = 0; i < 400; ++i) {
        countdown_timer_start_random(timer, 100, 104);
        ASSERT_GE(timer.duration_ms, 100);
        ASSERT_LT(timer.duration_ms, 104);
        low_seen |= timer.duration_ms == 100;
        high_seen |= timer.duration_ms == 103;
    }
    EXPECT_TRUE(low_seen && high_seen);
    EXPECT_TRUE(countdown_timer_running(timer));
}

TEST(Tick30HzTest, TicksOncePerFrameAtMostAndKeepsTheBacklog) {
    struct frame {
        int delta_ms;
        bool ticked;
        int kept_ms;
    };
    // A tick takes 33 ms off the sum and needs only to reach it, unlike the countdown: 32 + 16 =
    // 48 ticks and keeps 15, and 15 + 18 = 33 ticks and keeps 0. After the slow frame, 14 + 100 -
    // 33 leaves 81.
    const frame frames[] = {
        {16, false, 16}, {16, false, 32}, {16, true, 15}, {16, false, 31}, {16, true, 14},
        // One slow frame leaves a backlog that the next frames work off one tick each.
        {100, true, 81}, {0, true, 48}, {0, true, 15}, {0, false, 15}, {18, true, 0}, {32, false, 32},
    };
    tick_30hz_reset();
    for (const frame& f : frames) {
        tick_30hz_update(f.delta_ms);
        EXPECT_EQ(tick_30hz.ticked, f.ticked) << f.kept_ms;
        EXPECT_EQ(tick_30hz.accumulator_ms, f.kept_ms);
    }
    tick_30hz_reset();
    EXPECT_FALSE(tick_30hz.ticked);
    EXPECT_EQ(tick_30hz.accumulator_ms, 0);
}

// The updates called without a frame time read the engine's, in whole milliseconds.
countdown_timer engine_timer;
// The frame callback captures nothing, so its timer and results live at namespace scope and are
// cleared before the run.
std::vector<bool> engine_timer_results;
std::vector<bool> engine_ticks;

using EngineFrameTimeTest = vorn_test::EngineFixture;

TEST_F(EngineFrameTimeTest, UpdatesTakeTheEngineFrameTime) {
    engine_timer_results.clear();
    engine_ticks.clear();
    countdown_timer_start(engine_timer, 600);
    tick_30hz_reset();
    vorn_engine::SetFrameCallback([] {
        engine_timer_results.push_back(countdown_timer_update(engine_timer));
        tick_30hz_update();
        engine_ticks.push_back(tick_30hz.ticked);
        return false;
    });
    // Each frame is 250 ms, so the 600 ms timer sees 250, 500 and 750 and fires on the third. Each
    // frame also gives just one tick, which leaves 750 - 99 = 651 in the accumulator.
    window_->SetFrameDelta(0.25f);
    window_->SetFrameLimit(3);
    ASSERT_TRUE(vorn_engine::InitCore(nullptr));
    vorn_engine::RunCore();
    EXPECT_EQ(engine_timer_results, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(engine_ticks, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(tick_30hz.accumulator_ms, 750 - 3 * 33);
}

}  // namespace
