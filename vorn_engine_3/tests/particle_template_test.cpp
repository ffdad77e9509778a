// Particle templates read from PS: their settings, the emitters and affectors made by type
// name, and what happens to entries and names that are wrong.
#include "particle_fixture.h"

#include "vorn_emitter_shapes.h"
#include "vorn_ps_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vorn_engine::GetParticleTemplate;
using vorn_engine::ParticleTemplatePtr;

class ParticleTemplateTest : public vorn_test::ParticleFixture {};

// The two type settings count only as real Lua numbers and are cut towards zero: 2.9 gives 2 and
// -1.5 gives -1, while the text '3' leaves rotation at its default 0 and '2' leaves scaling at 3.
// move_particles is looser: true or a number other than 0 sets it, and so does text that converts
// to such a number, like '2', but 'yes' does not.
TEST_F(ParticleTemplateTest, SettingsComeOnlyFromLuaNumbersAndAbsentKeysKeepTheDefaults) {
    struct Case {
        const char* entry;
        int rotation, scaling;
        bool move;
    };
    const Case cases[] = {
        {"{}", 0, 3, false},
        {"{ rotation_type = 2, scaling_type = 1, move_particles = true }", 2, 1, true},
        {"{ rotation_type = '3', scaling_type = '2' }", 0, 3, false},
        {"{ rotation_type = 2.9, scaling_type = -1.5 }", 2, -1, false},
        {"{ move_particles = 1 }", 0, 3, true},
        {"{ move_particles = 0 }", 0, 3, false},
        {"{ move_particles = 'yes' }", 0, 3, false},
        {"{ move_particles = '2' }", 0, 3, true},
    };
    std::string script;
    // Case 0 becomes PS.t0, case 1 PS.t1 and so on, so the loop below finds each template by its
    // index.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        script += "PS.t" + std::to_string(i) + " = " + cases[i].entry + "\n";
    StartWith(script);
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(cases[i].entry);
        const ParticleTemplatePtr t = GetParticleTemplate("t" + std::to_string(i));
        EXPECT_EQ(t->RotationType(), cases[i].rotation);
        EXPECT_EQ(t->ScalingType(), cases[i].scaling);
        EXPECT_EQ(t->MoveParticles(), cases[i].move);
        EXPECT_EQ(t->EmitterCount(), 0);
        EXPECT_EQ(t->AffectorCount(), 0);
    }
    // The default template would pass the first case too, so the absence of this line shows that
    // each lookup found the template the script made.
    EXPECT_EQ(LogCount("not exist"), 0);
}

// Rates 3 and 4 tell the two emitters apart, so a list read in another order would fail. The
// counts are asserted, not just expected, because the lines after them index into the lists.
TEST_F(ParticleTemplateTest, EmittersAndAffectorsAreMadeByTypeInTheirOrder) {
    StartWith(R"(PS.a = { emitters = { point({ emission_rate = 3 }), point({ emission_rate = 4 }) },
                          affectors = { { type = "linear_force", position = { 0, 0 }, force = { 1, 2 } } } })");
    const ParticleTemplatePtr t = GetParticleTemplate("a");
    ASSERT_EQ(t->EmitterCount(), 2);
    EXPECT_STREQ(t->GetEmitter(0)->TypeName(), "point");
    EXPECT_EQ(t->GetEmitter(0)->Fields().emission_rate, 3);
    EXPECT_EQ(t->GetEmitter(1)->Fields().emission_rate, 4);
    ASSERT_EQ(t->AffectorCount(), 1);
    EXPECT_STREQ(t->GetAffector(0)->TypeName(), "linear_force");
}

// Entry a leaves out the sizes, times, rates and speeds, which must come out as zero and not as
// uninitialised values. The position and the sprite are given in both entries.
TEST_F(ParticleTemplateTest, AnEmitterReadsEveryKeyAbsentOnesAsZero) {
    StartWith(R"(PS.a = { emitters = { { type = "point", position = { 4, 5 }, blend_mode = 1, sprite = "dot" } } }
                 PS.b = { emitters = { { type = "point", position = { 0, 0 }, sprite = "nope" } } })");
    const vorn_engine::EmitterPtr a = GetParticleTemplate("a")->GetEmitter(0);
    const vorn_engine::EmitterFields& f = a->Fields();
    EXPECT_EQ(f.position.x, 4);
    EXPECT_EQ(f.position.y, 5);
    for (float v : {f.width, f.height, f.duration, f.start_time, f.idle_time, f.emission_rate, f.time_to_live_min,
                    f.time_to_live_max, f.velocity_min, f.velocity_max, f.direction, f.spread})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(f.repeat_count, 0);
    // The blend mode comes from the emitter's entry, while the width 8 comes from the image it
    // names.
    EXPECT_EQ(a->GetSprite()->GetBlendMode(), 1);
    EXPECT_EQ(a->GetSprite()->GetWidth(), 8);
    // A sprite IMAGES lacks is the untextured 1 by 1 one; blend_mode absent is 0.
    const vorn_engine::EmitterPtr b = GetParticleTemplate("b")->GetEmitter(0);
    EXPECT_FALSE(b->GetSprite()->GetTexture());
    EXPECT_EQ(b->GetSprite()->GetWidth(), 1);
    EXPECT_EQ(b->GetSprite()->GetBlendMode(), 0);
}

