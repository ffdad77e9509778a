/*
 * Loads counters from Lua descriptors and checks which frames they show and for how long. Most
 * tests advance a counter one millisecond at a time and compare the resulting trace of frames and
 * durations; others make one large jump and check the frame and the time left over. The fixture
 * seeds the random generator and loads one COUNTER table, from which tests pick descriptors by
 * name.
 */
#include "resource_fixture.h"

#include "vorn_counter.h"
#include "vorn_random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using vorn_engine::Counter;

// Each frame shown, with how many milliseconds it stayed, advancing 1 ms at a time.
std::vector<std::pair<int, int>> Trace(Counter& counter, int frames_wanted) {
    // The starting frame is entered with 0 ms, since time is counted from the first Advance on.
    std::vector<std::pair<int, int>> shown{{counter.GetFrame(), 0}};
    // Runs until one entry more than wanted exists, so that the last wanted frame has been shown
    // in full. The limit of 100000 ms ends the loop for a counter that stays on one frame.
    for (int ms = 0; ms < 100000 && static_cast<int>(shown.size()) <= frames_wanted; ++ms) {
        counter.Advance(1);
        if (counter.GetFrame() == shown.back().first)
            ++shown.back().second;
        else
            shown.push_back({counter.GetFrame(), 1});
    }
    // Drops the extra entry, which has been seen for just 1 ms. If the limit was hit first, this
    // pads the list with {0, 0} instead.
    shown.resize(frames_wanted);
    return shown;
}

std::vector<int> FramesOf(const std::vector<std::pair<int, int>>& trace) {
    std::vector<int> frames;
    for (const auto& shown : trace) frames.push_back(shown.first);
    return frames;
}

class CounterTest : public vorn_test::ResourceFixture {
protected:
    // The fixed seed makes the random durations repeat from run to run. In the table, "stop" alone
    // has a stop frame within its range; the others use -10000, which none of them reaches.
    void SetUp() override {
        ResourceFixture::SetUp();
        vorn_engine::SeedRandom(12345);
        // mode, direction, first, last, start, stop frame, stop count, step, random, durations
        Start(R"(COUNTER = {
            wrap = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 },
            ping_pong = { 1, 0, 0, 3, 0, -10000, 0, 1, false, 100, 1000, 50 },
            sub = { 0, 0, 0, 4, 0, -10000, 0, 1, false, 100,
                    subcycles = { { frame1 = 2, frame2 = 1, repeat_min = 2, repeat_max = 2 } } },
            stop = { 0, 0, 0, 3, 0, 3, 0, 1, false, 100 },
            per_frame = { 0, 0, 0, 2, 0, -10000, 0, 1, false, 100, 1, 30, 2, 60 },
            random = { 0, 0, 0, 1, 0, -10000, 0, 1, true, 80, 81 },
            fixed = { 0, 0, 0, 1, 0, -10000, 0, 1, true, 80, 80 },
            zero = { 0, 0, 0, 2, 0, -10000, 0, 1, false, 0 },
            backward = { 0, 1, 2, 6, 6, -10000, 0, 2, false, 10 },
        })");
    }
};

TEST_F(CounterTest, WrapsAroundAndCarriesTheRestOfTheTime) {
    Counter counter;
    counter.Load("wrap");
    EXPECT_THAT(FramesOf(Trace(counter, 6)), ElementsAre(0, 1, 2, 3, 0, 1));

    Counter jump;
    jump.Load("wrap");
    // 250 ms uses up two frames of 100 ms and leaves 50 ms on frame 2. The rest is carried over,
    // not lost.
    jump.Advance(250);
    EXPECT_EQ(jump.GetFrame(), 2);
    EXPECT_EQ(jump.GetPreviousFrame(), 1);
    EXPECT_FLOAT_EQ(jump.GetElapsed(), 50);
    EXPECT_FLOAT_EQ(jump.GetFrameTime(), 100);
    jump.Reset();
    EXPECT_EQ(jump.GetFrame(), 0);
    EXPECT_FLOAT_EQ(jump.GetElapsed(), 0);
}

TEST_F(CounterTest, AStartDelayHoldsTheStartFrameThatMuchLonger) {
    // {delay, advance, frame, elapsed}: 100 ms frames held back by the delay.
    struct Case {
        int delay, advance, frame;
        float elapsed;
    };
    // With a delay of 120, advancing 100 leaves the elapsed time at 0. Advancing 220 gives exactly
    // 100, which still belongs to frame 0, since a frame ends once its time is exceeded; 221 gives
    // frame 1 with 1 ms. A negative delay acts like none.
    for (const Case& c : {Case{0, 150, 1, 50}, Case{120, 100, 0, 0}, Case{120, 220, 0, 100}, Case{120, 221, 1, 1},
                          Case{-50, 150, 1, 50}}) {
        Counter counter;
        counter.Load("wrap");
        // Moves the counter away from its start, so that Reset has a frame and leftover time to
        // clear.
        counter.Advance(250);
        counter.Reset(c.delay);
        counter.Advance(c.advance);
        EXPECT_EQ(counter.GetFrame(), c.frame) << c.delay << " " << c.advance;
        EXPECT_FLOAT_EQ(counter.GetElapsed(), c.elapsed) << c.delay << " " << c.advance;
    }
}

