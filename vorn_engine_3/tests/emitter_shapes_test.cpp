// The emitter shapes: where each puts its particles, the order of its random draws, the Lua
// text and parameters it gives editing tools, and the entries that cannot be read.
#include "particle_fixture.h"

#include "vorn_emitter_shapes.h"
#include "vorn_ps_manager.h"
#include "vorn_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using vorn_engine::EmitterPtr;
using vorn_engine::GetParticleTemplate;
using vorn_engine::ParticleVector;
using vorn_engine::RandomFloat;

// Each shape with an emitter that places 400 still particles in one step.
const char* const kShapes = R"(
    local function shape(fields)
        local t = point({ emission_rate = 400, time_to_live_min = 1, time_to_live_max = 3, velocity_min = 5,
                          velocity_max = 9, direction = 1, spread = 2 })
        for k, v in pairs(fields) do t[k] = v end
        return { emitters = { t } }
    end
    PS.point = shape({ position = { 7, 8 } })
    PS.line = shape({ type = "line", p1 = { 0, 0 }, p2 = { 100, 50 } })
    PS.rect = shape({ type = "rect", position = { 50, 50 }, width = 10, height = 5 })
    PS.rect_border = shape({ type = "rect_border", position = { 0, 0 }, width = 100, height = 10 })
    PS.ellipse = shape({ type = "ellipse", position = { 10, 10 }, width = 40, height = 20 })
    PS.ellipse_border = shape({ type = "ellipse_border", position = { 10, 10 }, width = 40, height = 20 })
    PS.triangle = shape({ type = "triangle", p1 = { 0, 0 }, p2 = { 100, 0 }, p3 = { 0, 50 } })
    PS.poly = shape({ type = "poly", vertices = { { 0, 0 }, { 100, 0 }, { 100, 20 }, { 20, 20 }, { 20, 100 }, { 0, 100 } } })
    PS.poly_border = shape({ type = "poly_border", vertices = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } } })
    PS.poly_none = shape({ type = "poly" })
    PS.poly_two = shape({ type = "poly", vertices = { { 0, 0 }, { 30, 10 } } })
    PS.poly_flat = shape({ type = "poly", vertices = { { 0, 0 }, { 10, 10 }, { 20, 20 } } })
    PS.poly_border_none = shape({ type = "poly_border" })
)";

// The generator is seeded after the templates are loaded, so the draws of each test begin at the
// same point whatever loading does. The statistical limits below are therefore met or missed the
// same way on each run.
class EmitterShapesTest : public vorn_test::ParticleFixture {
protected:
    void SetUp() override {
        ParticleFixture::SetUp();
        StartWith(kShapes);
        vorn_engine::SeedRandom(12345);
    }

    // The positions of one step's 400 particles.
    static std::vector<ParticleVector> Placed(const std::string& name) {
        // 400 particles a second for one second gives the 400. The step is exactly 1 s long, so
        // the distance moved equals the velocity and can be subtracted without a factor.
        const vorn_engine::ParticleSystemPtr system = Fired(name);
        system->Update(1.0f);
        std::vector<ParticleVector> placed;
        // The step moved them by their velocity; take that back.
        for (int i = 0; i < system->LiveCount(); ++i) {
            const vorn_engine::Particle& p = *system->LiveParticles()[i];
            placed.push_back(ParticleVector{p.position.x - p.velocity.x, p.position.y - p.velocity.y});
        }
        // Guards the callers' loops, which would pass without checking anything if no particle
        // were placed.
        EXPECT_EQ(placed.size(), 400u) << name;
        return placed;
    }

    // Gives the template's own emitter, not a copy, so a test that sets parameters has to clone it
    // first.
    static EmitterPtr EmitterOf(const std::string& name) { return GetParticleTemplate(name)->GetEmitter(0); }
};

const float kEps = 1e-3f;

