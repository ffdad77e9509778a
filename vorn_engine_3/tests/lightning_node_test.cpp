// The lightning node: the bolt's build, its waves, fades and states, drawing and clones.

#include "resource_fixture.h"

#include "vorn_lightning_node.h"
#include "vorn_lua.h"
#include "vorn_node_factory.h"
#include "vorn_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using vorn_engine::LightningNode;
using vorn_engine::LightningNodePtr;
using vorn_engine::LuaVector;

class LightningNodeTest : public vorn_test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        WritePng("ribbon.png", 16, 8);
        Start(R"(
            TEXTURES = { ribbon = { file = "ribbon.png" } }
            IMAGES = { ribbon = { tex = "ribbon", x = 0, y = 0, w = 16, h = 8 } }
            NODES = { bolt = { type = 7, image = "ribbon", start_x = 0, start_y = 0, end_x = 100, end_y = 0,
                               segment_length = 10, segment_width = 2, alfa1 = 1, alfa2 = 0.1, stay_time = 5 } }
        )");
        vorn_engine::SeedRandom(77);
    }

    // A bolt loaded from the fields of a Lua table constructor.
    LightningNodePtr Make(const std::string& fields) {
        EXPECT_EQ(vorn_engine::DoLuaString("T = { " + fields + " }"), 0);
        auto node = std::make_shared<LightningNode>();
        node->LoadFields(vorn_engine::LuaState::Instance().GetGlobal("T"));
        return node;
    }
};

float Angle(LuaVector v) { return std::atan2(v.y, v.x); }
LuaVector Minus(LuaVector a, LuaVector b) { return {a.x - b.x, a.y - b.y}; }
float Length(LuaVector v) { return std::hypot(v.x, v.y); }

// The far joint's centre of a segment.
LuaVector FarJoint(const vorn_engine::LightningSegment& s) {
    return {(s.corner[2].x + s.corner[3].x) / 2, (s.corner[2].y + s.corner[3].y) / 2};
}

TEST_F(LightningNodeTest, BoltsAreBuiltFromStepsThenAClosingTriangle) {
    struct Case {
        const char* fields;
        size_t segments;
    };
    const Case cases[] = {
        // Shorter than 1.75 steps: the closing triangle alone.
        {"end_x = 17, segment_length = 10, segment_width = 2", 1},
        // Steps of 10 while 17.5 or more is left: 0 to 90, then the closing segment.
        {"end_x = 100, segment_length = 10, segment_width = 2", 10},
        // No step length: the step cap, then the closing segment.
        {"end_x = 100, segment_width = 2", 1002},
        // Start and end together: no direction, the closing segment alone.
        {"end_x = 0, segment_length = 10, segment_width = 2", 1},
        {"end_x = 0, segment_width = 2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        LightningNodePtr bolt = Make(std::string("start_x = 0, start_y = 0, end_y = 0, ") + c.fields);
        const auto& segments = bolt->GetSegments();
        ASSERT_EQ(segments.size(), c.segments);
        EXPECT_EQ(bolt->GetJointOffsets().size(), c.segments);
        EXPECT_EQ(bolt->GetState(), LightningNode::kFadingIn);
        for (const auto& s : segments)
            for (const LuaVector& corner : s.corner) EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
        const auto& last = segments.back();
        EXPECT_FLOAT_EQ(last.corner[2].x, last.corner[3].x);
        EXPECT_FLOAT_EQ(last.corner[2].y, 0);
    }
    // A straight bolt: side points 2 across the line, B below (+y) and A above, joined up.
    LightningNodePtr straight = Make("end_x = 100, segment_length = 10, segment_width = 2");
    const auto& segments = straight->GetSegments();
    for (size_t k = 0; k + 1 < segments.size(); ++k) {
        SCOPED_TRACE(k);
        const float x = 10.0f * static_cast<float>(k);
        const float xs[4] = {x, x, x + 10, x + 10}, ys[4] = {2, -2, -2, 2};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(segments[k].corner[i].x, xs[i], 1e-4);
            EXPECT_NEAR(segments[k].corner[i].y, ys[i], 1e-4);
            EXPECT_EQ(segments[k].color[i].a, 1);
        }
    }
    EXPECT_NEAR(segments.back().corner[0].x, 90, 1e-4);
    EXPECT_NEAR(segments.back().corner[2].x, 100, 1e-4);
}

