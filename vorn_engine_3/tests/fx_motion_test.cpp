/*
 * Checks the four kinds of motion an fx can follow: a straight line, a heading that turns over
 * time, a path through offsets and a randomly bent arc. Each test gets a motion from a Lua table,
 * already started between two points, then steps it with Update(seconds, pixels per second) and
 * reads position, progress and whether it still moves. Paths and arcs are both splines, so their
 * tests first compare the control points and then walk the curve. The last test clones each kind
 * in mid-run and steps both copies.
 */
#include "fx_test_util.h"

#include "vorn_fx_motion.h"
#include "vorn_fx_spline.h"
#include "vorn_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using vorn_engine::FxMotion;
using vorn_engine::FxMotionPtr;
using vorn_engine::LuaVector;
using vorn_engine::SplineMotion;
using vorn_test::Motion;

// Works for path and arc motions only: the reference cast throws std::bad_cast for another type,
// and the pointer must not be null. The result refers into the motion, so a temporary motion
// passed here lasts just to the end of the full expression.
const std::vector<LuaVector>& PointsOf(const FxMotionPtr& motion) {
    return dynamic_cast<const SplineMotion&>(*motion).GetPoints();
}

// A tolerance of 0 demands the exact position, which the tests use where a motion must land on its
// end point or a clone must match.
void ExpectAt(const FxMotion& motion, float x, float y, float tolerance = 1e-3f) {
    EXPECT_NEAR(motion.GetX(), x, tolerance);
    EXPECT_NEAR(motion.GetY(), y, tolerance);
}

class FxMotionTest : public ::testing::Test {
protected:
    // The same seed before each test makes the arcs' draws repeat from run to run, whatever tests
    // ran before.
    void SetUp() override { vorn_engine::SeedRandom(99); }
};

TEST_F(FxMotionTest, TheRegistryBuildsTheFourTypesByNumber) {
    for (int type = 1; type <= 4; ++type) {
        const FxMotionPtr motion = Motion("{ type = " + std::to_string(type) + " }", 0, 0, 10, 0);
        ASSERT_TRUE(motion) << type;
        EXPECT_EQ(motion->TypeId(), type);
    }
    // A type out of range, missing or given as text yields a null motion instead of some default
    // one.
    for (const char* table : {"{ type = 5 }", "{ type = 0 }", "{}", "{ type = 'line' }"})
        EXPECT_FALSE(Motion(table, 0, 0, 10, 0)) << table;
}

