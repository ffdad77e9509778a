// Named click and hover areas from intersects.lua: each zone of a group is a set of
// rectangles, circles and polygons, tested where it was drawn or moved onto an origin.
#pragma once

#include "vorn_lua.h"

#include <string>

// In either origin coordinate: test the zone where it was drawn.
constexpr int zone_no_origin = -10000;
// Vertices a polygon may have.
constexpr int zone_polygon_max_vertices = 100;

// The state that holds the groups of intersects.lua; read at every test.
extern vorn_engine::LuaState intersect_zones;

// Runs intersects.lua from the shared configuration folder into intersect_zones.
void intersects_load();
// The point against the zone; with an origin every shape is shifted by (ox - sx, oy - sy).
// A missing group or zone is false; a zone whose counts do not fit its arrays is refused
// (false), logged once per zone until the next load.
bool intersect_test(const std::string& group, const std::string& zone, int x, int y, int ox, int oy);
// intersect_test at the mouse cursor, each coordinate truncated.
bool cursor_in_zone(const std::string& group, const std::string& zone, int ox, int oy);
