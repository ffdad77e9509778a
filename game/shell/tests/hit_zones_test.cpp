/*
 * Tests hit zones that are defined in a Lua script and looked up by group and zone name. Each test
 * writes its own intersects.lua, loads it and then asks whether a point, or the mouse cursor, lies
 * in a zone. An optional origin moves the zone before the test. Broken data must never hit: a zone
 * whose counts do not fit its arrays is refused with one log line per load, while an absent zone
 * or group is just a miss.
 */
#include "hit_zones.h"

#include "shared_config_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int none = zone_no_origin;

class HitZonesTest : public shell_test::SharedConfigFixture {
protected:
    // Replaces the zone script and loads it. The load must come after the write, because later
    // queries use what intersects_load read, not the file itself.
    void LoadZones(const std::string& script) {
        StartWithConfig("");
        WriteConfig("intersects.lua", script);
        intersects_load();
    }
};

// x and y are the tested point, ox and oy the origin the zone is moved to.
struct zone_case {
    const char* zone;
    int x, y, ox, oy;
    bool hit;
};

TEST_F(HitZonesTest, PointsAgainstEveryShapeWithAndWithoutOrigin) {
    // nr, nc and np say how many entries of rect, circ and polygon to use. A rect is x, y, width,
    // height; a circle is its centre and radius; a polygon starts with its vertex count, followed
    // by x, y pairs. sx and sy give the zone's reference point.
    LoadZones(R"(
        shapes = {
            box = { nr = 1, rect = { { 100, 100, 50, 20 } } },
            moved_box = { nr = 1, sx = 100, sy = 100, rect = { { 100, 100, 50, 20 } } },
            ring = { nc = 1, circ = { { 0, 0, 10 } } },
            triangle = { np = 1, polygon = { { 3, 0, 0, 10, 0, 0, 10 } } },
            mixed = { nr = 1, nc = 1, np = 1, rect = { { 0, 0, 10, 10 } }, circ = { { 100, 100, 5 } },
                      polygon = { { 4, 200, 200, 210, 200, 210, 210, 200, 210 } } },
            first_rect_only = { nr = 1, rect = { { 0, 0, 10, 10 }, { 50, 50, 10, 10 } } },
            second_rect = { nr = 2, rect = { { 0, 0, 10, 10 }, { 50, 50, 10, 10 } } },
            counts_zero = { nr = 0, nc = 0, np = 0, rect = { { 0, 0, 100, 100 } } },
            no_counts = { rect = { { 0, 0, 100, 100 } }, circ = { { 0, 0, 50 } } },
            fractions = { nr = 1, rect = { { 10.9, 10.9, 5.9, 5.9 } } },
            text = "not a zone",
        }
        not_a_group = 5
    )");
    // The shift is the origin minus the reference point. For moved_box at origin (300, 400) it is
    // (200, 300), so the box covers x 300 to 350 and y 400 to 420, and its old place no longer
    // hits. The ring shows the strict radius: (6, 8) is exactly 10 away and misses, (6, 7) is
    // about 9.2 away and hits. In fractions, 10.9 and 5.9 become 10 and 5, so the box ends at 15.
    const zone_case cases[] = {
        // Edges count.
        {"box", 150, 120, none, none, true},
        {"box", 100, 100, none, none, true},
        {"box", 151, 120, none, none, false},
        {"box", 99, 100, none, none, false},
        // Moved so that its reference point lands on the origin.
        {"moved_box", 300, 400, 300, 400, true},
        {"moved_box", 350, 420, 300, 400, true},
        {"moved_box", 351, 420, 300, 400, false},
        {"moved_box", 150, 120, 300, 400, false},
        // -10000 in either coordinate means no origin.
        {"moved_box", 150, 120, none, 400, true},
        {"moved_box", 300, 400, none, 400, false},
        {"moved_box", 150, 120, 300, none, true},
        // A missing reference point reads as (0, 0): the origin is the shift itself.
        {"box", 200, 170, 50, 50, true},
        {"box", 150, 120, 50, 50, false},
        // Strictly closer than the radius.
        {"ring", 6, 8, none, none, false},
        {"ring", 6, 7, none, none, true},
        {"ring", 106, 107, 100, 100, true},
        {"triangle", 2, 2, none, none, true},
        {"triangle", 9, 9, none, none, false},
        {"triangle", 22, 22, 20, 20, true},
        {"triangle", 2, 2, 20, 20, false},
        {"mixed", 5, 5, none, none, true},
        {"mixed", 101, 101, none, none, true},
        {"mixed", 205, 205, none, none, true},
        {"mixed", 50, 50, none, none, false},
        // Only as many entries as the count are read.
        {"first_rect_only", 55, 55, none, none, false},
        {"second_rect", 55, 55, none, none, true},
        {"counts_zero", 5, 5, none, none, false},
        {"no_counts", 5, 5, none, none, false},
        // Coordinates are read as truncated integers.
        {"fractions", 10, 10, none, none, true},
        {"fractions", 15, 15, none, none, true},
        {"fractions", 16, 15, none, none, false},
        {"text", 0, 0, none, none, false},
        {"missing", 0, 0, none, none, false},
    };
    for (const zone_case& c : cases)
        EXPECT_EQ(intersect_test("shapes", c.zone, c.x, c.y, c.ox, c.oy), c.hit)
            << c.zone << " at " << c.x << "," << c.y << " origin " << c.ox << "," << c.oy;
    // An unknown group, or a group that is a number instead of a table, is a plain miss.
    EXPECT_FALSE(intersect_test("no_such_group", "box", 120, 110, none, none));
    EXPECT_FALSE(intersect_test("not_a_group", "box", 120, 110, none, none));
    // None of the misses above may be logged as a fault, including the zone that is a string and
    // the one that does not exist.
    EXPECT_EQ(LogCount("hit zone"), 0);
}

