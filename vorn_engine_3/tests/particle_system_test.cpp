// The particle system runtime and the emitter timing: the pool and its live list, emission
// and its cut, phases, the system's movement, rotation, scale and colour, Fire and Stop.
#include "particle_fixture.h"

#include "vorn_emitter.h"
#include "vorn_particle_system.h"
#include "vorn_ps_manager.h"
#include "vorn_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using vorn_engine::EmitterState;
using vorn_engine::GetParticleTemplate;
using vorn_engine::Particle;
using vorn_engine::ParticleSystemPtr;

const float kPi = 3.14159265f;

// Tests reach the code at two levels. Counts drives a single emitter with no system around it, so
// it shows the timing alone; Draw renders a whole system and hands back its quads, so positions,
// sizes and colours are judged as they reach the screen.
class ParticleSystemTest : public vorn_test::ParticleFixture {
protected:
    // Counts an emitter of the template gives for the steps, from a fresh state.
    static std::vector<int> Counts(const std::string& name, const std::vector<float>& steps) {
        // Only the first emitter is asked, and no pool limits the answer: a count may go past the
        // 500 particles a system holds, as the 1000 a step in the endless case does.
        const vorn_engine::EmitterPtr emitter = GetParticleTemplate(name)->GetEmitter(0);
        // The timing and the carry live in this state and not in the template's emitter, so two
        // calls of Counts for one name don't affect each other. InitState has to come before the
        // first Update.
        EmitterState state;
        emitter->InitState(state);
        std::vector<int> counts;
        for (float dt : steps) counts.push_back(emitter->Update(state, dt));
        return counts;
    }

    // The drawn quads of the system, drawn at (x, y) with the angle, scales and colour.
    std::vector<platform::Quad> Draw(const ParticleSystemPtr& system, float x, float y, float angle = 0,
                                        float hscale = 1, float vscale = 1,
                                        const vorn_engine::ColorRGBA& color = vorn_engine::ColorRGBA()) {
        return Drawn([&] { system->Render(x, y, angle, hscale, vscale, color); });
    }
};

TEST_F(ParticleSystemTest, TheCountsAreCutInProportionToTheRoomLeftAndKeepEmitterOrder) {
    // 5 once, then 3 and 4 a step: after 70 steps 495 live, so the next step has room for 5.
    StartWith(R"(PS.cut = { emitters = { point({ position = { 1, 0 }, emission_rate = 3 }),
                                         point({ position = { 2, 0 }, emission_rate = 4 }),
                                         point({ position = { 3, 0 }, emission_rate = 5, duration = 1 }) } })");
    // Particles live 100 seconds and the test runs 71, so none dies and the list only grows.
    const ParticleSystemPtr system = Fired("cut");
    for (int i = 0; i < 70; ++i) system->Update(1.0f);
    // 5 from the third emitter's single second, plus 70 steps of 3 + 4, makes 495. The assertion
    // guards the indices used below.
    ASSERT_EQ(system->LiveCount(), 495);
    system->Update(1.0f);
    // 3 and 4 times 5/7, truncated: 2 and 2.
    ASSERT_EQ(system->LiveCount(), 499);
    // New particles are appended, so the last step's four stand at 495 to 498. With no velocity
    // each keeps its emitter's x, which tells who emitted it.
    Particle* const* live = system->LiveParticles();
    std::vector<float> newest;
    for (int i = 495; i < 499; ++i) newest.push_back(live[i]->position.x);
    EXPECT_EQ(newest, (std::vector<float>{1, 1, 2, 2}));
    // The first step: the emitters in their order.
    std::vector<float> first;
    // The first step had room for everything, so its 3 + 4 + 5 = 12 particles are uncut.
    for (int i = 0; i < 12; ++i) first.push_back(live[i]->position.x);
    EXPECT_EQ(first, (std::vector<float>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3}));
}

TEST_F(ParticleSystemTest, AFullPoolEmitsNothingWhileTheTimingRunsOn) {
    StartWith(R"(PS.flood = { emitters = { point({ emission_rate = 1000, duration = 3 }) } })");
    const ParticleSystemPtr system = Fired("flood");
    system->Update(1.0f);
    // The step asks for 1000 and the pool has room for 500, so the count is cut to exactly that.
    EXPECT_EQ(system->LiveCount(), 500);
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 500);
    // Two of the three seconds are used up; a full pool alone doesn't make the system inactive.
    EXPECT_TRUE(system->IsActive());
    // The third second ends the phase though nothing could be emitted in it.
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 500);
    EXPECT_FALSE(system->IsActive());
}

