/*
 * Pins down the geometry helpers at their boundaries: which edges count as inside, where a radius
 * stops and how coordinates are cut to integers. Most tests walk a table of cases and print the
 * failing input. The edge class and polygon tests belong together, since the first fixes which end
 * of an edge counts and the second shows the effect at shared vertices. The random point test
 * seeds the generator so that its draws repeat.
 */
#include "geometry_2d.h"

#include "vorn_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

using vorn_engine::LuaVector;

// The last four arguments are left, top, width and height, so this rectangle spans x 10 to 40 and
// y 20 to 60. Both far edges still count: (40, 60) is inside, 41 and 61 are out.
TEST(Geometry2dTest, PointInRectIncludesEveryEdge) {
    struct point_case {
        int x, y;
        bool inside;
    };
    const point_case cases[] = {
        {15, 25, true}, {10, 20, true}, {40, 60, true}, {40, 20, true}, {10, 60, true},
        {9, 25, false}, {41, 25, false}, {15, 19, false}, {15, 61, false},
    };
    for (const point_case& c : cases)
        EXPECT_EQ(point_in_rect(c.x, c.y, 10, 20, 30, 40), c.inside) << c.x << "," << c.y;
}

// The segment runs along +x, and left means a positive cross product: for (5, 5) it is 10*5 - 0*5
// = 50. At zero the point is on the line, and its place along it decides, with the two ends told
// apart from the points between them.
TEST(Geometry2dTest, SegmentOrientationOfAPointAgainstADirectedSegment) {
    struct orientation_case {
        float x, y;
        segment_side side;
    };
    const orientation_case cases[] = {
        {5, 5, side_left},     {5, -5, side_right},    {15, 0, side_beyond}, {-5, 0, side_behind},
        {5, 0, side_between},  {0, 0, side_at_start}, {10, 0, side_at_end}, {10.5f, 0, side_beyond},
    };
    for (const orientation_case& c : cases)
        EXPECT_EQ(segment_orientation(0, 0, 10, 0, c.x, c.y), c.side) << c.x << "," << c.y;
    // Behind on a slanted segment is told by either axis.
    EXPECT_EQ(segment_orientation(2, 2, 4, 4, 1, 1), side_behind);
    EXPECT_EQ(segment_orientation(2, 2, 4, 4, 6, 6), side_beyond);
    EXPECT_EQ(segment_orientation(2, 2, 4, 4, 3, 3), side_between);
}

// Crossings are those of a ray towards +x. An edge owns its upper end but not its lower one, so a
// vertex where two edges meet on the ray's row is not counted twice when the outline merely passes
// through it.
TEST(Geometry2dTest, EdgeClassesForTheCrossingRule) {
    struct edge_case {
        float x, y, vx, vy, wx, wy;
        edge_class expected;
    };
    const edge_case cases[] = {
        // Upward edge (0,0) -> (0,10): only points on its left cross, upper end included.
        {-5, 5, 0, 0, 0, 10, edge_crossing},
        {-5, 10, 0, 0, 0, 10, edge_crossing},
        {-5, 0, 0, 0, 0, 10, edge_ignored},
        {5, 5, 0, 0, 0, 10, edge_ignored},
        // Downward edge (0,10) -> (0,0): only points on its right cross, upper end included.
        {-5, 5, 0, 10, 0, 0, edge_crossing},
        {-5, 10, 0, 10, 0, 0, edge_crossing},
        {-5, 0, 0, 10, 0, 0, edge_ignored},
        {5, 5, 0, 10, 0, 0, edge_ignored},
        // On the edge's line.
        {0, 5, 0, 0, 0, 10, edge_touching},
        {0, 0, 0, 0, 0, 10, edge_touching},
        {0, 10, 0, 0, 0, 10, edge_touching},
        {0, 15, 0, 0, 0, 10, edge_ignored},
        {0, -5, 0, 0, 0, 10, edge_ignored},
    };
    for (const edge_case& c : cases)
        EXPECT_EQ(segments_intersect(c.x, c.y, c.vx, c.vy, c.wx, c.wy), c.expected)
            << c.x << "," << c.y << " against " << c.vx << "," << c.vy << " -> " << c.wx << "," << c.wy;
}

struct polygon_case {
    float x, y;
    bool inside;
};

// The vertices are passed without repeating the first one at the end; the closing edge is implied.
// Without it, (-5, 5) beside the square would cross one side instead of two and count as inside.
void expect_polygon(const std::vector<LuaVector>& polygon, std::initializer_list<polygon_case> cases) {
    for (const polygon_case& c : cases)
        EXPECT_EQ(point_in_polygon(c.x, c.y, polygon.data(), static_cast<int>(polygon.size())), c.inside)
            << c.x << "," << c.y;
}