TEST_F(HitZonesTest, CursorIsTestedAtItsTruncatedPosition) {
    LoadZones("cursor_zones = { box = { nr = 1, sx = 100, sy = 100, rect = { { 100, 100, 50, 20 } } } }");
    struct cursor_case {
        float x, y;
        int ox, oy;
        bool hit;
    };
    // The box ends at (150, 120), so 150.9 and 120.9 still hit once cut, while 151.0 is out. At
    // the left edge 99.9 becomes 99 and misses, though rounding would have made it a hit.
    const cursor_case cases[] = {
        {150.9f, 120.9f, none, none, true},
        {151.0f, 120.0f, none, none, false},
        {99.9f, 100.0f, none, none, false},
        {350.5f, 420.5f, 300, 400, true},
        {150.0f, 120.0f, 300, 400, false},
    };
    for (const cursor_case& c : cases) {
        MoveMouse(c.x, c.y);
        std::vector<bool> hits;
        RunFrames(1, 0.016f, [&] { hits.push_back(cursor_in_zone("cursor_zones", "box", c.ox, c.oy)); });
        // Comparing the whole vector also proves that the callback ran exactly once; a frame that
        // never ran would leave it empty.
        EXPECT_EQ(hits, std::vector<bool>{c.hit}) << c.x << "," << c.y;
    }
}