TEST_F(ParticleSystemTest, RemovalKeepsTheSurvivorsInOrderAndDrawingFollowsIt) {
    // Lives drawn from 0.5 to 3 seconds: particles die out of emission order.
    StartWith(R"(PS.mixed = { emitters = { point({ emission_rate = 20, time_to_live_min = 0.5, time_to_live_max = 3,
                                                   velocity_min = 10, velocity_max = 10 }) } })");
    // The lives are random, so the seed is set before anything is emitted to give the same deaths
    // in each run.
    vorn_engine::SeedRandom(7);
    const ParticleSystemPtr system = Fired("mixed");
    for (int i = 0; i < 40; ++i) system->Update(0.1f);
    const int live = system->LiveCount();
    // 20 a second over 4 seconds emits about 80. Fewer than 80 left proves that some died, and
    // more than 10 leaves enough survivors for the order to mean something.
    ASSERT_GT(live, 10);
    ASSERT_LT(live, 80);
    Particle* const* list = system->LiveParticles();
    for (int i = 1; i < live; ++i) {
        // Particles born in the same step have the same age, so neighbours may tie; an older one
        // must never follow a younger one.
        EXPECT_GE(list[i - 1]->age, list[i]->age - 1e-4f) << i;
    }
    // Oldest first: each quad is drawn where its particle is, in list order.
    const std::vector<platform::Quad> quads = Draw(system, 100, 100);
    ASSERT_EQ(static_cast<int>(quads.size()), live);
    for (int i = 0; i < live; ++i) {
        // All particles fly at the same speed in the same direction, so position depends on age,
        // and a quad out of list order would show up here as a wrong place.
        EXPECT_NEAR(ShapeOf(quads[i]).x, 100 + list[i]->position.x, 1e-3f);
        EXPECT_NEAR(ShapeOf(quads[i]).y, 100 + list[i]->position.y, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, TheRateHoldsOverEvenAndUnevenFramesThroughTheCarry) {
    StartWith(R"(PS.r10 = { emitters = { point({ emission_rate = 10 }) } }
                 PS.r100 = { emitters = { point({ emission_rate = 100 }) } })");
    // Each step is worth 0.16 of a particle. The seventh brings the sum to 1.12, which gives one
    // and carries 0.12 on; the eighth only reaches 0.28.
    EXPECT_EQ(Counts("r10", std::vector<float>(8, 0.016f)), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(Counts("r100", std::vector<float>(3, 0.05f)), (std::vector<int>{5, 5, 5}));
    // The running sum goes 0.5, 0.8, 1.7 (one out, 0.7 kept), 0.9, 4.2 (four out, 0.2 kept), 0.21.
    // A lost carry would turn the 4 into a 3.
    EXPECT_EQ(Counts("r10", {0.05f, 0.03f, 0.09f, 0.02f, 0.33f, 0.001f}), (std::vector<int>{0, 0, 1, 0, 4, 0}));
    // A thousand uneven frames: the total is the rate times the time, less at most one.
    std::vector<float> steps;
    float total = 0;
    for (int i = 0; i < 1000; ++i) {
        // Steps cycle from 0.004 to 0.022 seconds, or 0.4 to 2.2 particles each, and add up to
        // about 13 seconds.
        steps.push_back(0.004f + 0.003f * static_cast<float>(i % 7));
        total += steps.back();
    }
    int sum = 0;
    for (int n : Counts("r100", steps)) sum += n;
    // What is still in the carry at the end is less than one particle, hence the tolerance of 1.
    EXPECT_NEAR(sum, total * 100, 1.0);
}

TEST_F(ParticleSystemTest, PhasesRunTheDelayOnceThenEmitAndIdleForEveryRepeat) {
    // Steps of 1/8 s at 8 a second: one particle a step while emitting.
    StartWith(R"(PS.phases = { emitters = { point({ emission_rate = 8, start_time = 0.25, duration = 0.5,
                                                    idle_time = 0.25, repeat_count = 2 }) } })");
    // Counts isn't enough here, because the active flag is read after each step as well.
    const vorn_engine::EmitterPtr emitter = GetParticleTemplate("phases")->GetEmitter(0);
    EmitterState state;
    emitter->InitState(state);
    std::string counts, active;
    for (int i = 0; i < 26; ++i) {
        // An eighth of a second is exact in binary, so phase ends fall on whole steps without
        // rounding. No step gives more than one particle, which keeps the string at one digit a
        // step.
        counts += std::to_string(emitter->Update(state, 0.125f));
        active += emitter->IsActive(state) ? 'a' : '-';
    }
    // Delay, phase, idle, a step to repeat, phase, idle, repeat, the last phase, then nothing.
    EXPECT_EQ(counts, "00" "1111" "000" "1111" "000" "1111" "000000");
    // A repeat count of 2 means three phases in all. The flag is read after Update, so the step
    // that emits the last particle already reports the emitter as finished, while delays and idle
    // times between phases still count as active.
    EXPECT_EQ(active, "aa" "aaaa" "aaa" "aaaa" "aaa" "aaa-" "------");
}