// The diamond shows why one edge end is left out. From (2, 5) the ray meets the vertex (10, 5):
// the edge rising to it counts and the edge rising from it does not, giving one crossing, so
// inside. From (-2, 5) the vertex (0, 5) adds a second one, so outside.
TEST(Geometry2dTest, PointInPolygonByCrossings) {
    expect_polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                   {{5, 5, true}, {15, 5, false}, {5, 15, false}, {-5, 5, false}, {5, -5, false}});
    // Either winding.
    expect_polygon({{0, 10}, {10, 10}, {10, 0}, {0, 0}}, {{5, 5, true}, {15, 5, false}});
    // A concave L: the notch is outside.
    expect_polygon({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}},
                   {{2, 2, true}, {8, 2, true}, {2, 8, true}, {8, 8, false}});
    // A diamond whose side vertices lie on the row of the tested points.
    expect_polygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}}, {{2, 5, true}, {8, 5, true}, {-2, 5, false}, {12, 5, false}});
}

TEST(Geometry2dTest, PolygonWithoutVerticesHoldsNothing) {
    // With a count of zero or less the answer must come before any vertex is read, as the pointer
    // is null.
    EXPECT_FALSE(point_in_polygon(0, 0, nullptr, 0));
    EXPECT_FALSE(point_in_polygon(0, 0, nullptr, -3));
}

TEST(Geometry2dTest, RandomPointInCircleHasAWholeRadiusBelowTheLimit) {
    vorn_engine::SeedRandom(21);
    bool centre_seen = false, rim_seen = false;
    for (int i = 0; i < 2000; ++i) {
        LuaVector p;
        random_point_in_circle(p, 100, -50, 5);
        const float d = std::hypot(p.x - 100.0f, p.y + 50.0f);
        // For a limit of 5 the distance is 0, 1, 2, 3 or 4, never 5 itself. The small tolerances
        // absorb the float error of turning an angle and radius into coordinates and back.
        ASSERT_LT(d, 4.001f);
        ASSERT_NEAR(d, std::round(d), 1e-3f);
        centre_seen |= d < 0.5f;
        rim_seen |= d > 3.5f;
    }
    // Both ends of the range, 0 and 4, must turn up within the 2000 draws.
    EXPECT_TRUE(centre_seen && rim_seen);

    LuaVector p;
    // No whole radius lies below a limit of zero, so the centre itself comes back.
    random_point_in_circle(p, 7, 9, 0);
    EXPECT_FLOAT_EQ(p.x, 7);
    EXPECT_FLOAT_EQ(p.y, 9);
}

TEST(Geometry2dTest, PointsWithinRadius) {
    struct radius_case {
        int x1, y1, x2, y2, r;
        bool within;
    };
    // The comparison is strict: 3-4-5 is within 6 but not within 5, and a point is not within 0 of
    // itself. A radius of 2000 is refused even for equal points, so 1999 is the largest useful
    // one. The INT_MIN to INT_MAX row has a difference that does not fit an int and must still
    // read as far away.
    const radius_case cases[] = {
        {0, 0, 3, 4, 6, true},         {0, 0, 3, 4, 5, false},       {3, 4, 0, 0, 6, true},
        {-3, -4, 0, 0, 6, true},       {5, 5, 5, 5, 1, true},        {5, 5, 5, 5, 0, false},
        {0, 0, 0, 0, 2000, false},     {0, 0, 1999, 0, 1999, false}, {0, 0, 1998, 0, 1999, true},
        {0, 0, 2000, 0, 1999, false},  {0, 0, 0, -2000, 1999, false}, {0, 0, 1, 1, -5, false},
        {INT_MIN, 0, INT_MAX, 0, 1999, false},
    };
    for (const radius_case& c : cases)
        EXPECT_EQ(points_within_radius(c.x1, c.y1, c.x2, c.y2, c.r), c.within)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " r " << c.r;
}

TEST(Geometry2dTest, IntDistanceIsTheFloorWithAxesCappedAt1999) {
    struct distance_case {
        int x1, y1, x2, y2, distance;
    };
    // Each axis difference is capped before the root is taken, so the result can exceed 1999: for
    // 3000 by 3000 it is the root of 2*1999*1999, about 2827.01, cut to 2827.
    const distance_case cases[] = {
        {0, 0, 3, 4, 5},        {-3, -4, 0, 0, 5},         {0, 0, 0, 1998, 1998},   {0, 0, 1, 1, 1},
        {7, 7, 7, 7, 0},        {0, 0, 2, 3, 3},           {0, 0, 0, 1999, 1999},   {0, 0, 5000, 0, 1999},
        {0, 0, 3000, 3000, 2827}, {INT_MIN, 0, INT_MAX, 0, 1999},
    };
    for (const distance_case& c : cases)
        EXPECT_EQ(int_distance(c.x1, c.y1, c.x2, c.y2), c.distance)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

// Coordinates are cut before they are subtracted. From -1.5 to 2.5 becomes -1 to 2, so 3, where
// the uncut distance is 4 and flooring would also give 4. Points within one unit of zero on both
// axes all fall on (0, 0).
TEST(Geometry2dTest, PointDistanceTruncatesTowardZero) {
    EXPECT_EQ(point_distance(0.9f, 0, 3.9f, 4.9f), int_distance(0, 0, 3, 4));
    EXPECT_EQ(point_distance(-1.5f, 0, 2.5f, 0), 3);
    EXPECT_EQ(point_distance(-0.99f, -0.99f, 0.99f, 0.99f), 0);
}

}  // namespace