TEST_F(EmitterShapesTest, EveryShapePlacesItsParticlesInsideItsBoundsAndSpreadsThem) {
    for (const ParticleVector& p : Placed("point")) {
        EXPECT_NEAR(p.x, 7, kEps);
        EXPECT_NEAR(p.y, 8, kEps);
    }
    // Start at the wrong ends, so that the first particles pull them apart. The limits then ask
    // for particles within 2% of both ends of the line.
    float lowest = 1, highest = 0;
    for (const ParticleVector& p : Placed("line")) {
        EXPECT_NEAR(p.y, p.x / 2, kEps);
        lowest = std::min(lowest, p.x / 100);
        highest = std::max(highest, p.x / 100);
    }
    EXPECT_LT(lowest, 0.02f);
    EXPECT_GT(highest, 0.98f);

    int corners = 0;
    for (const ParticleVector& p : Placed("rect")) {
        // Width and height reach out from the centre to each side: 50 +- 10 across and 50 +- 5
        // down.
        EXPECT_GE(p.x, 40 - kEps);
        EXPECT_LE(p.x, 60 + kEps);
        EXPECT_GE(p.y, 45 - kEps);
        EXPECT_LE(p.y, 55 + kEps);
        // Counts the four outer corners, which hold 0.2 * 0.2 = 4% of the area, about 16 of 400
        // particles. An ellipse inside the same box would put none there.
        corners += std::fabs(p.x - 50) > 8 && std::fabs(p.y - 50) > 4;
    }
    EXPECT_GT(corners, 2);

    int inner_ring = 0;
    for (const ParticleVector& p : Placed("ellipse")) {
        // The squared distance from the centre with both radii scaled to 1. Spread evenly over the
        // area, a fifth of the particles, about 80, lies above 0.8; bunching at the centre would
        // give fewer.
        const float r = std::pow((p.x - 10) / 40, 2.0f) + std::pow((p.y - 10) / 20, 2.0f);
        EXPECT_LE(r, 1 + kEps);
        inner_ring += r > 0.8f;
    }
    EXPECT_GT(inner_ring, 40);
    for (const ParticleVector& p : Placed("ellipse_border"))
        EXPECT_NEAR(std::pow((p.x - 10) / 40, 2.0f) + std::pow((p.y - 10) / 20, 2.0f), 1, kEps);

    int far_corner = 0;
    for (const ParticleVector& p : Placed("triangle")) {
        EXPECT_GE(p.x, -kEps);
        EXPECT_GE(p.y, -kEps);
        // The slanted side from (100, 0) to (0, 50) is where this sum is 1.
        EXPECT_LE(p.x / 100 + p.y / 50, 1 + kEps);
        // Two small triangles at the far vertices, each 0.3 * 0.3 = 9% of the area, so about 72
        // particles are to be expected together.
        far_corner += p.x > 70 || p.y > 35;
    }
    EXPECT_GT(far_corner, 10);

    // The L: both arms, never the notch between them.
    int horizontal = 0, vertical = 0;
    for (const ParticleVector& p : Placed("poly")) {
        EXPECT_FALSE(p.x > 20 && p.y > 20) << p.x << ", " << p.y;
        EXPECT_TRUE(p.x >= 0 && p.x <= 100 && p.y >= 0 && p.y <= 100);
        // Each arm beyond the shared 20 x 20 corner covers 1600 of the 3600 square units, so about
        // 178 particles are expected in each and 100 leaves room for chance.
        horizontal += p.x > 20;
        vertical += p.y > 20;
    }
    EXPECT_GT(horizontal, 100);
    EXPECT_GT(vertical, 100);

    std::vector<int> edges(4, 0);
    for (const ParticleVector& p : Placed("poly_border")) {
        const bool on_x = std::fabs(p.x) < kEps || std::fabs(p.x - 10) < kEps;
        const bool on_y = std::fabs(p.y) < kEps || std::fabs(p.y - 10) < kEps;
        EXPECT_TRUE(on_x || on_y) << p.x << ", " << p.y;
        // Sorts a particle to the first edge that fits, so one at a corner is counted once.
        edges[std::fabs(p.y) < kEps ? 0 : std::fabs(p.x - 10) < kEps ? 1 : std::fabs(p.y - 10) < kEps ? 2 : 3]++;
    }
    // The four edges are equally long and share the 400 evenly. The standard deviation is about
    // 8.7, which puts 35 at four times that.
    for (int n : edges) EXPECT_NEAR(n, 100, 35);
}