TEST_F(ParticleSystemTest, OnlyTheEndlessMarkerEmitsForEver) {
    StartWith(R"(PS.endless = { emitters = { point({ duration = -1 }) } }
                 PS.lands_on_marker = { emitters = { point({ duration = 0.5, emission_rate = 2 }) } }
                 PS.endless_repeats = { emitters = { point({ duration = 0.5, idle_time = 0.5, repeat_count = -1,
                                                             emission_rate = 2 }) } })");
    // One particle a second over 1000 seconds, five times: even very long steps don't use up an
    // endless phase.
    EXPECT_EQ(Counts("endless", std::vector<float>(5, 1000.0f)), std::vector<int>(5, 1000));
    // 0.5 - 1.5 is exactly -1: the phase is over all the same.
    const vorn_engine::EmitterPtr emitter = GetParticleTemplate("lands_on_marker")->GetEmitter(0);
    EmitterState state;
    emitter->InitState(state);
    // The count is taken over the whole step, 1.5 s at 2 a second, though the phase had only 0.5 s
    // left.
    EXPECT_EQ(emitter->Update(state, 1.5f), 3);
    EXPECT_FALSE(emitter->IsActive(state));
    EXPECT_EQ(Counts("lands_on_marker", {1.5f, 1.5f, 1.5f}), (std::vector<int>{3, 0, 0}));
    // Endless repeats never run out.
    std::vector<int> repeats = Counts("endless_repeats", std::vector<float>(30, 0.5f));
    // A cycle takes three steps: one emitting 0.5 s at 2 a second, one idle and one to repeat.
    // Thirty steps are therefore ten cycles of one particle.
    int emitted = 0;
    for (int n : repeats) emitted += n;
    EXPECT_EQ(emitted, 10);
}

TEST_F(ParticleSystemTest, BeforeTheFirstFireEveryEmitterRunsAFiveSecondPhase) {
    StartWith(R"(PS.late = { emitters = { point({ emission_rate = 2, start_time = 10, duration = 1 }) } })");
    const ParticleSystemPtr system = vorn_engine::CreateParticleSystem("late");
    // No Fire has been called, yet the new system is already running.
    EXPECT_TRUE(system->IsActive());
    for (int i = 0; i < 6; ++i) system->Update(1.0f);
    // Five seconds at 2 a second. The template's delay of 10 and duration of 1 play no part before
    // Fire, and the sixth step adds nothing.
    EXPECT_EQ(system->LiveCount(), 10);
    EXPECT_FALSE(system->IsActive());
}

TEST_F(ParticleSystemTest, FireEmptiesAndRestartsStopEndsEmission) {
    StartWith(R"(PS.s = { emitters = { point({ emission_rate = 1, start_time = 2, time_to_live_min = 2.5,
                                               time_to_live_max = 2.5 }) } })");
    const ParticleSystemPtr system = Fired("s");
    for (int i = 0; i < 5; ++i) system->Update(1.0f);
    // Two steps pass in the delay, then each gives one particle, and the first of the three has
    // not been removed yet.
    EXPECT_EQ(system->LiveCount(), 3);
    // Every particle goes at once, and the start delay runs again.
    system->Fire();
    // Checked before any Update, since Fire itself must empty the list.
    EXPECT_EQ(system->LiveCount(), 0);
    system->Update(1.0f);
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 0);
    system->Update(1.0f);
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 2);
    // Without kill the particles live out their lives; no more come.
    system->Stop(false);
    EXPECT_FALSE(system->IsActive());
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 2);
    system->Update(1.0f);
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 0);
    // A stopped system can be fired again. The delay takes two steps once more, so the third
    // brings the first particle.
    system->Fire();
    system->Update(1.0f);
    system->Update(1.0f);
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 1);
    // With kill the live particle goes in the call itself, without waiting for an Update.
    system->Stop(true);
    EXPECT_EQ(system->LiveCount(), 0);
    EXPECT_FALSE(system->IsActive());
}

