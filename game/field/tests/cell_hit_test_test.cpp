// The cell hit test at its edges: the open top and closed bottom, the core band and the
// slanted sides.
#include "cell_hit_test.h"

#include <gtest/gtest.h>

namespace {

struct hit_case {
    int dx, dy;  // pointer minus centre
    bool hit;
    const char* where;
};

const hit_case hit_cases[] = {
    {0, 0, true, "the centre"},
    {0, -31, false, "the top edge is open"},
    {0, -30, true, "just below the top edge"},
    {0, 31, true, "the bottom edge is closed"},
    {0, 32, false, "below the bottom edge"},
    {-35, 0, false, "the left corner is outside"},
    {35, 0, false, "the right corner is outside"},
    {15, 31, true, "the core band reaches the bottom edge"},
    {-15, -30, true, "the core band reaches the top"},
    // From 16 out the side takes over: half height 2 * (19 - (d - 16)).
    {16, 31, true, "box alone at 16 (half height 38)"},
    {19, 31, true, "box alone at 19 (half height 32)"},
    {20, 29, true, "at 20 the half height is 30"},
    {20, 30, false, "at 20 the half height is 30, open"},
    {-20, -29, true, "the left side at 20"},
    {-20, -30, false, "the left side at 20, open"},
    {34, 1, true, "at 34 the half height is 2"},
    {34, 2, false, "at 34 the half height is 2, open"},
    {-34, -1, true, "the left tip"},
    {-34, -2, false, "beyond the left tip"},
    {27, 16, false, "at 27 the half height is 16"},
    {27, 15, true, "at 27 inside"},
};

TEST(CellHitTest, EdgesOfTheHexagon) {
    for (const hit_case& c : hit_cases)
        for (const auto& centre : {std::make_pair(107, 52), std::make_pair(161, 83)})
            EXPECT_EQ(cell_hit_test(centre.first, centre.second, centre.first + c.dx, centre.second + c.dy), c.hit)
                << c.where << " (" << c.dx << ", " << c.dy << ")";
}

TEST(CellHitTest, CellsOfAColumnShareNoPoint) {
    // (4, 2) and (4, 3) are 62 apart: the boundary row belongs to the upper cell only.
    const int cx = 323, upper = 176, lower = 238;
    for (int my = upper; my <= lower; ++my)
        EXPECT_NE(cell_hit_test(cx, upper, cx, my), cell_hit_test(cx, lower, cx, my)) << my;
}

}  // namespace
