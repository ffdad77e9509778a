// The backgrounds' moving pictures as the level shows them: e0_helios's bolt into the cup, its
// swirling smoke and breathing light spot, and the boat's and bull's rippling waves and suns.
#include "back_fixture.h"

#include <cmath>

namespace {

using back_test::BackFixture;

class BackDistortionsTest : public BackFixture {
protected:
    // The quads of one picture drawn in the last frame.
    std::vector<platform::Quad> LastFrameQuadsOf(const std::string& texture) const {
        const auto found = dynamic_cast<vorn_engine::Texture*>(vorn_engine::FindResourceByName("tex_" + texture).get());
        std::vector<platform::Quad> quads;
        const int last = window_->FramesRun() - 1;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.frame == last && found && found->GetHandle() && q.quad.tex == found->GetHandle()) quads.push_back(q.quad);
        return quads;
    }

    // How far the mesh's vertices moved from one frame to the next, at most; and whether any
    // vertex is shaded below white.
    struct Motion {
        float moved = 0;
        bool shaded = false;
    };
    Motion MotionOf(const std::string& texture, size_t cells) {
        Frames(1, 1.0f / 30);
        const std::vector<platform::Quad> before = LastFrameQuadsOf(texture);
        Frames(3, 1.0f / 30);
        const std::vector<platform::Quad> after = LastFrameQuadsOf(texture);
        EXPECT_EQ(before.size(), cells) << texture;
        EXPECT_EQ(after.size(), cells) << texture;
        Motion m;
        for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            for (int v = 0; v < 4; ++v) {
                m.moved = std::max(m.moved, std::hypot(after[i].v[v].x - before[i].v[v].x, after[i].v[v].y - before[i].v[v].y));
                m.shaded = m.shaded || (after[i].v[v].col & 0xFFFFFF) != 0xFFFFFF;
            }
        return m;
    }
};

TEST_F(BackDistortionsTest, HeliosStrikesTheCupWithAShiningBoltFromTheSky) {
    LoadStartUpGroup();
    load_back_config("g_back_e0_helios", 3);
    Frames(60, 1.0f / 30);
    const std::vector<platform::Quad> bolt = LastFrameQuadsOf("bolt_ribbon");
    ASSERT_GT(bolt.size(), 10u);
    // From above the screen, joint to joint, down into the cup.
    EXPECT_LT(bolt.front().v[0].y, 0);
    EXPECT_NEAR(bolt.back().v[1].x, 830, 1);
    EXPECT_NEAR(bolt.back().v[1].y, 375, 1);
    for (size_t i = 1; i < bolt.size(); ++i) {
        EXPECT_FLOAT_EQ(bolt[i].v[0].x, bolt[i - 1].v[1].x) << i;
        EXPECT_FLOAT_EQ(bolt[i].v[3].y, bolt[i - 1].v[2].y) << i;
    }
    // Faded in whole, and still shining long after.
    for (const platform::Quad& q : bolt) EXPECT_EQ(q.v[0].col >> 24, 255u);
    Frames(300, 1.0f / 30);
    ASSERT_FALSE(LastFrameQuadsOf("bolt_ribbon").empty());
    EXPECT_EQ(LastFrameQuadsOf("bolt_ribbon").front().v[0].col >> 24, 255u);
}

TEST_F(BackDistortionsTest, SmokeSwirlsLightBreathesAndWavesAndSunsRipple) {
    const struct {
        const char* background;
        const char* texture;
        size_t cells;
        bool shaded;
    } cases[] = {
        {"g_back_e0_helios", "gb38_smoke", 9 * 6, false},
        {"g_back_e0_helios", "gb38_light_spot", 8 * 8, false},
        {"g_back_boat", "gb5_wave_1", 3 * 23, true},
        {"g_back_boat", "gb5_sun", 8 * 8, true},
        {"g_back_bull", "gb1_wave_2", 3 * 23, true},
        {"g_back_bull", "gb1_sun", 8 * 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texture);
        load_back_config(c.background, 1);
        Frames(15, 1.0f / 30);
        const Motion m = MotionOf(c.texture, c.cells);
        EXPECT_GT(m.moved, 0.5f);
        EXPECT_EQ(m.shaded, c.shaded);
    }
}

}  // namespace
