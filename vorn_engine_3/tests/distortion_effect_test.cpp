// The grid distortions "wave", "rect", "twist" and "flag": their registry, keys, Lua texts,
// parameters, envelope, and the vertices and shades they give.

#include "resource_fixture.h"

#include "vorn_distortion_effects.h"
#include "vorn_lua.h"
#include "vorn_node_factory.h"
#include "vorn_timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using vorn_engine::DistortionEffectPtr;
using vorn_engine::ImageGridNode;

// Grids are 5 columns by 3 rows over 40 x 20 texels: cells 10 x 10, centre (20, 10).
constexpr int kColumns = 5, kRows = 3;
constexpr float kWidth = 40, kHeight = 20;

// Holds one grid at rest that tests distort directly, without a node from the Lua tables. Tests
// that apply several effects to it have to allow for what the previous one left in its vertices.
class DistortionEffectTest : public vorn_test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        WritePng("pic.png", 64, 32);
        Start(R"(
            TEXTURES = { pic = { file = "pic.png" } }
            IMAGES = { pic = { tex = "pic", x = 0, y = 0, w = 40, h = 20 } }
            NODES = { swirl = { type = 5, image = "pic", rows = 3, columns = 5,
                                algorithm = { name = "twist", amplitude = 2, frequency = 3, twist = 0.01 } } }
        )");
        // Five columns span four cells and three rows span two, which gives the 10 x 10 cells: 40
        // / 4 and 20 / 2.
        grid_.SetGrid(kRows, kColumns);
        grid_.SetSourceRect(0, 0, kWidth, kHeight);
    }

    // The effect a Lua table constructor names, through the grid nodes' lookup.
    DistortionEffectPtr Effect(const std::string& table) {
        // The table passes through the Lua global ALGO, which the next call overwrites; the effect
        // is made from it at once.
        EXPECT_EQ(vorn_engine::DoLuaString("ALGO = " + table), 0);
        return vorn_engine::GetDistortionEffectByName(vorn_engine::LuaState::Instance().GetGlobal("ALGO"));
    }

    // Vertices lie row by row, so column 4 of row 2 is index 2 * 5 + 4 = 14.
    const platform::Vertex& At(const ImageGridNode& grid, int column, int row) {
        return grid.GetVertices()[static_cast<size_t>(row * grid.Columns() + column)];
    }

    // Every vertex against the expected place and colour for its rest offset from the centre.
    struct Expected {
        float x, y;
        uint32_t col;
    };
    // Loops over the constants and not the grid's own size, so it fits 5 x 3 grids alone. The
    // callback receives column, row and the rest offset from the centre.
    void ExpectVertices(const ImageGridNode& grid, const std::function<Expected(int, int, float, float)>& expected) {
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
                // Column 0, row 0 gives (-20, -10) and column 4, row 2 gives (20, 10).
                const float dx = static_cast<float>(column) * 10 - 20, dy = static_cast<float>(row) * 10 - 10;
                const Expected e = expected(column, row, dx, dy);
                EXPECT_NEAR(At(grid, column, row).x, e.x, 1e-3);
                EXPECT_NEAR(At(grid, column, row).y, e.y, 1e-3);
                EXPECT_EQ(At(grid, column, row).col, e.col);
            }
        }
    }

    // Goes through the engine's own colour packing, because the vertex colours are compared
    // exactly and a different rounding would fail.
    static uint32_t Grey(float shade) { return vorn_engine::ColorToArgb(vorn_engine::ColorRGBA{shade, shade, shade, 1}); }

    ImageGridNode grid_;
};