TEST_F(ParticleSystemTest, AnEmptyTemplateNeverHasAParticleNorIsActive) {
    // A template without emitters can still be fired, updated and drawn; it just has nothing to
    // give.
    StartWith("PS.empty = {}");
    const ParticleSystemPtr system = Fired("empty");
    for (int i = 0; i < 3; ++i) system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 0);
    EXPECT_FALSE(system->IsActive());
    EXPECT_TRUE(Draw(system, 0, 0).empty());
}

TEST_F(ParticleSystemTest, MovingLeavesATrailUnlessTheParticlesTravelWithTheSystem) {
    StartWith(R"(PS.trail = { emitters = { point() } }
                 PS.carried = { move_particles = true, emitters = { point() } })");
    for (const char* name : {"trail", "carried"}) {
        SCOPED_TRACE(name);
        const ParticleSystemPtr system = vorn_engine::CreateParticleSystem(name);
        // The origin is set before Fire, so the first particle is born at (50, 50). Emitter offset
        // and velocity are zero, so any later shift comes from the system's move alone.
        system->MoveTo(50, 50);
        system->Fire();
        system->Update(1.0f);
        system->MoveTo(80, 40);
        system->Update(1.0f);
        // Both systems are drawn at their current origin, (80, 40). The trail's first quad must
        // still appear at its birthplace and not follow that origin.
        const std::vector<platform::Quad> quads = Draw(system, system->GetX(), system->GetY());
        ASSERT_EQ(quads.size(), 2u);
        const bool carried = std::string(name) == "carried";
        // The first was born at (50, 50); the second at the new origin.
        EXPECT_FLOAT_EQ(ShapeOf(quads[0]).x, carried ? 80 : 50);
        EXPECT_FLOAT_EQ(ShapeOf(quads[0]).y, carried ? 40 : 50);
        EXPECT_FLOAT_EQ(ShapeOf(quads[1]).x, 80);
        EXPECT_FLOAT_EQ(ShapeOf(quads[1]).y, 40);
    }
}

