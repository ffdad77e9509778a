// The affectors: their windows, the three forces, the rotation, scale and colour spans, and
// the Lua text and parameters they give editing tools.
#include "particle_fixture.h"

#include "vorn_affector_forces.h"
#include "vorn_affector_spans.h"
#include "vorn_ps_manager.h"
#include "vorn_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using vorn_engine::AffectorPtr;
using vorn_engine::Particle;
using vorn_engine::RandomFloat;

// Each test loads affectors from Lua table text through Loaded, then either runs one particle
// through a whole life with Life or calls Apply itself on hand-made particles. The tests call
// StartWith first, since Loaded runs its text in the engine's shared Lua state.
class AffectorTest : public vorn_test::ParticleFixture {
protected:
    // The template's first affector, loaded from its table text.
    AffectorPtr Loaded(const std::string& table) {
        // The number goes up before it is used, so the names run a1, a2 and so on, and a later
        // table in the same test does not overwrite the PS entry of an earlier one.
        const std::string name = "a" + std::to_string(++loaded_);
        // The table goes in as raw Lua text, so a caller may quote strings either way. A result of
        // 0 means the chunk ran; a syntax error in a test's own table shows up here.
        EXPECT_EQ(vorn_engine::DoLuaString("PS." + name + " = { affectors = { " + table + " } }"), 0);
        vorn_engine::LoadPsTable();
        const vorn_engine::ParticleTemplatePtr t = vorn_engine::GetParticleTemplate(name);
        // A skipped entry leaves the template with no affectors, and the caller gets a null
        // pointer. Tests that loop over tables check for that with ASSERT_TRUE before using the
        // result.
        return t->AffectorCount() ? t->GetAffector(0) : AffectorPtr();
    }

    // A particle of that life at a place, born (InitParticles) and then stepped by dt until it
    // dies; the values after each step.
    static std::vector<Particle> Life(const AffectorPtr& affector, float life, float dt, float x = 0, float y = 0) {
        // The list points at p itself, so every Apply changes the same particle, while steps keeps
        // copies. That makes steps[0] the newborn state and steps[i] the state after i steps.
        Particle p;
        p.time_to_live = life;
        p.position = {x, y};
        Particle* list[] = {&p};
        affector->InitParticles(list, 1);
        std::vector<Particle> steps{p};
        // The age moves on after Apply, so the affector sees the age at the start of the step.
        // Tests use steps such as 0.125, which binary floats hold exactly: eight of them add up to
        // exactly 1 and the loop ends without an extra round.
        while (p.age < p.time_to_live) {
            affector->Apply(list, 1, dt);
            p.age += dt;
            steps.push_back(p);
        }
        return steps;
    }

    // The test framework builds a new fixture object for each test, so the count starts again at 0
    // every time.
    int loaded_ = 0;
};

// A force of 8 over a step of 0.125 adds 1 to the velocity, so the final speed counts the steps in
// which the force acted.
TEST_F(AffectorTest, TheDefaultWindowCoversEveryStepButTheOneThatReachesTheEnd) {
    StartWith("");
    const AffectorPtr force = Loaded(R"({ type = "linear_force", position = { 0, 0 }, force = { 0, 8 } })");
    const std::vector<Particle> steps = Life(force, 1, 0.125f);
    // The newborn state plus eight steps. A different count would shift the indexes used below.
    ASSERT_EQ(steps.size(), 9u);
    // Seven pushes of one each: the eighth step would end at the particle's death.
    EXPECT_FLOAT_EQ(steps.back().velocity.y, 7);
    // The velocity after step seven equals the one at death, which proves that the push left out
    // is the last one and not the first.
    EXPECT_FLOAT_EQ(steps[7].velocity.y, 7);
}

