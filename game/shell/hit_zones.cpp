/*
 * Tests points against named zones kept as Lua tables. intersect_test looks up the group and zone,
 * has zone_fault check the whole layout, works out the shift and then lets hits_zone try
 * rectangles, circles and polygons until one matches. The tables are read afresh at each test, so
 * the check runs each time too. intersects_load must run first to fill the state; it also forgets
 * which zones were logged as refused.
 */
#include "hit_zones.h"

#include "geometry_2d.h"
#include "shared_config.h"

#include "vorn_input.h"
#include "vorn_log.h"

#include <boost/format.hpp>

#include <array>
#include <optional>
#include <set>
#include <utility>

using vorn_engine::StackValue;

vorn_engine::LuaState intersect_zones;

namespace {

// Zones already reported as refused, so that a zone tested every frame logs once.
std::set<std::pair<std::string, std::string>> refused_zones;

// Why the shape list under key cannot hold count entries, or nothing when it can. Each entry
// must be a table: reading one by index is all that the test does with it.
std::optional<std::string> shape_list_fault(const StackValue& zone, const char* count_key,
                                            const char* list_key, int count) {
    // A zero or negative count means that the zone has no such shapes, so the list itself may be
    // missing.
    if (count <= 0) return std::nullopt;
    const StackValue list = zone.GetField(list_key);
    if (!list.IsTable() || list.Length() < count)
        return (boost::format("%1% %2% is larger than %3% (%4% entries)") % count_key % count %
                list_key % (list.IsTable() ? list.Length() : 0))
            .str();
    for (int i = 1; i <= count; ++i)
        if (!list.GetAt(i).IsTable())
            return (boost::format("%1%[%2%] is not a table") % list_key % i).str();
    return std::nullopt;
}

// A polygon is a flat list: the vertex count, then x and y of each vertex. A triangle therefore
// needs 2 * 3 + 1 = 7 entries. The caller has already made sure that the entry is a table.
std::optional<std::string> polygon_fault(const StackValue& polygons, int index) {
    const StackValue polygon = polygons.GetAt(index);
    // A zero or negative count can pass the checks; the polygon then hits nothing, as the loops
    // over its vertices do not run.
    const int vertices = polygon.GetAt(1).ToInt();
    if (vertices > zone_polygon_max_vertices)
        return (boost::format("polygon[%1%] has %2% vertices, more than %3%") % index % vertices %
                zone_polygon_max_vertices)
            .str();
    // Lengths compared as 64-bit: the count may be anything up to INT_MAX.
    if (2LL * vertices + 1 > polygon.Length())
        return (boost::format("polygon[%1%] has %2% vertices but %3% coordinates") % index %
                vertices % (polygon.Length() - 1))
            .str();
    return std::nullopt;
}

std::optional<std::string> zone_fault(const StackValue& zone) {
    const int np = zone.GetField("np").ToInt();
    if (auto fault = shape_list_fault(zone, "nr", "rect", zone.GetField("nr").ToInt())) return fault;
    if (auto fault = shape_list_fault(zone, "nc", "circ", zone.GetField("nc").ToInt())) return fault;
    // Must come before the polygons are opened below, since it proves that entries 1 to np exist
    // and are tables.
    if (auto fault = shape_list_fault(zone, "np", "polygon", np)) return fault;
    if (np > 0) {
        const StackValue polygons = zone.GetField("polygon");
        for (int i = 1; i <= np; ++i)
            if (auto fault = polygon_fault(polygons, i)) return fault;
    }
    return std::nullopt;
}

void refuse_zone(const std::string& group, const std::string& zone, const std::string& fault) {
    // emplace reports false for a pair already in the set, which keeps a zone tested every frame
    // from filling the log.
    if (!refused_zones.emplace(group, zone).second) return;
    VORN_LOGF(vorn_engine::LOG_ERROR,
              boost::format("hit zone [%1%] of group [%2%] refused: %3%") % zone % group % fault);
}

// True when the test holds for one of the first `count` entries of the zone's list.
template <typename ShapeTest>
bool any_shape(const StackValue& zone, const char* count_key, const char* list_key, ShapeTest test) {
    // Relies on zone_fault having matched this count to the list; nothing here checks the entries
    // again.
    const int count = zone.GetField(count_key).ToInt();
    if (count <= 0) return false;
    const StackValue list = zone.GetField(list_key);
    for (int i = 1; i <= count; ++i)
        if (test(list.GetAt(i))) return true;
    return false;
}

// Moves the shapes by (dx, dy) rather than the point. Sizes and radii are not shifted.
bool hits_zone(const StackValue& zone, int x, int y, int dx, int dy) {
    const auto in_rect = [&](const StackValue& r) {
        return point_in_rect(x, y, r.GetAt(1).ToInt() + dx, r.GetAt(2).ToInt() + dy, r.GetAt(3).ToInt(),
                             r.GetAt(4).ToInt());
    };
    // Follows the limits of points_within_radius: the rim itself is outside, and a radius of 2000
    // or more matches nothing.
    const auto in_circle = [&](const StackValue& c) {
        return points_within_radius(x, y, c.GetAt(1).ToInt() + dx, c.GetAt(2).ToInt() + dy, c.GetAt(3).ToInt());
    };
    // Checked against zone_polygon_max_vertices before any test reads a polygon.
    std::array<vorn_engine::LuaVector, zone_polygon_max_vertices> vertices;
    // Vertex k, counted from 0, has its x at entry 2k + 2 and its y at 2k + 3, so the third vertex
    // is read from entries 6 and 7. The buffer is shared by all polygons of the zone, but just the
    // n vertices written for this one are passed on.
    const auto in_polygon = [&](const StackValue& p) {
        const int n = p.GetAt(1).ToInt();
        for (int k = 0; k < n; ++k)
            vertices[k] = {static_cast<float>(p.GetAt(2 * k + 2).ToInt() + dx),
                           static_cast<float>(p.GetAt(2 * k + 3).ToInt() + dy)};
        return point_in_polygon(static_cast<float>(x), static_cast<float>(y), vertices.data(), n);
    };
    return any_shape(zone, "nr", "rect", in_rect) || any_shape(zone, "nc", "circ", in_circle) ||
           any_shape(zone, "np", "polygon", in_polygon);
}

}  // namespace

