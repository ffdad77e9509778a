/*
 * Tests the Fx class by itself, without nodes or a frame loop. Each test builds an Fx by
 * descriptor name from the table that SetUp installs, or from one of its own, steps it with Update
 * and reads time, position, scale, colour and the finish state. Two clocks matter: raw time adds
 * up the steps as given, while the fx's time is scaled by the pause channel and drives lifetime
 * and the other channels. Further tests cover restarts, the ways to start again, missing
 * descriptors and copies.
 */
#include "node_test_util.h"

#include "vorn_fx.h"
#include "vorn_lua.h"
#include "vorn_random.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using vorn_engine::Fx;

const float kPi = 3.14159265f;
// Passed for a coordinate to take the descriptor's own value from pos, which holds start x, y and
// then end x, y.
const float kUnset = vorn_engine::kFxUnsetCoord;

class FxTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorn_engine::SeedRandom(7);
        // Channel data comes in threes: a time in ms, then the low and high bound of the value
        // there. Equal bounds fix the value, while { 0, 0, 1000 } draws one, which is why the seed
        // is set first. With param = 1 the first number is the motion's progress from 0 to 100
        // instead. Most entries differ from a plain one in a single key, so each shows the effect
        // of that key.
        vorn_test::SetFxTable(R"({
            line = { pos = { 0, 0, 400, 300 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } } },
            ramp = { pos = { 0, 0, 1000, 0 }, motion = { type = 1 }, velocity = { data = { 0, 0, 0, 1000, 100, 100 } } },
            fade_by_way = { pos = { 0, 0, 100, 0 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } },
                            color_a = { param = 1, data = { 0, 0, 0, 100, 255, 255 } } },
            random = { pos = { 0, 0, 100, 0 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } },
                       hscale = { data = { 0, 0, 1000 } } },
            once = { stopflags = 1, lifetime = 0, pos = { 0, 0, 0, 0 } },
            endless_at_once = { stopflags = 1, lifetime = 0, restarts = -1, pos = { 0, 0, 0, 0 } },
            three_runs = { stopflags = 1, lifetime = 500, restarts = 2, pos = { 0, 0, 0, 0 } },
            endless = { stopflags = 1, lifetime = 500, restarts = -1, pos = { 0, 0, 0, 0 } },
            no_flags = { lifetime = 0, pos = { 0, 0, 0, 0 } },
            motion_flag_alone = { stopflags = 2, pos = { 0, 0, 0, 0 } },
            line_of_no_length = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                                  velocity = { data = { 0, 100, 100 } } },
            no_velocity = { stopflags = 2, pos = { 0, 0, 100, 0 }, motion = { type = 1 } },
            double_speed = { pos = { 0, 0, 0, 0 }, pause = { data = { 0, 2, 2 } } },
            no_pos = { motion = { type = 1 }, velocity = { data = { 0, 100, 100 } } },
            unknown_motion = { pos = { 5, 6, 0, 0 }, motion = { type = 9 } },
            text_motion = { pos = { 5, 6, 0, 0 }, motion = 'line' },
            wide = { pos = { 0, 0, 0, 0 }, hscale = { data = { 0, 2, 2 } } },
            modules = { pos = { 0, 0, 0, 0 }, additional_modules = {
                { name = 'glow', func = { data = { 0, 1, 1 } } }, 5,
                { name = 'glow', func = { data = { 0, 2, 2 } } },
                { func = { data = { 0, 3, 3 } } },
                { name = 'spin', func = 7 } } },
        })");
    }
};

TEST_F(FxTest, AFreshFxIsFinishedAtTheOriginWithTheDefaults) {
    Fx fx;
    EXPECT_TRUE(fx.IsFinished());
    // A finished fx with no restarts left ignores updates, so a whole second leaves its time at 0.
    fx.Update(1);
    EXPECT_EQ(fx.GetTime(), 0);
    EXPECT_EQ(fx.GetX(), 0);
    EXPECT_EQ(fx.GetY(), 0);
    EXPECT_EQ(fx.GetAngle(), 0);
    EXPECT_EQ(fx.GetHScale(), 1);
    EXPECT_EQ(fx.GetVScale(), 1);
    const vorn_engine::ColorRGBA color = fx.GetColor();
    EXPECT_EQ(std::vector<float>({color.r, color.g, color.b, color.a}), std::vector<float>({1, 1, 1, 1}));
    EXPECT_FALSE(fx.GetMotion());
}