TEST_F(AffectorTest, AWindowStartingLaterTurnsFromTheBirthAngleToTheTargetOneStepShort) {
    StartWith("");
    // The start range is not used when the window starts later.
    const AffectorPtr rotation = Loaded(R"({ type = "rotation", position = { 0, 0 }, start_time = 0.5, end_time = 1,
                                             start_direction_min = 5, start_direction_max = 5, end_direction = 2 })");
    // With steps of 0.125, steps[4] is the state at age 0.5, where the window opens, and steps[8]
    // is the state at death.
    const std::vector<Particle> steps = Life(rotation, 1, 0.125f);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(steps[i].angle, 0) << i;
    // The step over 0.5 aims at 2 over the half second left: 4 a second, for three steps.
    EXPECT_FLOAT_EQ(steps[4].angular_velocity, 4);
    // Each step inside the window turns by 4 * 0.125 = 0.5, giving 0.5, 1 and 1.5. The step that
    // would reach 2 ends at the window's end and is left out, so the angle stays at 1.5.
    EXPECT_FLOAT_EQ(steps[5].angle, 0.5f);
    EXPECT_FLOAT_EQ(steps[7].angle, 1.5f);
    EXPECT_FLOAT_EQ(steps.back().angle, 1.5f);
}

// When the window opens at birth, InitParticles sets the start value, and the first step already
// moves at the rate of (target - start) / span.
TEST_F(AffectorTest, AWindowFromBirthDrawsTheStartAndTheTargetAtOnce) {
    StartWith("");
    struct Case {
        const char* table;
        float Particle::*value;
        float start, rate;
    };
    // The rates follow from the tables: (3 - 1) / 1 = 2 for the rotation over the whole life, and
    // (0.5 - 2) / 0.5 = -3 for the scale over half of it. The last case opens at 0.5, not at
    // birth, so its angle starts at 0.
    const Case cases[] = {
        {R"({ type = "rotation", position = { 0, 0 }, start_direction_min = 1, start_direction_max = 1,
              end_direction = 3 })",
         &Particle::angle, 1, 2},
        {R"({ type = "scale", position = { 0, 0 }, start_scale_min = 2, start_scale_max = 2, end_scale = 0.5,
              end_scale_max = 0.5, end_time = 0.5 })",
         &Particle::scale, 2, -3},
        // A span of 0 never changes the value.
        {R"({ type = "scale", position = { 0, 0 }, start_scale_min = 2, start_scale_max = 2, end_scale = 0.5,
              end_time = 0 })",
         &Particle::scale, 2, 0},
        {R"({ type = "rotation", position = { 0, 0 }, start_time = 0.5, end_time = 0.5, end_direction = 3 })",
         &Particle::angle, 0, 0},
    };
    // The member pointer in each case picks the field to check, so rotation and scale share the
    // same checks. The second case, for example, expects 2 - 0.375 = 1.625 after one step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const AffectorPtr affector = Loaded(c.table);
        ASSERT_TRUE(affector);
        const std::vector<Particle> steps = Life(affector, 1, 0.125f);
        EXPECT_FLOAT_EQ(steps[0].*c.value, c.start);
        EXPECT_FLOAT_EQ(steps[1].*c.value, c.start + 0.125f * c.rate);
        // With a rate of 0 the first step proves little, so the value is also compared at the end
        // of the life.
        if (c.rate == 0) EXPECT_FLOAT_EQ(steps.back().*c.value, c.start);
    }
}