TEST_F(LightningNodeTest, OnlyStepsOutsideTheConeSeenFromTheEndArePulledBack) {
    // Downward bolts. Turns of up to 5 degrees keep the first steps well inside the cone:
    // they keep their length. Turns of up to 170 degrees stray: every joint ends within 30
    // degrees (and the small random extra) of the line to the start, seen from the end.
    const LuaVector start{0, 0}, end{0, 400};
    LightningNodePtr gentle = Make("start_y = 0, end_y = 400, segment_length = 10, delta_angle = 5");
    LuaVector joint = start;
    for (size_t k = 0; k < 10; ++k) {
        const LuaVector next = FarJoint(gentle->GetSegments()[k]);
        EXPECT_NEAR(Length(Minus(next, joint)), 10, 1e-3) << k;
        joint = next;
    }
    LightningNodePtr wild = Make("start_y = 0, end_y = 400, segment_length = 10, delta_angle = 170");
    const float bound = std::acos(-1.0f) * (1.0f / 6 + 1.0f / 32) + 1e-4f;
    int pulled = 0;
    joint = start;
    for (size_t k = 0; k + 1 < wild->GetSegments().size(); ++k) {
        const LuaVector next = FarJoint(wild->GetSegments()[k]);
        float off = Angle(Minus(start, end)) - Angle(Minus(next, end));
        off = std::atan2(std::sin(off), std::cos(off));
        EXPECT_LE(std::fabs(off), bound) << k;
        if (std::fabs(Length(Minus(next, joint)) - 10) > 1e-3) ++pulled;
        joint = next;
    }
    EXPECT_GT(pulled, 0);
}

TEST_F(LightningNodeTest, TwoTravellingWavesMoveEveryJointButTheLastAcrossTheBolt) {
    // A downward bolt: across it is -x.
    LightningNodePtr bolt = Make(
        "end_y = 100, segment_length = 10, amplitude = 3, frequency = 2, velocity = 0.5, "
        "amplitude2 = 1, frequency2 = 4, velocity2 = 0.25, shape_phase = 0.3, alfa1 = 1");
    const size_t n = bolt->GetJointOffsets().size();
    ASSERT_EQ(n, 10u);
    float now = 0;
    for (float t : {0.25f, 0.75f}) {
        bolt->Advance(t - now);
        now = t;
        for (size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(testing::Message() << "t " << t << " joint " << k);
            const float kf = static_cast<float>(k);
            const float y = k + 1 == n ? 0
                                       : 3 * std::cos(2 * (t - kf * 0.5f)) + std::cos(4 * (t - kf * 0.25f) + 0.3f);
            EXPECT_NEAR(bolt->GetJointOffsets()[k].x, -y, 1e-4);
            EXPECT_NEAR(bolt->GetJointOffsets()[k].y, 0, 1e-4);
        }
    }
}

TEST_F(LightningNodeTest, FadesRunJointByJointAndTheFadeOutMayStartInTheSameUpdate) {
    // One segment, fading over half a second, its far joint a quarter second behind.
    LightningNodePtr bolt = Make("end_x = 10, segment_length = 10, alfa1 = 2, alfa2 = 0.25, stay_time = 2");
    struct Step {
        float dt;
        int state;
        float near_alpha, far_alpha;
    };
    const Step steps[] = {
        {0.25f, 0, 0.5f, 0},  {0.25f, 0, 1, 0.5f},   {0.25f, 1, 1, 1},  {1.25f, 1, 1, 1},
        {0.25f, 2, 1, 1},     {0.25f, 2, 0.5f, 1},   {0.25f, 2, 0, 0.5f}, {0.25f, 3, 0, 0},
        {5.0f, 3, 0, 0},
    };
    float time = 0;
    for (const Step& s : steps) {
        time += s.dt;
        SCOPED_TRACE(testing::Message() << "time " << time);
        bolt->Advance(s.dt);
        EXPECT_EQ(bolt->GetState(), s.state);
        const auto& segment = bolt->GetSegments()[0];
        EXPECT_FLOAT_EQ(segment.color[0].a, s.near_alpha);
        EXPECT_FLOAT_EQ(segment.color[1].a, s.near_alpha);
        EXPECT_FLOAT_EQ(segment.color[2].a, s.far_alpha);
        EXPECT_FLOAT_EQ(segment.color[3].a, s.far_alpha);
    }

    // Shown after its stay: the fade-in ends and the fade-out starts in one update.
    LightningNodePtr late = Make("end_x = 10, segment_length = 10, alfa1 = 2, alfa2 = 0.25, stay_time = 0.1");
    late->Advance(1);
    EXPECT_EQ(late->GetState(), LightningNode::kFadingOut);
    EXPECT_FLOAT_EQ(late->GetSegments()[0].color[0].a, 1);
    late->Advance(0.5f);
    EXPECT_FLOAT_EQ(late->GetSegments()[0].color[0].a, 0);
    EXPECT_FLOAT_EQ(late->GetSegments()[0].color[3].a, 0.5f);

    // No fade speed: invisible for ever, still fading in.
    LightningNodePtr dark = Make("end_x = 10, segment_length = 10");
    dark->Advance(100);
    EXPECT_EQ(dark->GetState(), LightningNode::kFadingIn);
    EXPECT_EQ(dark->GetSegments()[0].color[0].a, 0);
}