TEST_F(CounterTest, StepsAndDirectionCountDownFromTheStart) {
    Counter counter;
    counter.Load("backward");  // 2..6 backward from 6, two frames a step
    // From 2 a step of two would reach 0, below the range; adding the five frames of 2..6 gives 5.
    // In the same way 3 leads to 1 and then to 6.
    EXPECT_THAT(FramesOf(Trace(counter, 7)), ElementsAre(6, 4, 2, 5, 3, 6, 4));
}

TEST_F(CounterTest, PingPongTurnsAtTheEndsAndScalesTheBackwardPassBySpeed) {
    Counter counter;
    counter.Load("ping_pong");
    const auto trace = Trace(counter, 9);
    EXPECT_THAT(FramesOf(trace), ElementsAre(0, 1, 2, 3, 2, 1, 0, 1, 2));
    std::vector<int> held;
    for (size_t i = 1; i + 1 < trace.size(); ++i) held.push_back(trace[i].second);
    // The entries are frames 1, 2, 3, 2, 1, 0, 1. The turning frame 3 keeps its 100 ms, the way
    // back down to 0 takes 50 ms a frame, and the next way up takes 100 again.
    EXPECT_THAT(held, ElementsAre(100, 100, 100, 50, 50, 50, 100));
}

TEST_F(CounterTest, SubcyclesRepeatTheirSectionBeforeMovingOn) {
    Counter counter;
    counter.Load("sub");
    // The section 1, 2 is shown three times: once on arrival and twice as repeats. Minimum and
    // maximum are both 2, so the number of repeats does not vary.
    EXPECT_THAT(FramesOf(Trace(counter, 11)), ElementsAre(0, 1, 2, 1, 2, 1, 2, 3, 4, 0, 1));
}

TEST_F(CounterTest, StopFrameFinishesTheCounterOnIt) {
    Counter counter;
    counter.Load("stop");
    // Long enough for ten frames, which would wrap past 3 more than once if the stop frame did not
    // hold it.
    counter.Advance(1000);
    EXPECT_TRUE(counter.IsFinished());
    EXPECT_EQ(counter.GetFrame(), 3);
    counter.Advance(1000);
    EXPECT_EQ(counter.GetFrame(), 3);
    counter.Reset();
    EXPECT_FALSE(counter.IsFinished());
    EXPECT_EQ(counter.GetFrame(), 0);
}

TEST_F(CounterTest, DurationsPerFrameAndRandomRanges) {
    Counter per_frame;
    per_frame.Load("per_frame");
    const auto trace = Trace(per_frame, 5);
    EXPECT_THAT(FramesOf(trace), ElementsAre(0, 1, 2, 0, 1));
    EXPECT_EQ(trace[1].second, 30);
    EXPECT_EQ(trace[2].second, 60);
    // Frame 0 has no duration of its own in the descriptor, so after the wrap it takes the general
    // 100 ms.
    EXPECT_EQ(trace[3].second, 100);
    // Loaded again, it takes the new descriptor's times.
    per_frame.Load("fixed");
    EXPECT_EQ(Trace(per_frame, 3)[1].second, 80);

    struct Case {
        const char* name;
        std::set<int> allowed;
    };
    const Case cases[] = {{"random", {80, 81, 82}}, {"fixed", {80}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counter counter;
        counter.Load(c.name);
        std::set<int> seen;
        const auto shown = Trace(counter, 400);
        for (size_t i = 1; i + 1 < shown.size(); ++i) seen.insert(shown[i].second);
        // Comparing whole sets fails on a length outside the list as well as on one that did not
        // turn up, which is why the trace is as long as 400 frames.
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(CounterTest, MissingDescriptorLeavesTheCounterInactive) {
    Counter counter;
    counter.Load("nope");
    EXPECT_EQ(LogCount("counter descriptor [nope] not found"), 1);
    EXPECT_FALSE(counter.IsActive());
    // Time has no effect on a counter without a descriptor: it stays on frame 0 with a frame time
    // of 0.
    counter.Advance(500);
    EXPECT_EQ(counter.GetFrame(), 0);
    EXPECT_FLOAT_EQ(counter.GetFrameTime(), 0);
}

TEST_F(CounterTest, DurationsBelowOneAreReadAsOneMillisecond) {
    Counter counter;
    counter.Load("zero");
    EXPECT_EQ(LogCount("counter [zero] has durations below 1 ms"), 1);
    EXPECT_FLOAT_EQ(counter.GetFrameTime(), 1);
    counter.Advance(2);  // would never end with durations of 0
    EXPECT_EQ(counter.GetFrame(), 1);
}

}  // namespace