TEST_F(AffectorTest, ColourTablesReadAlphaFirstAndTheChannelsAreDrawnAlphaRedGreenBlue) {
    StartWith("");
    // Opaque red fading to transparent red over the whole life.
    const AffectorPtr fade = Loaded(R"({ type = "color", position = { 0, 0 }, start_color_min = { 255, 255, 0, 0 },
                                         start_color_max = { 255, 255, 0, 0 }, end_color = { 0, 255, 0, 0 } })");
    // Bytes become fractions of 255, and alpha goes from 1 to 0 over one second, a velocity of -1.
    // After two steps of 0.25 alpha is 0.5, while red keeps its full value because its start and
    // target are equal.
    const std::vector<Particle> steps = Life(fade, 1, 0.25f);
    EXPECT_FLOAT_EQ(steps[0].color.a, 1);
    EXPECT_FLOAT_EQ(steps[0].color.r, 1);
    EXPECT_FLOAT_EQ(steps[0].color.g, 0);
    EXPECT_FLOAT_EQ(steps[0].color.b, 0);
    EXPECT_FLOAT_EQ(steps[0].color_velocity.a, -1);
    EXPECT_FLOAT_EQ(steps[2].color.a, 0.5f);
    EXPECT_FLOAT_EQ(steps[2].color.r, 1);

    const AffectorPtr random = Loaded(R"({ type = "color", position = { 0, 0 }, start_color_min = { 0, 0, 0, 0 },
                                           start_color_max = { 255, 255, 255, 255 }, end_color = { 0, 0, 0, 0 },
                                           end_color_max = { 255, 255, 255, 255 } })");
    // The same seed is set twice: once for the affector's own draws and once to replay them by
    // hand. A draw added, dropped or moved inside InitParticles would make the two sequences
    // differ.
    vorn_engine::SeedRandom(31);
    Particle p;
    Particle* list[] = {&p};
    random->InitParticles(list, 1);
    vorn_engine::SeedRandom(31);
    // Separate declarators are evaluated from left to right, so these two lines fix the order of
    // draws: the four start channels first, then the four targets. Passing the calls as arguments
    // of one function would not guarantee that order.
    const float a = RandomFloat(0, 1), r = RandomFloat(0, 1), g = RandomFloat(0, 1), b = RandomFloat(0, 1);
    const float ta = RandomFloat(0, 1), tr = RandomFloat(0, 1), tg = RandomFloat(0, 1), tb = RandomFloat(0, 1);
    EXPECT_FLOAT_EQ(p.color.a, a);
    EXPECT_FLOAT_EQ(p.color.r, r);
    EXPECT_FLOAT_EQ(p.color.g, g);
    EXPECT_FLOAT_EQ(p.color.b, b);
    // The expected velocity is the plain difference of target and start, which holds for a span of
    // one second.
    EXPECT_FLOAT_EQ(p.color_velocity.a, ta - a);
    EXPECT_FLOAT_EQ(p.color_velocity.r, tr - r);
    EXPECT_FLOAT_EQ(p.color_velocity.g, tg - g);
    EXPECT_FLOAT_EQ(p.color_velocity.b, tb - b);
}

TEST_F(AffectorTest, RadialForcesFallOffWithTheDistanceFromAFloorOfTen) {
    StartWith("");
    struct Case {
        int radius_index;
        float distance, factor;
    };
    // The factor is the distance raised to radius_index, with distances under 10 counted as 10. So
    // 5 with index -2 gives 1/100, 20 gives 1/400, and 3 with index 2 gives 100 instead of 9.
    const Case cases[] = {{0, 5, 1}, {-2, 5, 1.0f / 100}, {-2, 20, 1.0f / 400}, {1, 20, 20}, {2, 3, 100}, {-1, 50, 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius_index << " at " << c.distance);
        const AffectorPtr radial = Loaded("{ type = 'radial_force', position = { 10, 10 }, force = 6, radius_index = " +
                                          std::to_string(c.radius_index) + " }");
        // Below the position (+y): pushed further down.
        Particle p;
        // A life of 10 keeps the single half-second step far from the end of the window, where a
        // step would be left out.
        p.time_to_live = 10;
        p.position = {10, 10 + c.distance};
        Particle* list[] = {&p};
        radial->Apply(list, 1, 0.5f);
        EXPECT_NEAR(p.velocity.x, 0, 1e-6f);
        // Force 6 over 0.5 seconds gives 3 before the factor. The results range from 0.0075 to
        // 300, so the tolerance is a share of the expected value, not a fixed amount.
        EXPECT_NEAR(p.velocity.y, 3 * c.factor, 3 * c.factor * 2e-3f);
    }
    // A negative force pulls toward the position.
    const AffectorPtr pull = Loaded("{ type = 'radial_force', position = { 0, 0 }, force = -4 }");
    Particle p;
    p.time_to_live = 10;
    // The offset (30, 40) has length 50 and direction (0.6, 0.8). No radius_index is given and the
    // distance does not scale the force, so one second at -4 gives (-2.4, -3.2).
    p.position = {30, 40};
    Particle* list[] = {&p};
    pull->Apply(list, 1, 1);
    EXPECT_NEAR(p.velocity.x, -4 * 0.6f, 1e-2f);
    EXPECT_NEAR(p.velocity.y, -4 * 0.8f, 1e-2f);
}

