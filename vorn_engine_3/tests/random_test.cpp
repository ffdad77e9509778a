/*
 * Checks the random numbers, the rounding and angle helpers, and the frame timer against fixed
 * values. All random draws share one seed and each moves it on, so every test seeds first and the
 * order of its draws matters. The random tests run on a headless clock moved by hand, while the
 * timer test runs the whole engine for three frames of a set length.
 */
#include "engine_fixture.h"

#include "platform.h"
#include "vorn_random.h"
#include "vorn_timer.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

using ::testing::ElementsAre;
using vorn_engine::RandomFloat;
using vorn_engine::RandomInt;
using vorn_engine::SeedRandom;

// Seed 0 asks the clock; a headless clock that has not moved reads 0.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetSystem(system_); }
    // Takes the clock away again, so that a later test does not read this one's time.
    void TearDown() override { platform::SetSystem(nullptr); }
    std::shared_ptr<platform::HeadlessSystem> system_ = std::make_shared<platform::HeadlessSystem>();
};

std::vector<int> Draws(int count, int a, int b) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(RandomInt(a, b));
    return draws;
}

// These values fix the generator's exact arithmetic: a change to the step or to the mapping onto a
// range shows up here, even if the numbers stay in range.
TEST_F(RandomTest, KnownSequences) {
    SeedRandom(0);
    EXPECT_EQ(RandomInt(0, 9), 8);
    SeedRandom(12345);
    EXPECT_THAT(Draws(6, 1, 6), ElementsAre(5, 2, 5, 2, 5, 5));
    SeedRandom(99);
    EXPECT_THAT(Draws(4, -1000, 1000), ElementsAre(-124, -242, 220, -929));
}

// The clock reads 99 ms, so the draws match those of seed 99 in the test above.
TEST_F(RandomTest, SeedZeroTakesTheMillisecondClock) {
    system_->AdvanceClock(99);
    SeedRandom(0);
    const std::vector<int> from_clock = Draws(4, -1000, 1000);
    EXPECT_THAT(from_clock, ElementsAre(-124, -242, 220, -929));
}

// A range with one value, such as 5 to 5, still uses up a step, and a float uses one as an int
// does. The third draw therefore matches the one after any two draws.
TEST_F(RandomTest, EveryCallAdvancesTheOneSeed) {
    SeedRandom(7);
    EXPECT_EQ(RandomInt(5, 5), 5);
    RandomFloat(0.0f, 1.0f);
    const int third = RandomInt(0, 1000000);
    SeedRandom(7);
    Draws(2, 0, 1000000);
    EXPECT_EQ(RandomInt(0, 1000000), third);
}

TEST_F(RandomTest, RangesIncludeBothEnds) {
    // Seeds whose next step puts 0 and 65535 in the top half of the seed.
    SeedRandom(1106308330);
    EXPECT_EQ(RandomFloat(0.0f, 1.0f), 0.0f);
    SeedRandom(278654186);
    EXPECT_EQ(RandomFloat(0.0f, 1.0f), 1.0f);
    SeedRandom(278654186);
    EXPECT_EQ(RandomFloat(-3.0f, 7.0f), 7.0f);

    SeedRandom(31337);
    bool low = false, high = false;
    // Inside the range is not enough: both -2 and 2 must also turn up. The fixed seed makes the
    // outcome the same on every run.
    for (int i = 0; i < 20000; ++i) {
        const float f = RandomFloat(-3.0f, 7.0f);
        ASSERT_GE(f, -3.0f);
        ASSERT_LE(f, 7.0f);
        const int n = RandomInt(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        low = low || n == -2;
        high = high || n == 2;
    }
    EXPECT_TRUE(low && high);
    // The widest range cannot overflow.
    RandomInt(INT_MIN, INT_MAX);
}

TEST(NumericTest, RoundingLerpAndAngles) {
    const std::pair<float, int> rounding[] = {
        {2.5f, 3}, {2.49f, 2}, {-2.5f, -2}, {-2.6f, -3}, {0.5f, 1}, {-0.5f, 0}, {7.0f, 7},
    };
    for (const auto& [x, rounded] : rounding) {
        EXPECT_EQ(vorn_engine::RoundToInt(x), rounded) << x;
        EXPECT_EQ(vorn_engine::RoundFloat(x), static_cast<float>(rounded)) << x;
    }
    EXPECT_EQ(vorn_engine::Lerp(2.0f, 10.0f, 0.25f), 4.0f);
    EXPECT_EQ(vorn_engine::Lerp(2.0f, 10.0f, 0.0f), 2.0f);
    EXPECT_EQ(vorn_engine::Lerp(2.0f, 10.0f, 1.0f), 10.0f);
    EXPECT_EQ(vorn_engine::DegToRad(180.0f), 180.0f * 0.017453292f);
    EXPECT_NEAR(vorn_engine::DegToRad(90.0f), 1.5707963f, 1e-6f);
    EXPECT_NEAR(vorn_engine::RadToDeg(3.14159265f), 180.0f, 1e-4f);
}

class TimerTest : public vorn_test::EngineFixture {};

// Kept outside the test because the frame callback captures nothing. The test clears them first,
// so a repeated run starts empty.
std::vector<int> delta_ms, time_ms;
std::vector<float> delta_s;

TEST_F(TimerTest, FrameTimeInSecondsAndWholeMilliseconds) {
    delta_ms.clear();
    time_ms.clear();
    delta_s.clear();
    vorn_engine::SetFrameCallback([] {
        delta_s.push_back(vorn_engine::GetTimerDelta());
        delta_ms.push_back(vorn_engine::GetTimerDeltaMs());
        time_ms.push_back(vorn_engine::GetTimerTimeMs());
        return false;
    });
    // Frames of 16.9 ms show where fractions are dropped: each delta is cut to 16, but the total
    // adds up uncut as 16.9, 33.8 and 50.7, giving 16, 33 and 50. Adding the cut deltas would give
    // 16, 32 and 48.
    window_->SetFrameDelta(0.0169f);
    window_->SetFrameLimit(3);
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::RunCore();
    EXPECT_THAT(delta_s, ElementsAre(0.0169f, 0.0169f, 0.0169f));
    EXPECT_THAT(delta_ms, ElementsAre(16, 16, 16));
    EXPECT_THAT(time_ms, ElementsAre(16, 33, 50));
}

}  // namespace