TEST_F(FxMotionTest, ALineRunsAtTheSpeedAndStopsAtItsEnd) {
    // Only the far end stops a line. 2 s at 100 would reach 200 but is held at 100 with progress
    // 1, while a negative speed runs past the start to -100 with progress -1 and still counts as
    // moving. A line of no length reports progress 0, so nothing is divided by its length.
    struct Case {
        const char* what;
        float x1, dt, speed, x, progress;
        bool moving;
    };
    const Case cases[] = {
        {"half way", 100, 0.5f, 100, 50, 0.5f, true},
        {"past the end", 100, 2, 100, 100, 1, false},
        {"backwards past the start", 100, 1, -100, -100, -1, true},
        {"of no length", 0, 1, 100, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FxMotionPtr line = Motion("{ type = 1 }", 0, 0, c.x1, 0);
        line->Update(c.dt, c.speed);
        ExpectAt(*line, c.x, 0);
        EXPECT_FLOAT_EQ(line->GetProgress(), c.progress);
        EXPECT_EQ(line->IsMoving(), c.moving);
    }
    // A slanted line goes along its direction.
    const FxMotionPtr slanted = Motion("{ type = 1 }", 10, 20, 40, 60);
    // From (10, 20) to (40, 60) is (30, 40), 50 long, so 25 pixels cover half of it: (15, 20)
    // added to the start gives (25, 40).
    slanted->Update(1, 25);
    ExpectAt(*slanted, 25, 40);
}

TEST_F(FxMotionTest, AHeadingMovesAlongItsCurveOfDegreesOverTime) {
    // One second at 10 pixels per second, with the direction read from the curve at 1000 ms; y
    // grows at 90 degrees. Since a heading's progress stays 0, reading the second table by
    // progress would give 0 degrees and end at (10, 0). Data that is missing or no table also
    // means 0 degrees.
    struct Case {
        const char* what;
        const char* table;
        float x, y;
    };
    const Case cases[] = {
        {"a constant 90 degrees", "{ type = 2, data = { data = { 0, 90, 90 } } }", 0, 10},
        // A progress-based table is read against time all the same: 90 degrees after 100 ms.
        {"param forced to time", "{ type = 2, data = { param = 1, data = { 0, 0, 0, 100, 90, 90 } } }", 0, 10},
        {"data that is no table", "{ type = 2, data = 5 }", 10, 0},
        {"no data", "{ type = 2 }", 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The end point plays no part.
        const FxMotionPtr heading = Motion(c.table, 0, 0, 500, 500);
        heading->Update(1, 10);
        ExpectAt(*heading, c.x, c.y);
        // A heading has no end to reach, so it reports no movement and no progress even though its
        // position has just changed.
        EXPECT_FALSE(heading->IsMoving());
        EXPECT_EQ(heading->GetProgress(), 0);
    }
}

TEST_F(FxMotionTest, APathGoesThroughItsOffsetsThenStraightOnInFillerPoints) {
    // Fillers sit at multiples of the spacing from the last offset, from the third multiple on and
    // short of the end. In the first case the spacing is 100 and the way 1000, giving multiples 3
    // to 9. In the second the points are 4 apart, raised to 10, over 96 pixels: again 3 to 9. With
    // no offsets there are no fillers, although the way is 100 long.
    struct Case {
        const char* what;
        const char* start_path;
        float x1, y1;
        std::vector<LuaVector> expected;
    };
    // |u| is about 0.99842 with HGE's approximate reciprocal square root.
    const Case cases[] = {
        {"fillers spaced like the last two points", "{ 0, -100 }", 1000, -100,
         {{0, 0}, {0, -100}, {299.52f, -100}, {399.36f, -100}, {499.20f, -100}, {599.04f, -100},
          {698.88f, -100}, {798.72f, -100}, {898.56f, -100}, {1000, -100}}},
        {"spacing at least 10", "{ 4, 0 }", 100, 0,
         {{0, 0}, {4, 0}, {33.97f, 0}, {43.96f, 0}, {53.95f, 0}, {63.94f, 0}, {73.93f, 0}, {83.92f, 0},
          {93.91f, 0}, {100, 0}}},
        {"no fillers within three spacings", "{ 10, 0, 20, 0 }", 50, 0, {{0, 0}, {10, 0}, {20, 0}, {50, 0}}},
        {"an odd last number ignored", "{ 10, 20, 30 }", 10, 20, {{0, 0}, {10, 20}, {10, 20}}},
        {"no offsets", "{}", 60, 80, {{0, 0}, {60, 80}}},
        {"start_path that is no table", "'text'", 60, 80, {{0, 0}, {60, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FxMotionPtr path =
            Motion(std::string("{ type = 3, data = { start_path = ") + c.start_path + " } }", 0, 0, c.x1, c.y1);
        const std::vector<LuaVector>& points = PointsOf(path);
        // Stops the test on a wrong count, as the loop below indexes both lists.
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.expected[i].x, 0.01) << i;
            EXPECT_NEAR(points[i].y, c.expected[i].y, 0.01) << i;
        }
    }
    // Offsets count from each run's start point; data that is no table gives none.
    const FxMotionPtr moved = Motion("{ type = 3, data = { start_path = { 0, -100 } } }", 5, 5, 5, -95);
    EXPECT_NEAR(PointsOf(moved)[1].y, -95, 1e-4);
    EXPECT_EQ(PointsOf(Motion("{ type = 3, data = 7 }", 0, 0, 9, 9)).size(), 2u);
}

TEST_F(FxMotionTest, AnArcBendsThroughAPointAtTheDrawnFactorAndAngle) {
    struct Case {
        float angle_dir, x, y;
    };
    // Turned from the direction end to start: 180 points at the end, 0 behind the start.
    const Case cases[] = {{180, 30, 0}, {90, 0, -30}, {0, -30, 0}, {-90, 0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle_dir);
        // Equal rmin and rmax with no spread leave nothing to chance: the bend lies 0.3 x 100 = 30
        // pixels from the start. The direction from end to start is (-1, 0), which turned by 90
        // degrees gives (0, -30).
        const FxMotionPtr arc = Motion("{ type = 4, data = { rmin = 0.3, rmax = 0.3, angle_spread = 0, angle_dir = " +
                                           std::to_string(c.angle_dir) + " } }",
                                       0, 0, 100, 0);
        const std::vector<LuaVector>& points = PointsOf(arc);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[1].x, c.x, 1e-3);
        EXPECT_NEAR(points[1].y, c.y, 1e-3);
        EXPECT_FLOAT_EQ(points[2].x, 100);
    }
    // Missing numbers read as 0: the bend point is the start point.
    EXPECT_NEAR(PointsOf(Motion("{ type = 4 }", 5, 5, 100, 0))[1].x, 5, 1e-4);
}

TEST_F(FxMotionTest, AnArcDrawsItsBendAnewAtEveryStart) {
    const FxMotionPtr arc =
        Motion("{ type = 4, data = { rmin = 0.1, rmax = 0.9, angle_dir = 90, angle_spread = 90 } }", 0, 0, 100, 0);
    // Taken by value, because Start replaces the points that PointsOf refers to.
    const LuaVector first = PointsOf(arc)[1];
    arc->Start(0, 0, 100, 0);
    const LuaVector second = PointsOf(arc)[1];
    EXPECT_TRUE(first.x != second.x || first.y != second.y);
    for (const LuaVector& bend : {first, second}) {
        const float reach = std::sqrt(bend.x * bend.x + bend.y * bend.y);
        EXPECT_GE(reach, 10 - 1e-3);
        EXPECT_LE(reach, 90 + 1e-3);
        // Between 45 and 135 degrees off the line towards the start: above the x axis.
        EXPECT_LT(bend.y, 0);
    }
}

TEST_F(FxMotionTest, ASplineWalksAtLeastTheStepAndEndsOnItsLastPoint) {
    const FxMotionPtr path = Motion("{ type = 3, data = { start_path = { 0, -100 } } }", 0, 0, 300, -100);
    EXPECT_TRUE(path->IsMoving());
    EXPECT_EQ(path->GetProgress(), 0);
    ExpectAt(*path, 0, 0);
    float last_progress = 0;
    float x = 0, y = 0;
    int updates = 0;
    // The cap on updates makes a spline that never ends fail the test instead of hanging it.
    while (path->IsMoving() && updates < 1000) {
        path->Update(0.1f, 100);
        ++updates;
        const float moved = std::hypot(path->GetX() - x, path->GetY() - y);
        // The last step is cut short by the end point, so only steps that leave the spline moving
        // are measured, against 0.1 s x 100 = 10 pixels.
        if (path->IsMoving()) {
            // At least the step, overshooting by about a tenth of it at most.
            EXPECT_GE(moved, 10 - 1e-3) << updates;
            EXPECT_LT(moved, 12) << updates;
        }
        EXPECT_GE(path->GetProgress(), last_progress);
        last_progress = path->GetProgress();
        x = path->GetX(), y = path->GetY();
    }
    // The straight parts add up to 100 + 300 pixels; the curve is a little longer.
    EXPECT_GE(updates, 38);
    EXPECT_LE(updates, 50);
    EXPECT_EQ(path->GetProgress(), 1);
    ExpectAt(*path, 300, -100, 0);
    path->Update(1, 100);
    ExpectAt(*path, 300, -100, 0);
}

TEST_F(FxMotionTest, AStepOfNoLengthLeavesASplineWhereItIs) {
    // A spline does not walk backwards, unlike a line: a negative time or speed leaves it in
    // place, still moving.
    struct Case {
        float dt, speed;
    };
    // The last one is below what the walk's parameter can resolve: it must still return.
    const Case cases[] = {{0, 100}, {0.1f, 0}, {0.1f, -100}, {-0.1f, 100}, {1e-9f, 1e-3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dt) + " x " + std::to_string(c.speed));
        const FxMotionPtr arc = Motion("{ type = 4, data = { rmin = 0.5, rmax = 0.5, angle_dir = 90 } }", 0, 0, 100, 0);
        // Moves off the start first, so that a wrong jump back to it would show.
        arc->Update(0.1f, 100);
        const float x = arc->GetX(), y = arc->GetY(), progress = arc->GetProgress();
        arc->Update(c.dt, c.speed);
        EXPECT_NEAR(arc->GetX(), x, 1e-3);
        EXPECT_NEAR(arc->GetY(), y, 1e-3);
        EXPECT_NEAR(arc->GetProgress(), progress, 1e-4);
        EXPECT_TRUE(arc->IsMoving());
    }
    // A spline whose points coincide passes its segments of no length and ends at once.
    const FxMotionPtr still = Motion("{ type = 4, data = { rmin = 0.5, rmax = 0.5 } }", 7, 7, 7, 7);
    // Even with coinciding points a fresh spline counts as not begun; it takes an update to find
    // the end.
    EXPECT_EQ(still->GetProgress(), 0);
    still->Update(0.1f, 100);
    EXPECT_FALSE(still->IsMoving());
    ExpectAt(*still, 7, 7, 0);
}

TEST_F(FxMotionTest, ACloneContinuesTheSameRunOnItsOwn) {
    const char* const tables[] = {
        "{ type = 1 }",
        "{ type = 2, data = { data = { 0, 0, 90, 1000, 0, 90 } } }",
        "{ type = 3, data = { start_path = { 0, -50 } } }",
        "{ type = 4, data = { rmin = 0.2, rmax = 0.6, angle_dir = 90, angle_spread = 40 } }",
    };
    // Types 2 and 4 hold drawn values, so the exact match after a shared step shows that a clone
    // takes them over instead of drawing again.
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        const FxMotionPtr motion = Motion(table, 0, 0, 200, 0);
        motion->Update(0.25f, 100);
        const FxMotionPtr copy(motion->Clone());
        EXPECT_EQ(copy->TypeId(), motion->TypeId());
        ExpectAt(*copy, motion->GetX(), motion->GetY(), 0);
        EXPECT_EQ(copy->GetProgress(), motion->GetProgress());
        const float x = motion->GetX(), y = motion->GetY();
        copy->Update(0.5f, 100);
        motion->Update(0.5f, 100);
        ExpectAt(*copy, motion->GetX(), motion->GetY(), 0);
        copy->Update(0.5f, 100);
        // Only the copy takes this step. For the line, it is now 100 pixels from the point of
        // cloning and the original 50, so shared state would show as equal distances.
        EXPECT_NE(std::hypot(copy->GetX() - x, copy->GetY() - y), std::hypot(motion->GetX() - x, motion->GetY() - y));
    }
}

}  // namespace