TEST_F(AffectorTest, TangentialForcesPushAQuarterTurnAndTheCentreIsNotPushed) {
    StartWith("");
    const AffectorPtr swirl = Loaded("{ type = 'tangential_force', position = { 0, 0 }, force = 10 }");
    const AffectorPtr radial = Loaded("{ type = 'radial_force', position = { 0, 0 }, force = 10, radius_index = -2 }");
    Particle right, centre, centre_radial;
    for (Particle* p : {&right, &centre, &centre_radial}) p->time_to_live = 10;
    right.position = {25, 0};
    // Both particles go through in one call, so the one at the centre must not disturb the one
    // beside it.
    Particle* swirled[] = {&right, &centre};
    swirl->Apply(swirled, 2, 1);
    // (1, 0) turned to (0, 1).
    EXPECT_NEAR(right.velocity.x, 0, 1e-6f);
    EXPECT_NEAR(right.velocity.y, 10, 0.02f);
    // At the centre there is no direction to push in. The comparison is exact and would also fail
    // on a NaN left by dividing by a distance of 0.
    EXPECT_EQ(centre.velocity.x, 0);
    EXPECT_EQ(centre.velocity.y, 0);
    Particle* pushed[] = {&centre_radial};
    radial->Apply(pushed, 1, 1);
    EXPECT_EQ(centre_radial.velocity.x, 0);
    EXPECT_EQ(centre_radial.velocity.y, 0);
    // The function is approximate: 1/2 for 4 and 1/25 for 625, each within a small tolerance. That
    // is why the tests of these forces compare with EXPECT_NEAR.
    EXPECT_NEAR(vorn_engine::FastInverseSqrt(4), 0.5f, 1e-3f);
    EXPECT_NEAR(vorn_engine::FastInverseSqrt(625), 0.04f, 1e-4f);
}

TEST_F(AffectorTest, EveryKindWritesItsExactLuaText) {
    StartWith("");
    // This is the part shared by the written texts, with three decimals and semicolons, while head
    // below is the same data as a hand-written table with commas. Lua accepts both separators.
    const std::string common = "position = { 1.000, 2.000 };start_time = 0.250;end_time = 0.750;";
    struct Case {
        std::string table, text;
    };
    const std::string head = "position = { 1, 2 }, start_time = 0.25, end_time = 0.75, ";
    // Some inputs are incomplete on purpose. A missing end_direction_max or end_color_max takes
    // the value of its end field, a missing start_scale_max becomes 0, and an end_scale_max given
    // as the text '4' is passed over in favour of end_scale, 2.
    const Case cases[] = {
        {"{ type = 'linear_force', " + head + "force = { 0, -3.5 } }",
         "{ type = \"linear_force\";" + common + "force = { 0.000, -3.500 };}"},
        {"{ type = 'radial_force', " + head + "force = -20, radius_index = -2 }",
         "{ type = \"radial_force\";" + common + "force = -20.000;radius_index = -2;}"},
        {"{ type = 'tangential_force', " + head + "force = 5 }",
         "{ type = \"tangential_force\";" + common + "force = 5.000;radius_index = 0;}"},
        {"{ type = 'rotation', " + head + "start_direction_min = 1, start_direction_max = 2, end_direction = 3 }",
         "{ type = \"rotation\";" + common +
             "start_direction_min = 1.000;start_direction_max = 2.000;end_direction = 3.000;end_direction_max = 3.000;}"},
        {"{ type = 'scale', " + head + "start_scale_min = 0.5, end_scale = 2, end_scale_max = '4' }",
         "{ type = \"scale\";" + common +
             "start_scale_min = 0.500;start_scale_max = 0.000;end_scale = 2.000;end_scale_max = 2.000;}"},
        {"{ type = 'color', " + head +
             "start_color_min = { 255, 255, 0, 0 }, start_color_max = { 128, 64, 32, 16 }, end_color = { 0, 1, 2, 3 } }",
         "{ type = \"color\";" + common +
             "start_color_min = { 255, 255, 0, 0 };start_color_max = { 128, 64, 32, 16 };end_color = { 0, 1, 2, 3 };"
             "end_color_max = { 0, 1, 2, 3 };}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const AffectorPtr affector = Loaded(c.table);
        ASSERT_TRUE(affector);
        EXPECT_EQ(affector->ToLua(), c.text);
        // Read back, it writes the same; a clone too.
        EXPECT_EQ(Loaded(affector->ToLua())->ToLua(), c.text);
        // The clone must be an object of its own, yet write the same text and report the same type
        // name.
        const AffectorPtr clone = affector->Clone();
        EXPECT_NE(clone, affector);
        EXPECT_EQ(clone->ToLua(), c.text);
        EXPECT_STREQ(clone->TypeName(), affector->TypeName());
    }
    // Constructed defaults.
    EXPECT_EQ(vorn_engine::LinearForceAffector().ToLua(),
              "{ type = \"linear_force\";position = { 0.000, 0.000 };start_time = 0.000;end_time = 1.000;"
              "force = { 0.000, 10.000 };}");
}

TEST_F(AffectorTest, EveryColourByteIsWrittenBackAsItWasRead) {
    StartWith("");
    std::string failures;
    // A byte is kept as a fraction and turned back into a byte when written. A fraction that lands
    // slightly under its byte would come out one lower, so all 256 values are tried.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string c = std::to_string(byte);
        const AffectorPtr color = Loaded("{ type = 'color', position = { 0, 0 }, start_color_min = { " + c + ", " + c +
                                         ", " + c + ", " + c + " }, start_color_max = { 0, 0, 0, 0 }, end_color = { 0, 0, 0, 0 } }");
        const std::string expected = "start_color_min = { " + c + ", " + c + ", " + c + ", " + c + " };";
        // The failing bytes are collected in one string, so a single run lists every one of them
        // instead of stopping at the first.
        if (color->ToLua().find(expected) == std::string::npos) failures += c + " ";
    }
    EXPECT_EQ(failures, "");
}

