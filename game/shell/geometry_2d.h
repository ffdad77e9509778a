// Plane geometry of hit zones, the board and effects: rectangles, polygons, circles, distances.
#pragma once

#include "vorn_lua.h"

// Where a point lies against a directed segment p0 -> p1.
enum segment_side {
    side_left = 0,
    side_right = 1,
    side_beyond = 2,
    side_behind = 3,
    side_between = 4,
    side_at_start = 5,
    side_at_end = 6,
};

// How an edge counts for the crossing rule of a point.
enum edge_class {
    edge_touching = 0,
    edge_crossing = 1,
    edge_ignored = 2,
};

// Edges included.
bool point_in_rect(int x, int y, int left, int top, int width, int height);
segment_side segment_orientation(float p0x, float p0y, float p1x, float p1y, float px, float py);
// Classifies point (x, y) against the edge v -> w.
edge_class segments_intersect(float x, float y, float vx, float vy, float wx, float wy);
// Crossing rule; a point on the outline counts by the other edges alone.
bool point_in_polygon(float x, float y, const vorn_engine::LuaVector* vertices, int count);
// A whole radius in [0, radius) and a whole degree; not uniform over the disc.
void random_point_in_circle(vorn_engine::LuaVector& out, int cx, int cy, int radius);
// Strictly closer than radius; false when a difference or the radius is 2000 or more.
bool points_within_radius(int x1, int y1, int x2, int y2, int radius);
// Floor of the distance, each axis difference capped at 1999.
int int_distance(int x1, int y1, int x2, int y2);
// int_distance of the coordinates truncated toward zero.
int point_distance(float x1, float y1, float x2, float y2);