// The script builds two polygons around (500, 500) with a radius of about 100, one with 101
// vertices and one with 100, to stand on either side of the vertex limit.
TEST_F(HitZonesTest, ZonesWhoseCountsDoNotFitTheirArraysAreRefusedAndLoggedOnce) {
    // Each zone's first shape holds the point, so only the refusal keeps the test false.
    LoadZones(R"(
        local many = { 101 }
        for i = 0, 100 do
            local a = 2 * math.pi * i / 101
            many[#many + 1] = 500 + math.floor(100 * math.cos(a))
            many[#many + 1] = 500 + math.floor(100 * math.sin(a))
        end
        local hundred = { 100 }
        for i = 0, 99 do
            local a = 2 * math.pi * i / 100
            hundred[#hundred + 1] = 500 + math.floor(100 * math.cos(a))
            hundred[#hundred + 1] = 500 + math.floor(100 * math.sin(a))
        end
        bad = {
            rects_short = { nr = 2, rect = { { 400, 400, 200, 200 } } },
            rects_missing = { nr = 1 },
            rect_not_table = { nr = 1, rect = { 5 } },
            rects_text = { nr = 1, rect = "abcd" },
            huge_count = { nr = 2000000000, rect = { { 400, 400, 200, 200 } } },
            circles_short = { nc = 3, circ = { { 500, 500, 50 } } },
            polygons_short = { np = 2, polygon = { { 3, 400, 400, 600, 400, 400, 600 } } },
            polygon_past_array = { np = 1, polygon = { { 4, 400, 400, 600, 400, 400, 600 } } },
            polygon_too_many = { np = 1, polygon = { many } },
            late_fault = { nr = 1, rect = { { 400, 400, 200, 200 } }, np = 1, polygon = { { 200, 0, 0 } } },
        }
        good = { hundred = { np = 1, polygon = { hundred } } }
    )");
    struct refused_case {
        const char* zone;
        const char* fault;
    };
    // The fault text names the first count that does not fit. In polygon_past_array, 4 vertices
    // need 8 numbers but 6 follow the count. In late_fault the rectangle alone would hit, yet the
    // bad polygon refuses the whole zone; its 200 vertices are reported against the limit of 100
    // although it holds just two coordinates.
    const refused_case cases[] = {
        {"rects_short", "nr 2 is larger than rect (1 entries)"},
        {"rects_missing", "nr 1 is larger than rect (0 entries)"},
        {"rect_not_table", "rect[1] is not a table"},
        {"rects_text", "nr 1 is larger than rect (0 entries)"},
        {"huge_count", "nr 2000000000 is larger than rect (1 entries)"},
        {"circles_short", "nc 3 is larger than circ (1 entries)"},
        {"polygons_short", "np 2 is larger than polygon (1 entries)"},
        {"polygon_past_array", "polygon[1] has 4 vertices but 6 coordinates"},
        {"polygon_too_many", "polygon[1] has 101 vertices, more than 100"},
        {"late_fault", "polygon[1] has 200 vertices, more than 100"},
    };
    // Each zone is asked twice and must miss both times, but the log line may appear once. Zones
    // can be queried every frame, and a line per query would flood the log.
    for (const refused_case& c : cases) {
        const std::string line = "hit zone [" + std::string(c.zone) + "] of group [bad] refused: " + c.fault;
        EXPECT_FALSE(intersect_test("bad", c.zone, 500, 500, none, none)) << c.zone;
        EXPECT_FALSE(intersect_test("bad", c.zone, 500, 500, none, none)) << c.zone;
        EXPECT_EQ(LogCount(line), 1) << line;
    }
    // Exactly 100 vertices are accepted, so the limit itself is still valid.
    EXPECT_TRUE(intersect_test("good", "hundred", 500, 500, none, none));
    EXPECT_EQ(LogCount("[hundred]"), 0);

    // A new load may bring new data: a zone still bad is reported again.
    intersects_load();
    EXPECT_FALSE(intersect_test("bad", "rects_short", 500, 500, none, none));
    // The count covers the whole test: one line from the first load and one from the second.
    EXPECT_EQ(LogCount("hit zone [rects_short] of group [bad] refused"), 2);
}

// The bad second line is a syntax error, so Lua rejects the whole chunk before running it. The
// well-formed zone on the first line is therefore never defined, and a point inside its box
// misses.
TEST_F(HitZonesTest, AScriptThatFailsIsLoggedAndItsZonesNeverHit) {
    LoadZones("broken_zones = { box = { nr = 1, rect = { { 0, 0, 10, 10 } } } }\nthis is not lua");
    EXPECT_EQ(LogCount("can't do lua file [config_gamedata\\intersects.lua]. error:"), 1);
    EXPECT_FALSE(intersect_test("broken_zones", "box", 5, 5, none, none));

    // A script that is gone is reported with the same message as one that does not compile, which
    // brings the count to 2.
    std::filesystem::remove(root_ / "program" / "config_gamedata" / "intersects.lua");
    intersects_load();
    EXPECT_EQ(LogCount("can't do lua file [config_gamedata\\intersects.lua]. error:"), 2);
}

}  // namespace