TEST_F(AffectorTest, ParametersRoundTripAndTextThatIsNotANumberChangesNothing) {
    StartWith("");
    struct Case {
        std::string table;
        std::vector<std::string> names;
    };
    // The lists are compared as whole vectors, so the order counts as well: alpha, red, green,
    // blue within each colour, and the colours in the order in which they are written.
    const std::vector<std::string> colour_names = {
        "start_color_min_a", "start_color_min_r", "start_color_min_g", "start_color_min_b",
        "start_color_max_a", "start_color_max_r", "start_color_max_g", "start_color_max_b",
        "end_color_a",       "end_color_r",       "end_color_g",       "end_color_b",
        "end_color_max_a",   "end_color_max_r",   "end_color_max_g",   "end_color_max_b"};
    const Case cases[] = {
        {"{ type = 'radial_force', position = { 0, 0 } }", {"force", "radius_index"}},
        {"{ type = 'tangential_force', position = { 0, 0 } }", {"force", "radius_index"}},
        {"{ type = 'rotation', position = { 0, 0 } }",
         {"start_direction_min", "start_direction_max", "end_direction", "end_direction_max"}},
        {"{ type = 'scale', position = { 0, 0 } }", {"start_scale_min", "start_scale_max", "end_scale", "end_scale_max"}},
        {"{ type = 'color', position = { 0, 0 }, start_color_min = {}, start_color_max = {}, end_color = {} }",
         colour_names},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const AffectorPtr affector = Loaded(c.table);
        ASSERT_TRUE(affector);
        EXPECT_EQ(affector->ParamNames(), c.names);
        for (const std::string& name : c.names) {
            // radius_index is a whole number and gets -3. The other parameters get 0.75, a
            // fraction that also fits the 0 to 1 range of colour channels.
            const std::string value = name == "radius_index" ? "-3" : "0.75";
            affector->SetParam(name, value);
            EXPECT_EQ(affector->GetParam(name), value) << name;
            affector->SetParam(name, "plenty");
            // "nan" is a text that common number parsers accept, so it is tried beside a plain
            // word. Neither may replace the value set before.
            affector->SetParam(name, "nan");
            EXPECT_EQ(affector->GetParam(name), value) << name;
        }
        // An unknown name reads as an empty text, and setting it must leave the whole written form
        // unchanged.
        EXPECT_EQ(affector->GetParam("colour"), "");
        const std::string text = affector->ToLua();
        affector->SetParam("colour", "1");
        EXPECT_EQ(affector->ToLua(), text);
    }
    // The colour table is picked by its position in cases, so a case inserted before it would
    // change what is tested here.
    const AffectorPtr colour = Loaded(cases[4].table);
    colour->SetParam("end_color_r", "0.5");
    // 0.5 * 255 is 127.5, written as 127: the fraction is dropped. Only the second number changes,
    // because alpha comes first, and end_color_max does not match the text searched for.
    EXPECT_NE(colour->ToLua().find("end_color = { 0, 127, 0, 0 };"), std::string::npos) << colour->ToLua();
}