TEST_F(ParticleSystemTest, RotationTypesTurnPositionsAndSpritesAsTheySay) {
    // Scaling type 0 shuts out the scale of 2 used below, so only the turn can change a quad.
    StartWith(R"(local function jet(r) return { rotation_type = r, scaling_type = 0,
                                                 emitters = { point({ position = { 10, 0 } }) } } end
                 PS.r0 = jet(0) PS.r1 = jet(1) PS.r2 = jet(2) PS.r3 = jet(3) PS.rtext = jet("3"))");
    struct Case {
        const char* name;
        float dx, dy, angle;
    };
    // The offset (10, 0) turned a quarter becomes (0, 10). Types 1 and 3 turn the position, types
    // 2 and 3 the sprite, and a type given as text acts like 0.
    const Case cases[] = {
        {"r0", 10, 0, 0},         {"r1", 0, 10, 0},     {"r2", 10, 0, kPi / 2},
        {"r3", 0, 10, kPi / 2}, {"rtext", 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParticleSystemPtr system = Fired(c.name);
        // Set before the Update because the particle takes the position's turn at birth.
        system->SetTransform(kPi / 2, 2, 2);
        system->Update(1.0f);
        // Rotation type 1 turned the position once; a later turn of the system does not.
        system->SetTransform(0, 2, 2);
        // The system's own turn is 0 by now, so the sprite's quarter turn in types 2 and 3 can
        // only come from the angle passed here.
        const std::vector<platform::Quad> quads = Draw(system, 100, 100, kPi / 2, 2, 2);
        ASSERT_EQ(quads.size(), 1u);
        const QuadShape s = ShapeOf(quads[0]);
        EXPECT_NEAR(s.x, 100 + c.dx, 1e-4f);
        EXPECT_NEAR(s.y, 100 + c.dy, 1e-4f);
        EXPECT_NEAR(s.angle, c.angle, 1e-4f);
        EXPECT_NEAR(s.width, 8, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, ScalingTypesScalePositionsAndSpritesAsTheySay) {
    // The nil leaves scaling_type out of the table, and the expected values then equal those of
    // type 3.
    StartWith(R"(local function jet(s) return { scaling_type = s, emitters = { point({ position = { 10, 10 } }) } } end
                 PS.s0 = jet(0) PS.s1 = jet(1) PS.s2 = jet(2) PS.s3 = jet(3) PS.sdefault = jet(nil))");
    struct Case {
        const char* name;
        float dx, dy, width, height;
    };
    const Case cases[] = {
        {"s0", 10, 10, 8, 8},   {"s1", 20, 30, 8, 8},        {"s2", 10, 10, 16, 24},
        {"s3", 20, 30, 16, 24}, {"sdefault", 20, 30, 16, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParticleSystemPtr system = Fired(c.name);
        // Unequal scales would expose swapped axes: (10, 10) becomes (20, 30), and the 8x8 sprite
        // becomes 16 by 24.
        system->SetTransform(0, 2, 3);
        system->Update(1.0f);
        // Back to 1 before drawing, so a scaled position must date from the particle's birth,
        // while the sprite's size follows the scales given to Draw.
        system->SetTransform(0, 1, 1);
        const std::vector<platform::Quad> quads = Draw(system, 100, 100, 0, 2, 3);
        ASSERT_EQ(quads.size(), 1u);
        const QuadShape s = ShapeOf(quads[0]);
        EXPECT_NEAR(s.x, 100 + c.dx, 1e-4f);
        EXPECT_NEAR(s.y, 100 + c.dy, 1e-4f);
        EXPECT_NEAR(s.width, c.width, 1e-4f);
        EXPECT_NEAR(s.height, c.height, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, TheOwnersColourTintsEveryParticleAndTheSpriteKeepsItsBlend) {
    StartWith(R"(PS.c = { emitters = { point({ blend_mode = 1 }) } })");
    const ParticleSystemPtr system = Fired("c");
    system->Update(1.0f);
    const std::vector<platform::Quad> quads = Draw(system, 0, 0, 0, 1, 1, vorn_engine::ColorRGBA{1, 0.5f, 0.25f, 0.5f});
    ASSERT_EQ(quads.size(), 1u);
    // Alpha comes first, then red, green and blue. Channels are truncated: 0.5 * 255 = 127.5 gives
    // 7F and 0.25 * 255 = 63.75 gives 3F.
    for (const platform::Vertex& v : quads[0].v) EXPECT_EQ(v.col, 0x7FFF7F3Fu);
    // The point table defaults to 2, so a 1 here must have come from the template's own field.
    EXPECT_EQ(quads[0].blend, 1);
}

TEST_F(ParticleSystemTest, VelocityAndTheLinearForceMoveParticlesWithinTheWindow) {
    StartWith(R"(PS.fall = { emitters = { point({ velocity_min = 10, velocity_max = 10, time_to_live_min = 10,
                                                 time_to_live_max = 10 }) },
                             affectors = { { type = "linear_force", position = { 0, 0 }, force = { 0, 4 } } } }
                 PS.late_force = { emitters = { point({ velocity_min = 0, velocity_max = 0, time_to_live_min = 10,
                                                        time_to_live_max = 10 }) },
                                   affectors = { { type = "linear_force", position = { 0, 0 }, force = { 2, 0 },
                                                   start_time = 0.25, end_time = 0.5 } } })");
    const ParticleSystemPtr fall = Fired("fall");
    fall->Update(1.0f);
    fall->Update(1.0f);
    const Particle& p = *fall->LiveParticles()[0];
    // Each step: the force, then the move with the new velocity.
    EXPECT_FLOAT_EQ(p.velocity.x, 10);
    // The force adds 4 a second, so the speed is 4 after the first step and 8 after the second.
    EXPECT_FLOAT_EQ(p.velocity.y, 8);
    EXPECT_FLOAT_EQ(p.position.x, 20);
    // 4 + 8 = 12. Moving before the force was applied would give 0 + 4 = 4.
    EXPECT_FLOAT_EQ(p.position.y, 12);
    // Only steps that start at 2.5 s of age or later and end before 5 s push.
    const ParticleSystemPtr late = Fired("late_force");
    // The window is given in fractions of the 10 second life. Of the one-second steps only the one
    // from 3 to 4 fits: 2 to 3 starts too early, and 4 to 5 doesn't end before 5. That leaves a
    // single push of 2.
    for (int i = 0; i < 8; ++i) late->Update(1.0f);
    EXPECT_FLOAT_EQ(late->LiveParticles()[0]->velocity.x, 2 * 1.0f);
}

}  // namespace