// An entry whose type has no creator is dropped and the ones after it move up: of three emitters
// only the second is left, now at index 0, and of two affectors only the second. An entry with no
// type key is logged with nothing between the brackets.
TEST_F(ParticleTemplateTest, AnUnknownOrMissingTypeIsLoggedAndItsEntryDropped) {
    StartWith(R"(PS.a = { emitters = { { type = "sparkle", position = { 0, 0 } }, point(), { position = { 0, 0 } } },
                          affectors = { { type = "gravity", position = { 0, 0 } },
                                        { type = "linear_force", position = { 0, 0 }, force = { 0, 1 } } } })");
    EXPECT_EQ(LogCount("| Error     | Factory::Create : unknown product type [sparkle]. | at vorn_factory_lua.cpp:"), 1);
    EXPECT_EQ(LogCount("| Error     | Factory::Create : unknown product type []. | at vorn_factory_lua.cpp:"), 1);
    EXPECT_EQ(LogCount("| Error     | Factory::Create : unknown product type [gravity]. | at vorn_factory_lua.cpp:"), 1);
    const ParticleTemplatePtr t = GetParticleTemplate("a");
    ASSERT_EQ(t->EmitterCount(), 1);
    EXPECT_STREQ(t->GetEmitter(0)->TypeName(), "point");
    ASSERT_EQ(t->AffectorCount(), 1);
    EXPECT_STREQ(t->GetAffector(0)->TypeName(), "linear_force");
    // The rest of the run goes on: the template's system emits.
    const vorn_engine::ParticleSystemPtr system = Fired("a");
    // One second of the point emitter that was kept gives one particle; the dropped entries add
    // none.
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 1);
}

// A bad entry costs only itself. Emitter 1 is a number, 3 has no position and 4 has a number for
// its position; affector 1 is text and 2 has no force. That leaves one emitter and one affector.
// The log counts entries from 1 as Lua does, while GetEmitter counts from 0.
TEST_F(ParticleTemplateTest, EntriesThatCannotBeReadAreLoggedAndSkipped) {
    StartWith(R"(PS.not_a_table = 5
                 PS.list_is_text = { emitters = "point" }
                 PS.bad_entries = { emitters = { 7, point(), { type = "point" }, { type = "point", position = 3 } },
                                    affectors = { "linear_force", { type = "linear_force", position = { 0, 0 } },
                                                  { type = "linear_force", position = { 0, 0 }, force = { 0, 9 } } } }
                 PS.fine = { emitters = { point() } })");
    EXPECT_EQ(LogCount("| Error     | particle system template [not_a_table] is not a table, skipped. | at "), 1);
    EXPECT_EQ(LogCount("particle system template [bad_entries]: emitter 1 is not readable, skipped."), 1);
    EXPECT_EQ(LogCount("particle system template [bad_entries]: emitter 3 is not readable, skipped."), 1);
    EXPECT_EQ(LogCount("particle system template [bad_entries]: emitter 4 is not readable, skipped."), 1);
    EXPECT_EQ(LogCount("particle system template [bad_entries]: affector 1 is not readable, skipped."), 1);
    EXPECT_EQ(LogCount("particle system template [bad_entries]: affector 2 is not readable, skipped."), 1);
    EXPECT_EQ(GetParticleTemplate("bad_entries")->EmitterCount(), 1);
    EXPECT_EQ(GetParticleTemplate("bad_entries")->AffectorCount(), 1);
    // Text in place of the list counts as no emitters.
    EXPECT_EQ(GetParticleTemplate("list_is_text")->EmitterCount(), 0);
    EXPECT_EQ(GetParticleTemplate("fine")->EmitterCount(), 1);
    // The skipped template is not there: asking for it gives the default.
    EXPECT_EQ(GetParticleTemplate("not_a_table")->EmitterCount(), 0);
    // This line comes from the lookup just above and not from the loading, so the check has to
    // follow that lookup.
    EXPECT_EQ(LogCount("particle system template [not_a_table] not exist. using default"), 1);
}

