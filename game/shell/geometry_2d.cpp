/*
 * Answers point-against-shape questions in the plane and measures whole-pixel distances. The
 * polygon test walks the edges, each classified by segments_intersect, which in turn asks
 * segment_orientation on which side the point lies. Integer tests widen to 64 bits before
 * subtracting. No state is kept between calls.
 */
#include "geometry_2d.h"

#include "random_range.h"
#include "vorn_random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Differences and radii beyond this are off any screen or board.
constexpr long long coordinate_limit = 2000;

// One operand is widened first, so the gap between INT_MIN and INT_MAX does not overflow.
long long axis_gap(int a, int b) { return std::llabs(static_cast<long long>(a) - b); }

}  // namespace

bool point_in_rect(int x, int y, int left, int top, int width, int height) {
    // Both far edges count: left 10 with width 5 accepts x from 10 to 15, six columns.
    return left <= x && x <= left + width && top <= y && y <= top + height;
}

segment_side segment_orientation(float p0x, float p0y, float p1x, float p1y, float px, float py) {
    const float ax = p1x - p0x, ay = p1y - p0y;
    const float bx = px - p0x, by = py - p0y;
    // Cross product of the segment and the vector to the point; its sign gives the side. From
    // (0,0) to (0,10) with the point (-5,5) it is 50, so side_left.
    const float s = ax * by - bx * ay;
    if (s > 0) return side_left;
    if (s < 0) return side_right;
    // From here the point is on the segment's line. Behind and beyond must be ruled out before the
    // end points are compared, as the last return takes whatever is left for the inside of the
    // segment.
    if (ax * bx < 0 || ay * by < 0) return side_behind;
    if (ax * ax + ay * ay < bx * bx + by * by) return side_beyond;
    if (px == p0x && py == p0y) return side_at_start;
    if (px == p1x && py == p1y) return side_at_end;
    return side_between;
}

edge_class segments_intersect(float x, float y, float vx, float vy, float wx, float wy) {
    switch (segment_orientation(vx, vy, wx, wy, x, y)) {
        case side_left:
            // The lower bound is excluded and the upper included, so a vertex level with the
            // point, where the outline passes through, counts for one of its two edges, not both.
            // A horizontal edge cannot cross.
            return vy < y && y <= wy ? edge_crossing : edge_ignored;
        case side_right:
            return wy < y && y <= vy ? edge_crossing : edge_ignored;
        case side_beyond:
        case side_behind:
            return edge_ignored;
        default:
            return edge_touching;
    }
}

bool point_in_polygon(float x, float y, const vorn_engine::LuaVector* vertices, int count) {
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        // The first edge runs from the last vertex to the first and closes the outline.
        const vorn_engine::LuaVector& v = vertices[i == 0 ? count - 1 : i - 1];
        const vorn_engine::LuaVector& w = vertices[i];
        if (segments_intersect(x, y, v.x, v.y, w.x, w.y) == edge_crossing) inside = !inside;
    }
    return inside;
}

void random_point_in_circle(vorn_engine::LuaVector& out, int cx, int cy, int radius) {
    const float distance = static_cast<float>(random_range(0, radius));
    const float angle = vorn_engine::DegToRad(static_cast<float>(random_range(0, 360)));
    out.x = distance * std::cos(angle) + static_cast<float>(cx);
    out.y = distance * std::sin(angle) + static_cast<float>(cy);
}

bool points_within_radius(int x1, int y1, int x2, int y2, int radius) {
    const long long dx = axis_gap(x1, x2), dy = axis_gap(y1, y2);
    if (dx >= coordinate_limit || dy >= coordinate_limit || radius < 0 || radius >= coordinate_limit)
        return false;
    // Squares are compared, so no root is needed; radius 0 matches nothing, not even the same
    // point.
    return dx * dx + dy * dy < static_cast<long long>(radius) * radius;
}

int int_distance(int x1, int y1, int x2, int y2) {
    // With the cap the sum of squares is at most 7,992,002, so the result fits an int.
    const long long dx = std::min(axis_gap(x1, x2), coordinate_limit - 1);
    const long long dy = std::min(axis_gap(y1, y2), coordinate_limit - 1);
    const long long square = dx * dx + dy * dy;
    // The whole square root: the estimate from sqrt is corrected by at most one either way.
    long long root = static_cast<long long>(std::sqrt(static_cast<double>(square)));
    while (root * root > square) --root;
    while ((root + 1) * (root + 1) <= square) ++root;
    return static_cast<int>(root);
}

int point_distance(float x1, float y1, float x2, float y2) {
    return int_distance(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                        static_cast<int>(y2));
}