TEST_F(AffectorTest, ALinearForceIsEditedAsDirectionAndPower) {
    StartWith("");
    const AffectorPtr force = Loaded("{ type = 'linear_force', position = { 0, 0 }, force = { 0, 10 } }");
    EXPECT_EQ(force->ParamNames(), (std::vector<std::string>{"direction", "power"}));
    // The force (0, 10) points along +y, an angle of half pi, and its length 10 is the power.
    EXPECT_EQ(force->GetParam("direction"), "1.5708");
    EXPECT_EQ(force->GetParam("power"), "10");
    // The turn keeps the angle: (5, 0) turned by it, to within a rounding of 0.
    force->SetParam("power", "5");
    EXPECT_EQ(force->GetParam("direction"), "1.5708");
    EXPECT_NE(force->ToLua().find("0.000, 5.000 };"), std::string::npos) << force->ToLua();
    // Setting the direction keeps the length, so the power of 5 now lies wholly along +x.
    force->SetParam("direction", "0");
    EXPECT_NE(force->ToLua().find("force = { 5.000, 0.000 };"), std::string::npos) << force->ToLua();
    force->SetParam("direction", "3.14159265");
    // Only the x part is compared. The angle given is a rounded pi, so y is a tiny remainder whose
    // printed sign is not fixed.
    EXPECT_NE(force->ToLua().find("force = { -5.000, "), std::string::npos) << force->ToLua();
    EXPECT_EQ(force->GetParam("power"), "5");
    force->SetParam("power", "north");
    force->SetParam("speed", "3");
    EXPECT_EQ(force->GetParam("power"), "5");
    EXPECT_EQ(force->GetParam("speed"), "");
}

TEST_F(AffectorTest, FieldsThatAreNotTablesAreLoggedAndTheirEntriesSkipped) {
    StartWith(R"(PS.broken = { affectors = {
        { type = "linear_force", position = { 0, 0 }, force = 3 },
        { type = "radial_force", position = 4 },
        { type = "color", position = { 0, 0 }, start_color_min = { 255, 0, 0, 0 }, end_color = { 0, 0, 0, 0 } },
        { type = "color", position = { 0, 0 }, start_color_min = {}, start_color_max = {}, end_color = "red" },
        { type = "rotation", position = { 0, 0 }, end_direction = 1 },
    } })");
    // The log counts entries from 1. The four bad ones are a number as force, a number as
    // position, a missing start_color_max and a text as end_color; each must be logged exactly
    // once.
    for (int entry = 1; entry <= 4; ++entry)
        EXPECT_EQ(LogCount("| Error     | particle system template [broken]: affector " + std::to_string(entry) +
                           " is not readable, skipped. | at "),
                  1)
            << entry;
    const vorn_engine::ParticleTemplatePtr t = vorn_engine::GetParticleTemplate("broken");
    // Skipped entries leave no gap: the fifth entry of the table becomes affector 0 of the
    // template.
    ASSERT_EQ(t->AffectorCount(), 1);
    EXPECT_STREQ(t->GetAffector(0)->TypeName(), "rotation");
}

}  // namespace
