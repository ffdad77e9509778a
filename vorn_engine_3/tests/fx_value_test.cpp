#include "fx_test_util.h"

#include "vorn_fx_value.h"
#include "vorn_random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using vorn_engine::ValueGenerator;
using vorn_test::Generator;

class ValueGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { vorn_engine::SeedRandom(4711); }
};

TEST_F(ValueGeneratorTest, FixedCurvesGiveTheirValuesAtGivenTimes) {
    struct Case {
        const char* table;
        float time, progress, expected;
    };
    const Case cases[] = {
        // A rise from 0 to 255 in one second, then held.
        {"{ data = { 0, 0, 0, 1000, 255, 255 } }", 0, 0, 0},
        {"{ data = { 0, 0, 0, 1000, 255, 255 } }", 0.5f, 0, 127.5f},
        {"{ data = { 0, 0, 0, 1000, 255, 255 } }", 1, 0, 255},
        {"{ data = { 0, 0, 0, 1000, 255, 255 } }", 7, 0, 255},
        // Below the first point the first segment is extended.
        {"{ data = { 500, 0, 0, 1000, 100, 100 } }", 0, 0, -100},
        // The integral of a constant 10 per second, and on at the last rate.
        {"{ type = 2, data = { 0, 10, 10, 1000, 10, 10 } }", 0.5f, 0, 5},
        {"{ type = 2, data = { 0, 10, 10, 1000, 10, 10 } }", 1, 0, 10},
        {"{ type = 2, data = { 0, 10, 10, 1000, 10, 10 } }", 2, 0, 20},
        {"{ type = 2, data = { 0, 10, 10, 1000, 20, 20 } }", 2, 0, 35},
        // Periods: the curve repeats; the remainder of a negative time is negative.
        {"{ type = 1, period = 1, data = { 0, 0, 0, 1000, 100, 100 } }", 1.5f, 0, 50},
        {"{ type = 1, period = 1, data = { 0, 0, 0, 1000, 100, 100 } }", -0.5f, 0, -50},
        // The integral carries on across whole periods.
        {"{ type = 2, period = 1, data = { 0, 10, 10, 1000, 10, 10 } }", 2.5f, 0, 25},
        {"{ type = 2, period = 1, data = { 0, 10, 10, 1000, 10, 10 } }", -2.5f, 0, -25},
        // Without period nothing repeats; without type the curve is plain.
        {"{ data = { 0, 0, 0, 1000, 100, 100 } }", 1.5f, 0, 100},
        // Read against the motion's progress, x in percent; the time does not count.
        {"{ param = 1, data = { 0, 0, 0, 100, 1, 1 } }", 7, 0.25f, 0.25f},
        {"{ param = 1, data = { 0, 0, 0, 100, 1, 1 } }", 0, 0.8f, 0.8f},
        {"{ param = 1, period = 0.5, data = { 0, 0, 0, 50, 1, 1 } }", 0, 0.75f, 0.5f},
        // No points at all.
        {"{ data = {} }", 3, 0.5f, 0},
        {"{ type = 2 }", 3, 0.5f, 0},
        // A trailing incomplete triple is ignored.
        {"{ data = { 0, 4, 4, 1000 } }", 2, 0, 4},
        // Two points at one x: the segment of no length holds its first value.
        {"{ data = { 0, 5, 5, 0, 7, 7, 1000, 9, 9 } }", 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " at " + std::to_string(c.time) + "/" + std::to_string(c.progress));
        const ValueGenerator generator = Generator(c.table);
        EXPECT_TRUE(generator.IsSet());
        EXPECT_NEAR(generator.Value(c.time, c.progress), c.expected, 1e-3);
    }
}

TEST_F(ValueGeneratorTest, EachResetDrawsThePointsAnewWithinTheirRanges) {
    ValueGenerator single = Generator("{ data = { 0, 10, 20 } }");
    ValueGenerator pair = Generator("{ data = { 0, 0, 100, 500, -10000, -10000 } }");
    std::set<float> singles;
    bool pair_differs = false;
    for (int run = 0; run < 20; ++run) {
        const float value = single.Value(0, 0);
        // A single point is a constant for the whole run.
        EXPECT_FLOAT_EQ(single.Value(5, 1), value);
        EXPECT_GE(value, 10);
        EXPECT_LE(value, 20);
        singles.insert(value);
        // The marker copies the range, not the drawn value.
        const float first = pair.Value(0, 0), second = pair.Value(0.5f, 0);
        for (const float v : {first, second}) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 100);
        }
        pair_differs = pair_differs || first != second;
        single.Reset();
        pair.Reset();
    }
    EXPECT_GT(singles.size(), 10u);
    EXPECT_TRUE(pair_differs);
}

TEST_F(ValueGeneratorTest, MarkersTakeThePreviousRangeAsUsed) {
    // Point 2 takes low 10 from point 1; point 3 then takes 10..30 from point 2.
    ValueGenerator generator = Generator("{ data = { 0, 10, 10, 1000, -10000, 30, 2000, -10000, -10000 } }");
    // The first point's "previous" range is 0..0.
    ValueGenerator first = Generator("{ data = { 0, -10000, -10000 } }");
    for (int run = 0; run < 20; ++run) {
        for (const float time : {1.0f, 2.0f}) {
            EXPECT_GE(generator.Value(time, 0), 10);
            EXPECT_LE(generator.Value(time, 0), 30);
        }
        EXPECT_EQ(first.Value(0, 0), 0);
        generator.Reset();
        first.Reset();
    }
}

TEST_F(ValueGeneratorTest, AValueThatIsNoTableUnsetsTheGeneratorAndKeepsTheRest) {
    ValueGenerator generator = Generator("{ type = 2, param = 1, period = 3, data = { 0, 1, 1 } }");
    for (const char* value : {"nil", "5", "'text'"}) {
        SCOPED_TRACE(value);
        vorn_engine::LoadValueGenerator(vorn_test::LuaValue(value), generator);
        EXPECT_FALSE(generator.IsSet());
        EXPECT_EQ(generator.GetType(), 2);
        EXPECT_EQ(generator.GetParam(), 1);
        EXPECT_FLOAT_EQ(generator.GetPeriod(), 3);
    }
    // Missing keys read as 0; data of the wrong kind gives no points.
    const ValueGenerator bare = Generator("{ data = 'text' }");
    EXPECT_TRUE(bare.IsSet());
    EXPECT_EQ(bare.GetType(), 0);
    EXPECT_EQ(bare.GetParam(), 0);
    EXPECT_FLOAT_EQ(bare.GetPeriod(), 0);
    EXPECT_EQ(bare.Value(1, 1), 0);
}

}  // namespace