TEST_F(LightningNodeTest, DrawnAtTheKeysWithOffsetJointsAndTruncatedColours) {
    LightningNodePtr bolt = std::dynamic_pointer_cast<LightningNode>(vorn_engine::GetNodeByName("bolt"));
    ASSERT_TRUE(bolt);
    // The node takes its image as it is; here its texture is loaded afterwards.
    vorn_engine::GetSpriteByName("ribbon", true);
    bolt->SetPosition(300, 300);
    bolt->Advance(0.15f);
    bolt->UpdateTransform();
    const auto quads = Drawn([&] { bolt->Render(); });
    const auto& segments = bolt->GetSegments();
    const auto& offsets = bolt->GetJointOffsets();
    ASSERT_EQ(quads.size(), segments.size());
    const int corner_of[4] = {1, 2, 3, 0};
    for (size_t i = 0; i < quads.size(); ++i) {
        const LuaVector p = i == 0 ? LuaVector{} : offsets[i - 1], c = offsets[i];
        for (int v = 0; v < 4; ++v) {
            SCOPED_TRACE(testing::Message() << "segment " << i << " vertex " << v);
            const LuaVector& corner = segments[i].corner[corner_of[v]];
            const LuaVector& shift = v == 1 || v == 2 ? c : p;
            EXPECT_FLOAT_EQ(quads[i].v[v].x, corner.x + shift.x);
            EXPECT_FLOAT_EQ(quads[i].v[v].y, corner.y + shift.y);
            const float alpha = segments[i].color[corner_of[v]].a;
            EXPECT_EQ(quads[i].v[v].col, (static_cast<uint32_t>(alpha * 255) << 24) | 0xFFFFFFu);
        }
        EXPECT_NE(quads[i].tex, nullptr);
    }
    // At 0.15 s the start joint is at alpha 0.15 (38.25, truncated to 38), the next one 0.05.
    EXPECT_EQ(quads[0].v[0].col >> 24, 38u);
    EXPECT_EQ(quads[0].v[1].col >> 24, 12u);

    // Without an image the ribbon is untextured; a node never loaded draws nothing.
    LightningNodePtr plain = Make("end_x = 10, segment_length = 10");
    const auto untextured = Drawn([&] { plain->Render(); });
    ASSERT_EQ(untextured.size(), 1u);
    EXPECT_EQ(untextured[0].tex, nullptr);
    vorn_engine::NodePtr bare = vorn_engine::CreateLightningNode();
    bare->Update();
    EXPECT_TRUE(Drawn([&] { bare->Render(); }).empty());
}

TEST_F(LightningNodeTest, AFinishedBoltStaysDrawnInvisibleAndAliveAndClonesGoOnFromTheSameMoment) {
    LightningNodePtr bolt = Make("end_x = 10, segment_length = 10, alfa1 = 4, amplitude = 2, frequency = 1");
    bolt->Advance(0.3f);
    auto copy = std::dynamic_pointer_cast<LightningNode>(bolt->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSprite(), bolt->GetSprite());
    for (int frame = 0; frame < 3; ++frame) {
        bolt->Advance(0.2f);
        copy->Advance(0.2f);
        EXPECT_EQ(copy->GetState(), bolt->GetState());
        EXPECT_EQ(copy->GetSegments()[0].color[0].a, bolt->GetSegments()[0].color[0].a);
        EXPECT_EQ(copy->GetJointOffsets()[0].x, bolt->GetJointOffsets()[0].x);
    }
    EXPECT_EQ(bolt->GetState(), LightningNode::kFinished);
    EXPECT_TRUE(bolt->IsAlive());
    const LuaVector frozen = bolt->GetJointOffsets()[0];
    bolt->Advance(0.1f);
    EXPECT_EQ(bolt->GetJointOffsets()[0].y, frozen.y);
    const auto quads = Drawn([&] { bolt->Render(); });
    ASSERT_EQ(quads.size(), 1u);
    for (const auto& v : quads[0].v) EXPECT_EQ(v.col >> 24, 0u);
}

}  // namespace