// Time, restarts left and the finish test after each update.
struct RunState {
    // Times can be compared exactly because the steps used, such as 0.25, and their sums have
    // exact float values.
    float time;
    int restarts_left;
    bool finished;
};

bool operator==(const RunState& a, const RunState& b) {
    return a.time == b.time && a.restarts_left == b.restarts_left && a.finished == b.finished;
}

// Lets a failed comparison print the states in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const RunState& s) {
    return out << "{" << s.time << ", " << s.restarts_left << ", " << s.finished << "}";
}

TEST_F(FxTest, RunsEndByTheirStopflagsAndRestartAsOftenAsAsked) {
    // The restart happens within the update that reaches the end. With a lifetime of 500 ms and
    // steps of 0.25 s, the second update of three_runs reaches 0.5, uses up a restart and leaves
    // time 0 with 1 left. Only the last run, with none left, stays at 0.5 and finished.
    struct Case {
        const char* fx;
        float dt;
        std::vector<RunState> after;  // one entry per update
    };
    const Case cases[] = {
        // Finished from the start: updates leave it alone...
        {"once", 0.1f, {{0, 0, true}, {0, 0, true}}},
        // ...unless it restarts, which it then does on every update.
        {"endless_at_once", 0.1f, {{0, -1, true}, {0, -1, true}}},
        // Three runs: 2, 1, 0 left at the ends of the first and second; the last stays finished.
        {"three_runs", 0.25f,
         {{0.25f, 2, false}, {0, 1, false}, {0.25f, 1, false}, {0, 0, false}, {0.25f, 0, false},
          {0.5f, 0, true}, {0.5f, 0, true}}},
        {"endless", 0.25f, {{0.25f, -1, false}, {0, -1, false}, {0.25f, -1, false}, {0, -1, false}}},
        // Without stopflags a run never ends; bit 1 needs a motion.
        {"no_flags", 10, {{10, 0, false}}},
        {"motion_flag_alone", 10, {{10, 0, false}}},
        // A line of no length is not moving: finished from its start.
        {"line_of_no_length", 1, {{0, 0, true}}},
        // No velocity: the line never gets anywhere.
        {"no_velocity", 5, {{5, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fx);
        Fx fx(c.fx, 0, 0, kUnset, kUnset);
        std::vector<RunState> states;
        for (size_t i = 0; i < c.after.size(); ++i) {
            fx.Update(c.dt);
            states.push_back({fx.GetTime(), fx.GetRestartsLeft(), fx.IsFinished()});
        }
        EXPECT_EQ(states, c.after);
    }
}

TEST_F(FxTest, StopEndsEvenAnEndlessFxUntilItIsStartedAgain) {
    Fx fx("endless", 0, 0, kUnset, kUnset);
    // Runs of two updates each: the ninth update is the first of a new run and leaves time at
    // 0.25.
    for (int i = 0; i < 9; ++i) fx.Update(0.25f);
    EXPECT_FALSE(fx.IsFinished());
    fx.Stop();
    EXPECT_TRUE(fx.IsFinished());
    // Stop clears the endless -1 as well; otherwise the next update would start the fx again.
    EXPECT_EQ(fx.GetRestartsLeft(), 0);
    fx.Update(0.25f);
    // Still the 0.25 from before Stop, so the update changed nothing.
    EXPECT_FLOAT_EQ(fx.GetTime(), 0.25f);
    // Brings back the restart count of the descriptor along with the time.
    fx.RestartTiming();
    EXPECT_FALSE(fx.IsFinished());
    EXPECT_EQ(fx.GetRestartsLeft(), -1);
}

TEST_F(FxTest, ANegativeTimeStepMovesTheFxBack) {
    Fx fx("line", 0, 0, 100, 0);
    // Reaches the end of the line at 100, but without stopflags the fx is not finished, so the
    // step back still counts: 100 - 0.5 x 100 = 50.
    fx.Update(1);
    fx.Update(-0.5f);
    EXPECT_FLOAT_EQ(fx.GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(fx.GetRawTime(), 0.5f);
    EXPECT_FLOAT_EQ(fx.GetX(), 50);
}

TEST_F(FxTest, ChannelsAreReadAtTheNewTimeAndTheMotionsProgress) {
    // The speed handed to the motion is the velocity at the end of the step.
    Fx ramp("ramp", 0, 0, kUnset, kUnset);
    // The velocity climbs from 0 to 100 over 1000 ms and is 50 at the end of this step, so the
    // line moves 0.5 x 50 = 25 pixels. Averaging over the step would give 12.5.
    ramp.Update(0.5f);
    EXPECT_FLOAT_EQ(ramp.GetX(), 25);
    EXPECT_FLOAT_EQ(ramp.GetVelocity(), 50);
    // A progress-based alpha follows the way done.
    Fx fade("fade_by_way", 0, 0, kUnset, kUnset);
    // 50 of 100 pixels done is a progress of 50, halfway up to 255. Read by time, 500 ms would lie
    // past the last key and give 255.
    fade.Update(0.5f);
    EXPECT_FLOAT_EQ(fade.ChannelValue(Fx::CHANNEL_COLOR_A), 127.5f);
    // The channel keeps its fraction, but the colour is cut to whole bytes: 127.5 becomes 127.
    EXPECT_FLOAT_EQ(fade.GetColor().a, 127 / 255.0f);
    EXPECT_EQ(fade.ChannelValue(Fx::CHANNEL_ANGLE), 0);
}

TEST_F(FxTest, APauseHoldsTheFxForItsTimeOfRealTimeAfterEachStart) {
    Fx fx("line", 0, 0, 100, 0);
    // The pause is a length in ms and the factor by which time runs during it. It is measured in
    // raw time, because time held still by a factor of 0 could never reach the end of the pause.
    fx.SetPause(1000, 0);
    fx.RestartTiming();
    for (int i = 0; i < 2; ++i) fx.Update(0.5f);
    EXPECT_EQ(fx.GetTime(), 0);
    // The update that ends exactly at 1 s is still held; the next one counts in full.
    EXPECT_FLOAT_EQ(fx.GetRawTime(), 1);
    EXPECT_EQ(fx.GetX(), 0);
    fx.Update(0.5f);
    EXPECT_FLOAT_EQ(fx.GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(fx.GetX(), 50);
    // Every start holds it again.
    fx.StartAt(10, 0);
    fx.Update(0.5f);
    EXPECT_EQ(fx.GetTime(), 0);
    EXPECT_EQ(fx.GetX(), 10);

    // The descriptor's own pause channel goes.
    Fx fast("double_speed", 0, 0, kUnset, kUnset);
    fast.Update(0.5f);
    EXPECT_FLOAT_EQ(fast.GetTime(), 1);
    fast.SetPause(1000, 0.5f);
    fast.RestartTiming();
    fast.Update(0.5f);
    // The new pause replaces the channel's factor of 2: 0.5 s x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(fast.GetTime(), 0.25f);
}

TEST_F(FxTest, UnsetChannelsGiveTheirDefaultsAndColoursStayInTheirBytes) {
    // An unset vscale follows hscale, but not the other way round. Angles are given in degrees and
    // returned in radians. Colours are cut to whole bytes and held within 0 to 255: 51.9 becomes
    // 51, or 0.2, and 0.5 becomes 0, while 300 and 1e12 give 1 and -1 gives 0.
    struct Case {
        const char* channels;
        float angle, hscale, vscale;
        std::vector<float> rgba;
    };
    const Case cases[] = {
        {"", 0, 1, 1, {1, 1, 1, 1}},
        {"hscale = { data = { 0, 2, 2 } }", 0, 2, 2, {1, 1, 1, 1}},
        {"hscale = { data = { 0, 2, 2 } }, vscale = { data = { 0, 3, 3 } }", 0, 2, 3, {1, 1, 1, 1}},
        {"vscale = { data = { 0, 3, 3 } }", 0, 1, 3, {1, 1, 1, 1}},
        {"angle = { data = { 0, 180, 180 } }", kPi, 1, 1, {1, 1, 1, 1}},
        // Truncated toward zero.
        {"color_r = { data = { 0, 51.9, 51.9 } }, color_a = { data = { 0, 0.5, 0.5 } }", 0, 1, 1,
         {0.2f, 1, 1, 0}},
        // Out of range: held at the ends, the neighbouring channels untouched.
        {"color_r = { data = { 0, 300, 300 } }, color_g = { data = { 0, -1, -1 } }, "
         "color_b = { data = { 0, 102, 102 } }, color_a = { data = { 0, 1e12, 1e12 } }",
         0, 1, 1, {1, 0, 0.4f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        vorn_test::SetFxTable(std::string("{ fx = { pos = { 0, 0, 0, 0 }, ") + c.channels + " } }");
        // No update is needed: the channels can be read at time 0 as soon as the fx is built.
        const Fx fx("fx", 0, 0, kUnset, kUnset);
        EXPECT_NEAR(fx.GetAngle(), c.angle, 1e-6);
        EXPECT_FLOAT_EQ(fx.GetHScale(), c.hscale);
        EXPECT_FLOAT_EQ(fx.GetVScale(), c.vscale);
        const vorn_engine::ColorRGBA color = fx.GetColor();
        const std::vector<float> rgba{color.r, color.g, color.b, color.a};
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(rgba[i], c.rgba[i], 1e-6) << i;
    }
}

TEST_F(FxTest, StartPointsTakeTheDescriptorsOwnWhereTheyAreUnset) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*start)(Fx&);
        float x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"StartAt", [](Fx& fx) { fx.StartAt(100, 50); }, 100, 50, 400, 300},
        {"Start with some unset", [](Fx& fx) { fx.Start(kUnset, 7, kUnset, 9); }, 0, 7, 400, 9},
        {"Start with all given", [](Fx& fx) { fx.Start(1, 2, 3, 4); }, 1, 2, 3, 4},
        {"StartMode restarting the timing", [](Fx& fx) { fx.StartMode(kUnset, kUnset, 8, 0, 2); }, 0, 0, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The points given here appear in none of the expected results: an unset coordinate goes
        // back to the descriptor's pos, not to the fx's previous points.
        Fx fx("line", -50, -50, -60, -60);
        c.start(fx);
        EXPECT_FLOAT_EQ(fx.GetX(), c.x0);
        EXPECT_FLOAT_EQ(fx.GetY(), c.y0);
        // 100 s at 100 pixels per second overshoots each of these lines, so the position shown is
        // the end point.
        fx.Update(100);
        EXPECT_FLOAT_EQ(fx.GetX(), c.x1);
        EXPECT_FLOAT_EQ(fx.GetY(), c.y1);
    }
}

TEST_F(FxTest, StartModesSetThePointsAndRestartAsMuchAsAsked) {
    // Mode 1 restarts the time and draws the random values anew, mode 2 restarts the time but
    // keeps them, and 0 or an unknown mode such as 7 only stores the points. The line has come to
    // 50 after 0.5 s, and just a restart moves it to the new start at 20.
    struct Case {
        int mode;
        float time, x;
        bool redrawn;
    };
    const Case cases[] = {
        // Points only: the running motion keeps its course.
        {0, 0.5f, 50, false},
        {1, 0, 20, true},
        {2, 0, 20, false},
        {7, 0.5f, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Fx fx("random", 0, 0, kUnset, kUnset);
        fx.Update(0.5f);
        // Drawn from 0 to 1000, so a change after StartMode reveals a new draw.
        const float hscale = fx.GetHScale();
        fx.StartMode(20, 0, kUnset, kUnset, c.mode);
        EXPECT_FLOAT_EQ(fx.GetTime(), c.time);
        EXPECT_FLOAT_EQ(fx.GetX(), c.x);
        EXPECT_EQ(fx.GetHScale() != hscale, c.redrawn);
    }
    // Without a motion new points show at once.
    Fx still("wide", 0, 0, kUnset, kUnset);
    still.SetTarget(3, 4, kUnset, kUnset);
    EXPECT_EQ(std::vector<float>({still.GetX(), still.GetY()}), std::vector<float>({3, 4}));
}

TEST_F(FxTest, ADescriptorWithoutPosOrAKnownMotionStillRuns) {
    Fx no_pos("no_pos", kUnset, kUnset, kUnset, kUnset);
    // Without pos there is nothing to replace the unset coordinates, and they become 0.
    EXPECT_EQ(std::vector<float>({no_pos.GetX(), no_pos.GetY()}), std::vector<float>({0, 0}));
    for (const char* name : {"unknown_motion", "text_motion"}) {
        Fx fx(name, kUnset, kUnset, kUnset, kUnset);
        // An unknown type or a motion that is no table leaves the fx without one, standing at the
        // start from pos.
        EXPECT_FALSE(fx.GetMotion()) << name;
        EXPECT_EQ(std::vector<float>({fx.GetX(), fx.GetY()}), std::vector<float>({5, 6})) << name;
    }
}

TEST_F(FxTest, ModulesAreLoadedByNameAndCopiedWithTheFx) {
    const Fx fx("modules", 0, 0, kUnset, kUnset);
    std::vector<std::string> names;
    for (const auto& module : fx.GetModules()) names.push_back(module.first);
    // Sorted by name, not in table order. The stray 5 is skipped, the entry without a name is kept
    // under the empty string, and spin exists though its func holds no data.
    EXPECT_THAT(names, ElementsAre("", "glow", "spin"));
    // A later entry of the same name loads into the same module.
    EXPECT_EQ(fx.GetModules().at("glow").Value(0, 0), 2);
    EXPECT_EQ(fx.GetModules().at("").Value(0, 0), 3);
    EXPECT_FALSE(fx.GetModules().at("spin").IsSet());
    const Fx copy(fx);
    EXPECT_EQ(copy.GetModules().size(), 3u);
    EXPECT_EQ(copy.GetModules().at("glow").Value(0, 0), 2);
}

TEST_F(FxTest, AMissingNameKeepsWhatTheFxHeldAndStartsItBetweenThePoints) {
    Fx fx("wide", 0, 0, kUnset, kUnset);
    fx.Update(2);
    // A failed load is still a start: the channels loaded earlier stay, giving hscale 2, while
    // time and start point are set anew.
    fx.LoadByName("absent", 5, 6, kUnset, kUnset);
    EXPECT_FLOAT_EQ(fx.GetHScale(), 2);
    EXPECT_EQ(fx.GetTime(), 0);
    EXPECT_EQ(std::vector<float>({fx.GetX(), fx.GetY()}), std::vector<float>({5, 6}));

    // A new fx without descriptor never finishes and keeps its start point.
    const Fx fresh("absent", 8, 9, kUnset, kUnset);
    // Unlike a default-built Fx, which is finished from the outset, one built with an unknown name
    // keeps running with default values.
    EXPECT_FALSE(fresh.IsFinished());
    EXPECT_EQ(std::vector<float>({fresh.GetX(), fresh.GetY()}), std::vector<float>({8, 9}));

    // Even without an FX table at all.
    ASSERT_EQ(vorn_engine::DoLuaString("FX = nil"), 0);
    // The table that defined wide is gone, so its hscale of 2 is not found and the default of 1
    // applies.
    Fx orphan("wide", 1, 2, kUnset, kUnset);
    orphan.Update(1);
    EXPECT_FALSE(orphan.IsFinished());
    EXPECT_EQ(std::vector<float>({orphan.GetX(), orphan.GetY(), orphan.GetHScale()}), std::vector<float>({1, 2, 1}));
}

TEST_F(FxTest, ACopyContinuesTheRunWithAMotionOfItsOwn) {
    Fx fx("random", 0, 0, kUnset, kUnset);
    fx.Update(0.25f);
    Fx copy(fx);
    // Sharing one motion would let the copy's updates move the original too.
    EXPECT_NE(copy.GetMotion(), fx.GetMotion());
    // The drawn hscale is carried over, not drawn again.
    EXPECT_EQ(copy.GetHScale(), fx.GetHScale());
    EXPECT_EQ(copy.GetTime(), fx.GetTime());
    // Only the copy advances, to 0.5 s and 50 pixels; the original must stay at 0.25 s and 25.
    copy.Update(0.25f);
    EXPECT_FLOAT_EQ(copy.GetX(), 50);
    EXPECT_FLOAT_EQ(fx.GetX(), 25);
    EXPECT_FLOAT_EQ(fx.GetTime(), 0.25f);
}

}  // namespace