// The limit keeps the front of the list: of emitters with rates 1 to 23 those with rates 1 to 20
// stay, so index 19 has rate 20. The warnings still name the full lengths, 23 and 21.
TEST_F(ParticleTemplateTest, MoreThanTwentyEmittersOrAffectorsKeepTheFirstTwenty) {
    StartWith(R"(local e, a = {}, {}
                 for i = 1, 23 do e[i] = point({ emission_rate = i }) end
                 for i = 1, 21 do a[i] = { type = "linear_force", position = { 0, 0 }, force = { 0, i } } end
                 PS.many = { emitters = e, affectors = a })");
    const ParticleTemplatePtr t = GetParticleTemplate("many");
    ASSERT_EQ(t->EmitterCount(), 20);
    EXPECT_EQ(t->GetEmitter(19)->Fields().emission_rate, 20);
    EXPECT_EQ(t->AffectorCount(), 20);
    EXPECT_EQ(LogCount("| Warning   | particle system template [many] has 23 emitters, keeping the first 20."), 1);
    EXPECT_EQ(LogCount("| Warning   | particle system template [many] has 21 affectors, keeping the first 20."), 1);
    // Every one of the 20 runs.
    const vorn_engine::ParticleSystemPtr system = Fired("many");
    system->Update(1.0f);
    // Emitter i gives i particles in one second, so the 20 together give 1 + 2 + ... + 20 = 210.
    // All 23 would give 276, and one left idle would give fewer than 210.
    EXPECT_EQ(system->LiveCount(), 20 * 21 / 2);
}

// The second load goes through the whole PS table, so it warns for b as well, though only a was
// changed in between.
TEST_F(ParticleTemplateTest, LoadingAgainWarnsForEveryNameAndKeepsTheFirstTemplates) {
    StartWith("PS.a = { emitters = { point() } }\nPS.b = {}\n");
    const ParticleTemplatePtr first = GetParticleTemplate("a");
    // Changing PS in Lua does not touch a template already made. The new, empty a is offered by
    // the load that follows and refused, so the emitter count below stays 1.
    ASSERT_EQ(vorn_engine::DoLuaString("PS.a = {}"), 0);
    vorn_engine::LoadPsTable();
    EXPECT_EQ(LogCount("| Warning   | particle system template [a] already exist. | at vorn_ps_manager.cpp:"), 1);
    EXPECT_EQ(LogCount("| Warning   | particle system template [b] already exist. | at vorn_ps_manager.cpp:"), 1);
    EXPECT_EQ(GetParticleTemplate("a"), first);
    EXPECT_EQ(GetParticleTemplate("a")->EmitterCount(), 1);
}

// Each lookup of a missing name warns again, so two systems give two lines, yet both get the same
// default template. It has no emitters, so the system has no particles and is no longer active
// after its first update.
TEST_F(ParticleTemplateTest, AMissingTemplateWarnsForEverySystemAndShowsNothing) {
    StartWith("");
    const std::string line =
        "| Warning   | particle system template [nope] not exist. using default. | at vorn_ps_manager.cpp:";
    const vorn_engine::ParticleSystemPtr one = Fired("nope");
    const vorn_engine::ParticleSystemPtr two = Fired("nope");
    EXPECT_EQ(LogCount(line), 2);
    EXPECT_EQ(one->GetTemplate(), two->GetTemplate());
    one->Update(1.0f);
    EXPECT_EQ(one->LiveCount(), 0);
    EXPECT_FALSE(one->IsActive());
}

// Once the registry is cleared the name a is no longer found, but the system still gets a template
// object and not a null pointer.
TEST_F(ParticleTemplateTest, ASystemMadeBeforeOrAfterTheTemplatesStillHasAnEmptyOne) {
    StartWith("PS.a = { emitters = { point() } }");
    vorn_engine::ClearParticleTemplates();
    const vorn_engine::ParticleSystemPtr system = Fired("a");
    ASSERT_TRUE(system->GetTemplate());
    EXPECT_EQ(system->GetTemplate()->EmitterCount(), 0);
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 0);
}

// The registry lets go before the first update, so the system's own pointer has to keep the
// template and its emitter alive. Two updates of one second then give one particle each.
TEST_F(ParticleTemplateTest, ATemplateOutlivesTheRegistryWhileASystemUsesIt) {
    StartWith("PS.a = { emitters = { point() } }");
    const vorn_engine::ParticleSystemPtr system = Fired("a");
    vorn_engine::ClearParticleTemplates();
    system->Update(1.0f);
    system->Update(1.0f);
    EXPECT_EQ(system->LiveCount(), 2);
}

// Emits like a point but names itself apart.
class MarkedEmitter : public vorn_engine::PointEmitter {
public:
    const char* TypeName() const override { return "marked"; }
};

// The template is added after the start because emitters are made while templates load, so the
// creator in place at that moment decides their type.
TEST_F(ParticleTemplateTest, RegisteringANameAgainReplacesItsCreator) {
    StartWith("");
    // The creator keeps no pointer to the new object, so whoever calls it has to own it.
    vorn_engine::EmitterFactoryInstance().Register("point") = []() -> vorn_engine::Emitter* { return new MarkedEmitter; };
    ASSERT_EQ(vorn_engine::DoLuaString("PS.later = { emitters = { point() } }"), 0);
    vorn_engine::LoadPsTable();
    // Registers the engine's own types again, so that the replacement does not stay in place for
    // later tests. The emitter already made keeps its type, which the next line still sees.
    vorn_engine::RegisterEmitterTypes();
    EXPECT_STREQ(GetParticleTemplate("later")->GetEmitter(0)->TypeName(), "marked");
}

}  // namespace