void intersects_load() {
    // Cleared so that a zone still at fault after a reload is logged again.
    refused_zones.clear();
    run_shared_config_script(intersect_zones, "intersects.lua");
}

bool intersect_test(const std::string& group, const std::string& zone, int x, int y, int ox, int oy) {
    const StackValue group_table = intersect_zones.GetGlobal(group);
    if (!group_table.IsTable()) return false;
    const StackValue zone_table = group_table.GetField(zone);
    if (!zone_table.IsTable()) return false;
    // One bad shape refuses the whole zone, even if the point would hit another of its shapes.
    if (const auto fault = zone_fault(zone_table)) {
        refuse_zone(group, zone, *fault);
        return false;
    }
    int dx = 0, dy = 0;
    // Either coordinate equal to zone_no_origin switches off the shift on both axes. Otherwise,
    // with sx 100 and ox 130, a rectangle drawn at left 110 is tested at left 140.
    if (ox != zone_no_origin && oy != zone_no_origin) {
        dx = ox - zone_table.GetField("sx").ToInt();
        dy = oy - zone_table.GetField("sy").ToInt();
    }
    return hits_zone(zone_table, x, y, dx, dy);
}

bool cursor_in_zone(const std::string& group, const std::string& zone, int ox, int oy) {
    float x = 0, y = 0;
    vorn_engine::GetMousePos(&x, &y);
    return intersect_test(group, zone, static_cast<int>(x), static_cast<int>(y), ox, oy);
}