TEST_F(EmitterShapesTest, EverySideOfARectBorderIsEquallyLikelyWhateverItsLength) {
    std::vector<int> sides(4, 0);
    // The generator is not seeded again between rounds, so the five batches differ and add up to
    // one larger sample.
    for (int round = 0; round < 5; ++round)
        for (const ParticleVector& p : Placed("rect_border")) {
            // The border lies at x = +-100 and y = +-10, so two sides are 200 long and two just
            // 20. A choice by length would give the short ones about 91 of the 2000 each.
            if (std::fabs(p.x + 100) < kEps)
                ++sides[0];
            else if (std::fabs(p.x - 100) < kEps)
                ++sides[1];
            else if (std::fabs(p.y + 10) < kEps)
                ++sides[2];
            else if (std::fabs(p.y - 10) < kEps)
                ++sides[3];
            else
                ADD_FAILURE() << p.x << ", " << p.y;
        }
    // 2000 particles: 500 a side, the short ones as often as the long ones.
    for (int n : sides) EXPECT_NEAR(n, 500, 75);
}

TEST_F(EmitterShapesTest, PolygonsWithoutAreaOrVerticesStayInTheirBoundingBox) {
    // No vertices: anywhere in the box from -100000 to 100000.
    float spread = 0;
    for (const ParticleVector& p : Placed("poly_none")) {
        EXPECT_LE(std::fabs(p.x), 100000 + kEps);
        EXPECT_LE(std::fabs(p.y), 100000 + kEps);
        spread = std::max(spread, std::fabs(p.x));
    }
    // Shows that the particles really spread over the huge box and do not collect near the origin.
    EXPECT_GT(spread, 50000);
    // The box of the two vertices, 30 wide and 10 high; the particles need not lie on the line
    // between them.
    for (const ParticleVector& p : Placed("poly_two")) {
        EXPECT_TRUE(p.x >= -kEps && p.x <= 30 + kEps && p.y >= -kEps && p.y <= 10 + kEps);
    }
    // Three vertices on one line enclose nothing: the draws give up and the step ends.
    for (const ParticleVector& p : Placed("poly_flat")) {
        EXPECT_TRUE(p.x >= -kEps && p.x <= 20 + kEps && p.y >= -kEps && p.y <= 20 + kEps);
    }
    // With no vertices there is no edge to place them on, and all of them land on the origin.
    for (const ParticleVector& p : Placed("poly_border_none")) {
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
    }
}