// Two sets of defaults are told apart here. A key left out of a Lua table is written back as 0, or
// -1 for the fades, while an effect straight from its creator keeps that creator's values: "rect"
// has amplitude 0 in the first list and 0.4 in the second.
TEST_F(DistortionEffectTest, MadeByNameWithLoadedKeysReplacingTheDefaults) {
    struct Case {
        const char* table;
        const char* lua;
    };
    // The expected text fixes the order of the keys as well as their values. A border is a whole
    // number, so 1.8 comes back as 1.
    const Case cases[] = {
        {"{ name = 'wave', amplitude = 4, frequency = 2, velocity = 50, darkness = 0.5, border = 2, fade_in_time = 2 }",
         "{ name = \"wave\", amplitude = 4, frequency = 2, velocity = 50, darkness = 0.5, border = 2, "
         "fade_in_time = 2, fade_out_start = -1, fade_out_time = -1 }"},
        {"{ name = 'rect' }",
         "{ name = \"rect\", amplitude = 0, frequency = 0, border = 0, fade_in_time = -1, fade_out_start = -1, "
         "fade_out_time = -1 }"},
        {"{ name = 'twist', amplitude = 1.5, twist = 0.01, fade_out_start = 5, fade_out_time = 1 }",
         "{ name = \"twist\", amplitude = 1.5, frequency = 0, twist = 0.01, border = 0, fade_in_time = -1, "
         "fade_out_start = 5, fade_out_time = 1 }"},
        // Fades only from Lua numbers.
        {"{ name = 'flag', velocity = 30, angle = 0.5, fade_in_time = '2', border = 1.8 }",
         "{ name = \"flag\", amplitude = 0, frequency = 0, velocity = 30, darkness = 0, border = 1, angle = 0.5, "
         "fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        DistortionEffectPtr effect = Effect(c.table);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->ToLua(), c.lua);
        EXPECT_FALSE(effect->IsFinished());
    }
    // The creators' own defaults.
    const std::pair<const char*, const char*> defaults[] = {
        {"wave", "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1, border = 1, "
                 "fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }"},
        {"rect", "{ name = \"rect\", amplitude = 0.4, frequency = 7, border = 0, fade_in_time = -1, "
                 "fade_out_start = -1, fade_out_time = -1 }"},
        {"twist", "{ name = \"twist\", amplitude = 2, frequency = 5, twist = 0.003, border = 0, fade_in_time = -1, "
                  "fade_out_start = -1, fade_out_time = -1 }"},
        {"flag", "{ name = \"flag\", amplitude = 10, frequency = 5, velocity = 200, darkness = 0.1, border = 0, "
                 "angle = 0, fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }"},
    };
    for (const auto& d : defaults) {
        // Calls the registered creator itself, so no Lua table is read and nothing replaces its
        // values.
        auto effect = vorn_engine::DistortionEffectRegistry().at(d.first)();
        EXPECT_EQ(effect->TypeName(), d.first);
        EXPECT_EQ(effect->ToLua(), d.second);
    }
    // Unknown or missing names give no effect, silently; a second creator for a name is refused.
    const std::string log = ReadUserFile("game.log");
    // "swirl" is the name of a node in the fixture, not of an effect, so it is unknown here.
    EXPECT_FALSE(Effect("{ name = 'swirl' }"));
    EXPECT_FALSE(Effect("{ amplitude = 3 }"));
    EXPECT_EQ(ReadUserFile("game.log"), log);
    // The refused creator would return null, so the lookup that follows also shows that the first
    // "wave" creator is still the one in use.
    EXPECT_FALSE(vorn_engine::RegisterDistortionEffect("wave", [] { return nullptr; }));
    EXPECT_TRUE(Effect("{ name = 'wave' }"));
}

// Parameters are texts for editing and differ from the Lua keys in places: darkness is "dark_coef"
// and twist is "twist_coef". Fades are seconds in Lua and milliseconds here, and the angle is
// radians in Lua and degrees here.
TEST_F(DistortionEffectTest, ParametersByNameWithFadesInMillisecondsAndTheAngleInDegrees) {
    struct Case {
        const char* name;
        std::vector<std::string> params;
    };
    const std::vector<std::string> fades{"fade_in_time", "fade_out_start", "fade_out_time"};
    // Takes its list by value and appends the three fades, since all four kinds end with them in
    // the same order.
    const auto with_fades = [&fades](std::vector<std::string> own) {
        own.insert(own.end(), fades.begin(), fades.end());
        return own;
    };
    const Case cases[] = {
        {"wave", with_fades({"amplitude", "frequency", "velocity", "dark_coef", "border"})},
        {"rect", with_fades({"amplitude", "frequency", "border"})},
        {"twist", with_fades({"amplitude", "frequency", "twist_coef", "border"})},
        {"flag", with_fades({"amplitude", "frequency", "velocity", "dark_coef", "border", "angle"})},
    };
    for (const Case& c : cases) {
        auto effect = std::dynamic_pointer_cast<vorn_engine::GridDistortion>(
            Effect(std::string("{ name = '") + c.name + "', fade_in_time = 2.5, border = 3 }"));
        ASSERT_TRUE(effect) << c.name;
        // Compares the order of the names too, so moving a parameter breaks this.
        EXPECT_EQ(effect->ParamNames(), c.params) << c.name;
        EXPECT_EQ(effect->GetParam("fade_in_time"), "2500") << c.name;
        EXPECT_EQ(effect->GetParam("border"), "3") << c.name;
        // An unknown name reads as an empty text.
        EXPECT_EQ(effect->GetParam("nope"), "") << c.name;
    }
    auto flag = std::dynamic_pointer_cast<vorn_engine::GridDistortion>(
        Effect("{ name = 'flag', angle = math.pi / 2, darkness = 0.25 }"));
    EXPECT_EQ(flag->GetParam("angle"), "90");
    EXPECT_EQ(flag->GetParam("dark_coef"), "0.25");
    flag->SetParam("angle", "180");
    // Set in the parameters' units and written back in Lua's: 180 degrees becomes 3.14159, 500 ms
    // becomes 0.5 s and a border of 2.7 is cut to 2. A velocity that is no number ends up as 0.
    flag->SetParam("fade_out_time", "500");
    flag->SetParam("border", "2.7");
    flag->SetParam("velocity", "fast");
    EXPECT_EQ(flag->ToLua(), "{ name = \"flag\", amplitude = 0, frequency = 0, velocity = 0, darkness = 0.25, "
                             "border = 2, angle = 3.14159, fade_in_time = -1, fade_out_start = -1, "
                             "fade_out_time = 0.5 }");
}

// Checks the amplitude after fading, reached by one step from time 0. Each case makes a new
// effect, so no time carries over from the case before.
TEST_F(DistortionEffectTest, TheAmplitudeFadesInAndOut) {
    struct Case {
        const char* fades;
        float time, amplitude;
    };
    // With a fade-in of 2 s, time 0.5 gives 4 * 0.5 / 2 = 1. With a fade-out from 5 lasting 1 s,
    // time 5.25 gives 4 * (1 - 0.25) = 3, and from 6 on it stays 0. A fade-out start of 0 or below
    // means no fade-out, so the full 4 remains at time 3.
    const Case cases[] = {
        {"", 3, 4},
        {"fade_in_time = 2", 0.5f, 1},
        {"fade_in_time = 2", 1.5f, 3},
        {"fade_in_time = 2", 2.5f, 4},
        {"fade_out_start = 5, fade_out_time = 1", 4.5f, 4},
        {"fade_out_start = 5, fade_out_time = 1", 5.25f, 3},
        {"fade_out_start = 5, fade_out_time = 1", 5.75f, 1},
        {"fade_out_start = 5, fade_out_time = 1", 6.5f, 0},
        {"fade_out_start = 5, fade_out_time = 1", 60, 0},
        {"fade_out_start = 0, fade_out_time = 1", 3, 4},
        {"fade_out_start = -2, fade_out_time = 1", 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fades << " at " << c.time);
        auto effect = std::dynamic_pointer_cast<vorn_engine::GridDistortion>(
            Effect(std::string("{ name = 'rect', amplitude = 4, ") + c.fades + " }"));
        // The step is added to the effect's own clock, which begins at 0, so a single step of
        // c.time puts it exactly there.
        effect->Apply(grid_, c.time);
        EXPECT_FLOAT_EQ(effect->GetTime(), c.time);
        EXPECT_NEAR(effect->Envelope(), c.amplitude, 1e-5);
        effect->Reset();
        EXPECT_EQ(effect->GetTime(), 0);
    }
}

TEST_F(DistortionEffectTest, WaveRipplesOutFromTheCentreAndDarkensItsCrests) {
    // The table leaves out the border, which loads as 0, so the outer vertices move too; the
    // creator's default of 1 would hold them still.
    Effect("{ name = 'wave', amplitude = 4, frequency = 3, velocity = 50, darkness = 0.5 }")->Apply(grid_, 0.3f);
    ExpectVertices(grid_, [](int c, int r, float dx, float dy) {
        const float d = std::hypot(dx, dy);
        // The distance is taken off the time, so a vertex follows the centre's motion d / 50
        // seconds later: a corner, 22.4 texels out, lags by about 0.45 s.
        const float v = 4 * std::sin(3 * (0.3f - d / 50));
        // The centre has no direction to move in, and dividing by its distance of 0 would give no
        // number.
        const float along = d > 0 ? v / d : 0;
        // Maps v from -4..4 to 0..1 before darkening: a crest of 4 gives a shade of 0.5, a trough
        // of -4 stays white.
        return Expected{10.0f * c + along * dx, 10.0f * r + along * dy, Grey(1 - 0.5f * (4 + v) / 8)};
    });
}

TEST_F(DistortionEffectTest, FlagWavesAlongItsAngleMeasuredOverTheVertexCounts) {
    Effect("{ name = 'flag', amplitude = 4, frequency = 2, velocity = 30, darkness = 0.2, angle = 0.7 }")
        ->Apply(grid_, 0.4f);
    ExpectVertices(grid_, [](int c, int r, float, float) {
        // Divides by the vertex counts, not by the cells between them, so the last column counts
        // as 4 * 40 / 5 = 32 although it rests at 40. Using rest positions here would change the
        // phase of all but the first row and column.
        const float sx = c * kWidth / kColumns, sy = r * kHeight / kRows;
        // The length of the vertex's position along the flag's direction, the same as sx *
        // cos(0.7) + sy * sin(0.7).
        const float p = std::hypot(sx, sy) * std::cos(0.7f - std::atan2(sy, sx));
        const float v = 4 * std::sin(2 * (0.4f + p / 30));
        // Sideways a vertex moves half as far as it does up and down.
        return Expected{10.0f * c + v / 2, 10.0f * r + v, Grey(1 - 0.2f * (4 + v) / 8)};
    });
}

TEST_F(DistortionEffectTest, RectBreathesMostAtTheEdgesMiddlesAndNotAtTheCorners) {
    Effect("{ name = 'rect', amplitude = 0.5, frequency = 2 }")->Apply(grid_, 0.2f);
    // The pulse is half the cosine of 2 * 0.2, about 0.46. The corner angle belongs to the grid
    // counted in cells, 4 wide and 2 high, and not to its size in texels.
    const float pi = std::acos(-1.0f), pulse = 0.5f * std::cos(0.4f), corner = std::atan2(4.0f, 2.0f);
    ExpectVertices(grid_, [&](int c, int r, float dx, float dy) {
        // With the column first, the angle is measured from the vertical axis. Dropping the sign
        // and folding at a quarter turn brings all four quarters onto one, from 0 at the top or
        // bottom middle to pi / 2 at a side middle.
        float folded = std::fabs(std::atan2(c - 2.0f, r - 1.0f));
        if (folded > pi / 2) folded = pi - folded;
        // Runs from 1 at an edge's middle down to 0 at the corner angle and back up to 1 at the
        // next middle, so both kinds of edge breathe alike.
        const float t = folded <= corner ? 1 - folded / corner : (folded - corner) / (pi / 2 - corner);
        const float u = 1 - std::sin(t * pi / 2) * pulse;
        return Expected{20 + u * dx, 10 + u * dy, 0xFFFFFFFFu};
    });
    // The corners stay, the middles of the edges move the whole breath.
    EXPECT_NEAR(At(grid_, 4, 2).x, 40, 1e-4);
    // Left middle: the factor is 1 - 0.46 = 0.54, so the vertex goes from x = 0 to about 20 - 10.8
    // = 9.2.
    EXPECT_NEAR(At(grid_, 0, 1).x, 20 - (1 - pulse) * 20, 1e-4);
    EXPECT_NEAR(At(grid_, 2, 0).y, 10 - (1 - pulse) * 10, 1e-4);
}

TEST_F(DistortionEffectTest, TwistTurnsEachVertexAboutTheCentreByItsDistance) {
    Effect("{ name = 'twist', amplitude = 2, frequency = 3, twist = 0.01 }")->Apply(grid_, 0.25f);
    ExpectVertices(grid_, [](int, int, float dx, float dy) {
        // The turn grows with the distance: a corner 22.4 texels out turns by 22.4 * 0.68 * 0.02,
        // about 0.3 radians. A rotation keeps that distance, and the colours stay white.
        const float t = std::hypot(dx, dy) * std::sin(0.75f) * 2 * 0.01f;
        return Expected{20 + dx * std::cos(t) - dy * std::sin(t), 10 + dx * std::sin(t) + dy * std::cos(t),
                        0xFFFFFFFFu};
    });
}

TEST_F(DistortionEffectTest, TheBorderStillVelocityAndThinGridsLeaveVerticesAlone) {
    const auto rest = [](int c, int r, float, float) { return Expected{10.0f * c, 10.0f * r, 0xFFFFFFFFu}; };
    // A border of one: only the inner row's three vertices move.
    Effect("{ name = 'wave', amplitude = 4, frequency = 3, velocity = 50, border = 1 }")->Apply(grid_, 0.3f);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            // The border leaves columns 1 to 3 of row 1.
            const bool inner = c >= 1 && c <= 3 && r == 1;
            const Expected e = rest(c, r, 0, 0);
            // The centre, column 2, has no direction to move in and so counts as resting. Columns
            // 1 and 3 lie 10 texels from it and shift by 4 * sin(3 * (0.3 - 10 / 50)), about 1.2.
            // Without a darkness in the table the colours stay white.
            EXPECT_EQ(At(grid_, c, r).x == e.x && At(grid_, c, r).col == e.col, !inner || c == 2) << c << "," << r;
        }
    // A border of half the rows or more visits nothing.
    grid_.ResetMesh();
    // With three rows, two border rows at the top and two at the bottom leave none between them.
    // The mesh is reset first, because an effect that visits nothing would also leave the wave's
    // shifts in place.
    Effect("{ name = 'flag', amplitude = 4, frequency = 3, velocity = 50, border = 2 }")->Apply(grid_, 0.3f);
    ExpectVertices(grid_, rest);

    // A velocity of 0 puts every vertex at rest, unshaded, whatever it was before.
    for (const char* kind : {"wave", "flag"}) {
        SCOPED_TRACE(kind);
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r) {
                // Moves and greys the vertices beforehand, so the check passes just when the
                // effect writes the rest state itself.
                grid_.SetVertexPosition(c, r, 3, 3, 0);
                grid_.SetVertexColor(c, r, 0.5f, 0.5f, 0.5f, 1);
            }
        Effect(std::string("{ name = '") + kind + "', amplitude = 4, frequency = 3, velocity = 0 }")->Apply(grid_, 0.3f);
        ExpectVertices(grid_, rest);
    }

    // One row or one column: nothing moves and nothing divides by zero.
    for (const char* kind : {"wave", "rect", "twist", "flag"}) {
        // Pairs are rows, then columns: a single row, a single column and an empty request.
        for (const auto& size : std::vector<std::pair<int, int>>{{1, 5}, {3, 1}, {0, 0}}) {
            SCOPED_TRACE(testing::Message() << kind << " " << size.first << "x" << size.second);
            ImageGridNode thin;
            thin.SetGrid(size.first, size.second);
            thin.SetSourceRect(0, 0, kWidth, kHeight);
            // A copy, since the effect changes the node's own vertices.
            const std::vector<platform::Vertex> before = thin.GetVertices();
            // One table serves all four kinds; "twist" is a key that the other three do not use.
            Effect(std::string("{ name = '") + kind + "', amplitude = 4, frequency = 3, velocity = 50, twist = 1 }")
                ->Apply(thin, 0.3f);
            for (size_t i = 0; i < before.size(); ++i) {
                EXPECT_EQ(thin.GetVertices()[i].x, before[i].x);
                EXPECT_EQ(thin.GetVertices()[i].y, before[i].y);
                EXPECT_EQ(thin.GetVertices()[i].col, before[i].col);
            }
        }
    }
}

