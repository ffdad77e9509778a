/*
 * Checks that random_range(a, b) yields values from a up to but not including b, and that a range
 * without a real choice leaves the shared generator untouched.
 */
#include "random_range.h"

#include "vorn_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

// Gathers distinct values; count is far above the size of the range so that each value turns up.
std::set<int> draws(int a, int b, int count) {
    std::set<int> seen;
    for (int i = 0; i < count; ++i) seen.insert(random_range(a, b));
    return seen;
}

TEST(RandomRangeTest, CoversTheHalfOpenRange) {
    vorn_engine::SeedRandom(11);
    EXPECT_EQ(draws(0, 1, 100), (std::set<int>{0}));
    EXPECT_EQ(draws(0, 2, 200), (std::set<int>{0, 1}));
    EXPECT_EQ(draws(-3, 3, 600), (std::set<int>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(draws(5, 6, 100), (std::set<int>{5}));
}

TEST(RandomRangeTest, RangesOfFewerThanTwoValuesGiveTheLowEndAndDrawNothing) {
    // {5, 6} holds one value, the others none. For {INT_MAX, INT_MIN}, computing b - a in int
    // would overflow.
    const int degenerate[][2] = {{5, 6}, {5, 5}, {5, 2}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}};
    for (const auto& range : degenerate) {
        vorn_engine::SeedRandom(3);
        EXPECT_EQ(random_range(range[0], range[1]), range[0]);
        // The shared generator has not moved: the next draw is the seed's first.
        const int after = vorn_engine::RandomInt(0, 1000000);
        vorn_engine::SeedRandom(3);
        EXPECT_EQ(after, vorn_engine::RandomInt(0, 1000000)) << range[0] << " " << range[1];
    }
}

}  // namespace