// Fixes the number and order of the draws, not just their results. One draw more or less in a
// shape would shift the life, speed and angle after it, and effects replayed from a stored seed
// would look different.
TEST_F(EmitterShapesTest, TheShapesDrawsComeFirstThenLifeSpeedAndAngle) {
    // The draws of one particle, made again from the same seed.
    struct Case {
        const char* name;
        std::function<ParticleVector()> shape_draws;
    };
    const Case cases[] = {
        {"point", [] { return ParticleVector{7, 8}; }},
        {"line",
         [] {
             const float t = RandomFloat(0, 1);
             // The draw is the weight of the first point, so 0 gives p2 at (100, 50) and 1 gives
             // p1 at the origin.
             return ParticleVector{(1 - t) * 100, (1 - t) * 50};
         }},
        {"rect",
         [] {
             // The y offset is drawn first and needs its own variable: inside the braces values
             // are evaluated from left to right, which would draw x first.
             const float y = 50 + RandomFloat(-5, 5);
             return ParticleVector{50 + RandomFloat(-10, 10), y};
         }},
        {"rect_border",
         [] {
             // Both coordinates are drawn although the chosen side uses one of them, so the number
             // of draws is the same for all four sides.
             const float r1 = RandomFloat(-100, 100), r2 = RandomFloat(-10, 10);
             const int side = vorn_engine::RandomInt(0, 3);
             const ParticleVector at[] = {{-100, r2}, {100, r2}, {r1, -10}, {r1, 10}};
             return at[side];
         }},
        {"ellipse",
         [] {
             float u, v;
             // Points of the square outside the unit circle are drawn again, so the number of
             // draws varies with the seed and the condition has to match the emitter's exactly.
             do {
                 u = RandomFloat(-1, 1);
                 v = RandomFloat(-1, 1);
             } while (u * u + v * v > 1);
             return ParticleVector{10 + u * 40, 10 + v * 20};
         }},
        {"ellipse_border",
         [] {
             // The angle is even, not the arc length, so one draw is enough.
             const float a = RandomFloat(0, 6.2831855f);
             return ParticleVector{10 + 40 * std::cos(a), 10 + 20 * std::sin(a)};
         }},
        {"triangle",
         [] {
             float a = RandomFloat(0, 1), b = RandomFloat(0, 1);
             // Folds the far half of the parallelogram back into the triangle instead of drawing
             // again: 0.7 and 0.6 become 0.3 and 0.4.
             if (a + b > 1) a = 1 - a, b = 1 - b;
             return ParticleVector{a * 100, b * 50};
         }},
        // Two vertices: no inside to test, one draw across the box and one down it.
        {"poly_two",
         [] {
             // Here x comes before y, the other way round from "rect".
             const float x = RandomFloat(0, 30);
             return ParticleVector{x, RandomFloat(0, 10)};
         }},
        {"poly_border",
         [] {
             // Walks a distance along the perimeter of 40. The limit on the edge keeps a draw at
             // the very end on the last edge instead of stepping past it.
             float d = RandomFloat(0, 40);
             int edge = 0;
             while (edge < 3 && d > 10) d -= 10, ++edge;
             const ParticleVector v[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
             const float t = d / 10;
             const ParticleVector& a = v[edge];
             // The remainder closes the outline, joining the last vertex to the first.
             const ParticleVector& b = v[(edge + 1) % 4];
             // The distance left over weighs the edge's first vertex, so each edge is run through
             // backwards: d = 2 gives 0.2 * (0, 0) + 0.8 * (10, 0) = (8, 0).
             return ParticleVector{t * a.x + (1 - t) * b.x, t * a.y + (1 - t) * b.y};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed : {3u, 77u, 9001u}) {
            vorn_engine::SeedRandom(seed);
            vorn_engine::Particle particle;
            // The array of pointers is a temporary that lives until the call returns, which is
            // long enough for one Emit.
            EmitterOf(c.name)->Emit(std::vector<vorn_engine::Particle*>{&particle}.data(), 1);
            // Back to the same seed, so the expected values come from the very draws that the
            // emitter used.
            vorn_engine::SeedRandom(seed);
            const ParticleVector at = c.shape_draws();
            // Separate declarations in this order, as the generator gives life first, then speed,
            // then angle. The spread of 2 is the whole width, so the angle is the direction 1 plus
            // or minus half of it.
            const float life = RandomFloat(1, 3), speed = RandomFloat(5, 9), angle = 1 + RandomFloat(-1, 1);
            EXPECT_NEAR(particle.position.x, at.x, 1e-4f);
            EXPECT_NEAR(particle.position.y, at.y, 1e-4f);
            EXPECT_FLOAT_EQ(particle.time_to_live, life);
            EXPECT_FLOAT_EQ(particle.velocity.x, speed * std::cos(angle));
            EXPECT_FLOAT_EQ(particle.velocity.y, speed * std::sin(angle));
        }
    }
}

TEST_F(EmitterShapesTest, APolyBorderSquareOfSideTenHasPerimeterFortyAndFifteenIsTheSecondEdgesMiddle) {
    // Seeds that draw d close to 15 of the 40: the particle is near (10, 5).
    int checked = 0;
    // The multiplication wraps around at 32 bits and scatters the seeds, so that neighbouring
    // rounds do not start from neighbouring numbers.
    for (uint32_t i = 1; i < 20000 && checked < 3; ++i) {
        const uint32_t seed = i * 2654435761u;
        vorn_engine::SeedRandom(seed);
        const float d = RandomFloat(0, 40);
        // The window is 0.1 wide out of 40, about one seed in 400, so three hits are expected long
        // before the loop ends.
        if (std::fabs(d - 15) > 0.05f) continue;
        // Looking at d used up a draw; seeding again lets the emitter make the same one.
        vorn_engine::SeedRandom(seed);
        vorn_engine::Particle particle;
        EmitterOf("poly_border")->Emit(std::vector<vorn_engine::Particle*>{&particle}.data(), 1);
        // After the first edge's 10 there are 5 left on the edge from (10, 0) to (10, 10). An
        // error of up to 0.05 in d moves the particle along y alone, hence the wider limit there.
        EXPECT_NEAR(particle.position.x, 10, 1e-4f);
        EXPECT_NEAR(particle.position.y, 5, 0.06f);
        ++checked;
    }
    // Without this the test would pass if no seed had come close enough.
    EXPECT_EQ(checked, 3);
}

// The part shared by all shapes, between the position and the shape's own fields. Numbers have
// three decimals, except the repeat count and blend mode, which are whole.
const char* const kCommonText =
    "width = 2.000;height = 3.000;duration = -1.000;start_time = 0.500;idle_time = 0.250;repeat_count = 2;"
    "emission_rate = 4.000;time_to_live_min = 1.000;time_to_live_max = 1.500;velocity_min = 5.000;"
    "velocity_max = 6.000;direction = 0.100;spread = 0.200;blend_mode = 1;";

// Compares whole texts, so the order of fields, the spaces and the number of decimals all count.
// Reading the text back and writing it again then shows that no written field is lost on the way.
TEST_F(EmitterShapesTest, EveryShapeWritesItsExactLuaTextAndReadsItBack) {
    ASSERT_EQ(vorn_engine::DoLuaString(R"(
        local common = { position = { 1, -2 }, width = 2, height = 3, duration = -1, start_time = 0.5, idle_time = 0.25,
                         repeat_count = 2, emission_rate = 4, time_to_live_min = 1, time_to_live_max = 1.5,
                         velocity_min = 5, velocity_max = 6, direction = 0.1, spread = 0.2, blend_mode = 1 }
        local function text(fields)
            local t = {}
            for k, v in pairs(common) do t[k] = v end
            for k, v in pairs(fields) do t[k] = v end
            return { emitters = { t } }
        end
        PS.t_point = text({ type = "point" })
        PS.t_line = text({ type = "line", p1 = { 1, 2 }, p2 = { 3.25, -4 } })
        PS.t_rect = text({ type = "rect" })
        PS.t_rect_border = text({ type = "rect_border" })
        PS.t_ellipse = text({ type = "ellipse" })
        PS.t_ellipse_border = text({ type = "ellipse_border" })
        PS.t_triangle = text({ type = "triangle", p1 = { 1, 2 }, p2 = { 3, 4 }, p3 = { 5, 6.5 } })
        PS.t_poly = text({ type = "poly", vertices = { { 0, 0 }, { 10, 0.5 }, { 5, 8 } } })
        PS.t_poly_border = text({ type = "poly_border", vertices = { { 0, 0 }, { 10, 0 } } })
    )"), 0);
    // Setting fields of PS in Lua does not make templates by itself; the table has to be loaded
    // again before they can be looked up.
    vorn_engine::LoadPsTable();
    struct Case {
        const char* type;
        std::string shape_text;
    };
    // Vertices are written with six decimals, a leading space and a comma after the last one,
    // unlike the points p1 to p3 with three decimals.
    const Case cases[] = {
        {"point", ""},
        {"line", "p1 = { 1.000, 2.000 };p2 = { 3.250, -4.000 };"},
        {"rect", ""},
        {"rect_border", ""},
        {"ellipse", ""},
        {"ellipse_border", ""},
        {"triangle", "p1 = { 1.000, 2.000 };p2 = { 3.000, 4.000 };p3 = { 5.000, 6.500 };"},
        {"poly", " vertices = { { 0.000000, 0.000000 }, { 10.000000, 0.500000 }, { 5.000000, 8.000000 }, };"},
        {"poly_border", " vertices = { { 0.000000, 0.000000 }, { 10.000000, 0.000000 }, };"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const EmitterPtr emitter = EmitterOf(std::string("t_") + c.type);
        ASSERT_STREQ(emitter->TypeName(), c.type);
        const std::string text = emitter->ToLua();
        EXPECT_EQ(text, std::string("{ type = \"") + c.type + "\";position = { 1.000, -2.000 };" + kCommonText +
                            c.shape_text + "}");
        // The text is a table the loader reads into the same emitter.
        ASSERT_EQ(vorn_engine::DoLuaString("PS.back_" + std::string(c.type) + " = { emitters = { " + text + " } }"), 0);
        // The new entry was added after the last load, so the table is read once more.
        vorn_engine::LoadPsTable();
        EXPECT_EQ(EmitterOf(std::string("back_") + c.type)->ToLua(), text);
        // A clone writes the same and shares the sprite.
        const EmitterPtr clone = emitter->Clone();
        // Compares the pointers: the clone has to be an object of its own, with equal text.
        EXPECT_NE(clone, emitter);
        EXPECT_STREQ(clone->TypeName(), c.type);
        EXPECT_EQ(clone->ToLua(), text);
        EXPECT_EQ(clone->GetSprite(), emitter->GetSprite());
    }
}

// Goes through all nine shapes, so that those without parameters are shown to ignore attempts to
// set one.
TEST_F(EmitterShapesTest, OnlyLinesAndTrianglesHaveParametersAndTheyRoundTrip) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"line", {"x1", "y1", "x2", "y2"}},
        {"triangle", {"x1", "y1", "x2", "y2", "x3", "y3"}},
        {"point", {}},
        {"rect", {}},
        {"rect_border", {}},
        {"ellipse", {}},
        {"ellipse_border", {}},
        {"poly", {}},
        {"poly_border", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A clone, because the emitter belongs to a template that other lookups share.
        const EmitterPtr emitter = EmitterOf(c.name)->Clone();
        EXPECT_EQ(emitter->ParamNames(), c.names);
        const std::string before = emitter->ToLua();
        for (size_t i = 0; i < c.names.size(); ++i) {
            // Gives each name a different value, "1.5" and then "2.5" and so on, so that two
            // swapped coordinates would show.
            const std::string value = std::to_string(i + 1) + ".5";
            emitter->SetParam(c.names[i], value);
            EXPECT_EQ(emitter->GetParam(c.names[i]), value);
            // A text must be a number as a whole to be taken. "3 apples" is refused and not read
            // as 3, and an empty text does not reset the value to 0.
            emitter->SetParam(c.names[i], "wide");
            emitter->SetParam(c.names[i], "");
            emitter->SetParam(c.names[i], "3 apples");
            EXPECT_EQ(emitter->GetParam(c.names[i]), value);
        }
        // Width is a field of the emitter but not one of its parameters, so it can be neither set
        // nor read this way.
        emitter->SetParam("width", "99");
        EXPECT_EQ(emitter->GetParam("width"), "");
        if (c.names.empty()) EXPECT_EQ(emitter->ToLua(), before);
    }
    const EmitterPtr line = EmitterOf("line")->Clone();
    line->SetParam("x2", "-7.25");
    // Setting x2 changes half of the point; its y is still the 50 from the template.
    EXPECT_NE(line->ToLua().find("p2 = { -7.250, 50.000 };"), std::string::npos) << line->ToLua();
    // The template's own emitter is untouched by its clone's changes.
    EXPECT_EQ(EmitterOf("line")->GetParam("x2"), "100");
}

TEST_F(EmitterShapesTest, ShapeFieldsThatAreNotTablesAreLoggedAndTheirEntriesSkipped) {
    // The first five entries each have one unreadable shape field: a number for a point, a missing
    // p3, a text among the vertices, numbers for vertices and a text for the position. The sixth
    // is whole and shows that loading goes on after the failures.
    ASSERT_EQ(vorn_engine::DoLuaString(R"(
        PS.broken = { emitters = {
            point({ type = "line", p1 = 5, p2 = { 1, 1 } }),
            point({ type = "triangle", p1 = { 0, 0 }, p2 = { 1, 0 } }),
            point({ type = "poly", vertices = { { 0, 0 }, "x", { 1, 1 } } }),
            point({ type = "poly_border", vertices = { 1, 2 } }),
            point({ type = "rect", position = "middle" }),
            point({ type = "ellipse", width = 3, height = 3 }),
        } }
    )"), 0);
    vorn_engine::LoadPsTable();
    // Entries are numbered from 1 as in Lua, and each bad one is logged exactly once.
    for (int entry = 1; entry <= 5; ++entry)
        EXPECT_EQ(LogCount("| Error     | particle system template [broken]: emitter " + std::to_string(entry) +
                           " is not readable, skipped. | at "),
                  1)
            << entry;
    // The skipped entries leave no gaps, so the sixth entry becomes emitter 0. The count has to
    // hold before that emitter is read.
    ASSERT_EQ(GetParticleTemplate("broken")->EmitterCount(), 1);
    EXPECT_STREQ(GetParticleTemplate("broken")->GetEmitter(0)->TypeName(), "ellipse");
}

}  // namespace