TEST_F(DistortionEffectTest, GridNodesRunTheEffectTheirAlgorithmNamesAndClonesGoOnFromTheSameTime) {
    // The node's table in SetUp has the same twist numbers as the effects made below, which is
    // what allows the two to be compared.
    auto node = std::dynamic_pointer_cast<ImageGridNode>(vorn_engine::GetNodeByName("swirl"));
    ASSERT_TRUE(node);
    DistortionEffectPtr effect = Effect("{ name = 'twist', amplitude = 2, frequency = 3, twist = 0.01 }");
    // Brings the effect to 0.25 s before it is cloned. Both then step to 0.5 s; a clone starting
    // again from 0 would be at 0.25 s and turn its vertices by a different angle.
    effect->Apply(grid_, 0.25f);
    auto copy = effect->Clone();
    ImageGridNode other;
    other.SetGrid(kRows, kColumns);
    other.SetSourceRect(0, 0, kWidth, kHeight);
    effect->Apply(grid_, 0.25f);
    copy->Apply(other, 0.25f);
    for (size_t i = 0; i < grid_.GetVertices().size(); ++i) EXPECT_EQ(other.GetVertices()[i].x, grid_.GetVertices()[i].x);
    EXPECT_EQ(copy->ToLua(), effect->ToLua());

    // The node runs its own effect on the engine's frame time.
    window_->SetFrameDelta(0.25f);
    // The limit counts from the start of the window, so one more than the frames already run lets
    // the loop do a single frame and return.
    window_->SetFrameLimit(window_->FramesRun() + 1);
    vorn_engine::RunCore();
    // The node is compared with a step of 0.25 s below, so the timer must hold that before
    // anything else is worth checking.
    ASSERT_FLOAT_EQ(vorn_engine::GetTimerDelta(), 0.25f);
    node->Update();
    grid_.ResetMesh();
    // A new effect is needed, as the one above is already at 0.5 s while the node has had one
    // step.
    Effect("{ name = 'twist', amplitude = 2, frequency = 3, twist = 0.01 }")->Apply(grid_, 0.25f);
    for (size_t i = 0; i < grid_.GetVertices().size(); ++i) {
        EXPECT_FLOAT_EQ(node->GetVertices()[i].x, grid_.GetVertices()[i].x) << i;
        EXPECT_FLOAT_EQ(node->GetVertices()[i].y, grid_.GetVertices()[i].y) << i;
    }
    // This corner rests at x = 0. Having moved, it shows that the loop above did not just compare
    // two undistorted grids.
    EXPECT_NE(grid_.GetVertices()[0].x, 0);
}

}  // namespace
