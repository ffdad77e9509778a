// The scenes of the program's backgrounds as the manager drives them: their draw lists, the
// chariot's relays, and the e0_helios picture per scenario.
#include "back_fixture.h"

#include "back_scene_table.h"
#include "chariot_scene.h"

#include <algorithm>
#include <set>

namespace {

using back_test::BackFixture;
using names = std::vector<std::string>;

class BackScenesTest : public BackFixture {
protected:
    names DrawListOf(const std::string& background, int scenario = 1) {
        LoadStartUpGroup();
        load_back_config(background, scenario);
        Frames(1, 0.016f);
        return LastFrameDrawList();
    }
};

TEST_F(BackScenesTest, EachSceneDrawsBackToFrontInItsOwnOrder) {
    const struct {
        const char* background;
        names expected;
    } cases[] = {
        {"g_back_boat", {"gb5_back", "gb5_sun", "clouds", "gb5_wave_3", "gb5_ship", "gb5_wave_2", "gb5_wave_1"}},
        {"g_back_bull", {"gb1_sky", "gb1_sun", "clouds", "gb1_wave_1", "gb1_wave_2", "gb1_girl", "gb1_wave_3"}},
        // The second node of each relay runs out of sight but is drawn with the first.
        {"g_back_chariot",
         {"gb6_back", "gb6_fog", "gb6_earth_4", "gb6_earth_3", "gb6_tree_b", "gb6_earth_2", "gb6_chariot", "gb6_earth_1",
          "gb6_tree_f", "gb6_vine"}},
        {"g_back_e0_helios",
         {"gb38_back_1", "gb38_smoke", "gb38_ruin", "clouds", "gb38_temple", "gb38_fire", "gb38_cup", "bolt_ribbon",
          "gb38_light_spot", "clouds"}},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawListOf(c.background), c.expected) << c.background;
}

// A back picture shorter than the screen ends where a still ground turns opaque: in every
// scenario of its scene, what lies below the back is covered by an opaque texel of a later
// quad, so no clear shows through.
TEST_F(BackScenesTest, WhereABackEndsAboveTheFootAnOpaqueGroundCoversTheRest) {
    LoadStartUpGroup();
    const int width = window_->System_GetState(platform::HGE_SCREENWIDTH);
    const int height = window_->System_GetState(platform::HGE_SCREENHEIGHT);
    // Whether the upright quad shows an opaque texel at the pixel's centre.
    const auto opaque_at = [this](const platform::Quad& q, double x, double y) {
        const platform::Vertex &a = q.v[0], &c = q.v[2];
        const bool upright = q.v[1].y == a.y && q.v[3].x == a.x;
        if (!q.tex || !upright || x < a.x || x >= c.x || y < a.y || y >= c.y) return false;
        for (const platform::Vertex& v : q.v)
            if (v.col >> 24 != 0xFF) return false;
        const int tw = graphics_->Texture_GetWidth(q.tex), th = graphics_->Texture_GetHeight(q.tex);
        const double u = a.tx + (x - a.x) / (c.x - a.x) * (c.tx - a.tx), v = a.ty + (y - a.y) / (c.y - a.y) * (c.ty - a.ty);
        const int tx = std::clamp(static_cast<int>(u * tw), 0, tw - 1), ty = std::clamp(static_cast<int>(v * th), 0, th - 1);
        const uint32_t* texels = graphics_->Texture_Lock(q.tex, true, 0, 0, 0, 0);
        const bool opaque = texels && texels[static_cast<size_t>(ty) * tw + tx] >> 24 == 0xFF;
        graphics_->Texture_Unlock(q.tex);
        return opaque;
    };
    int cut_backs = 0;
    for (const back_scene_entry& scene : back_scene_table())
        for (int scenario = 1; scenario <= 7; ++scenario) {
            graphics_->ClearQuads();
            if (!load_back_config(scene.name, scenario)) continue;
            Frames(1, 0.016f);
            std::vector<platform::Quad> frame;
            for (const platform::RecordedQuad& q : graphics_->Quads())
                if (q.frame == window_->FramesRun() - 1) frame.push_back(q.quad);
            if (frame.empty()) continue;
            const float back_foot = frame.front().v[2].y;
            if (back_foot >= height) continue;
            ++cut_backs;
            int holes = 0;
            for (int y = static_cast<int>(back_foot); y < height; y += 3)
                for (int x = 0; x < width; x += 5)
                    holes += std::none_of(frame.begin() + 1, frame.end(),
                                          [&](const platform::Quad& q) { return opaque_at(q, x + 0.5, y + 0.5); });
            EXPECT_EQ(holes, 0) << scene.name << " " << scenario << ": its back ends at " << back_foot;
        }
    // The first chapter's view and the scenes of other chapters with a ground across the screen.
    EXPECT_GT(cut_backs, 0);
}

TEST_F(BackScenesTest, TheChariotsStripsScrollLeftAtTheirOwnSpeeds) {
    load_back_config("g_back_chariot", 1);
    graphics_->ClearQuads();
    // 11 frames of 16 ms make 17 steps of 10 ms.
    Frames(11, 0.016f);
    const auto& movers = g_back_chariot.scene.movers;
    EXPECT_NEAR(movers[0].offset, 1024 - 1.6 * 17, 0.01);  // effectw_earth_1, in front
    EXPECT_NEAR(movers[3].offset, 1024 - 0.25 * 17, 0.01);  // effectw_earth_4, far
    EXPECT_NEAR(movers[4].offset, 1024 - 0.3 * 17, 0.01);   // effectw_fog
    // Back, two pieces of each of five strips, two nodes of each relay, the chariot.
    EXPECT_EQ(LastFrameDrawList().size(), 10u);
    int last_frame_quads = 0;
    for (const platform::RecordedQuad& q : graphics_->Quads()) last_frame_quads += q.frame == window_->FramesRun() - 1;
    EXPECT_EQ(last_frame_quads, 1 + 10 + 6 + 1);
}

TEST_F(BackScenesTest, ChariotRelaysTakeTurnsOnTheirTimers) {
    load_back_config("g_back_chariot", 1);
    const auto& nodes = g_back_chariot.scene.nodes;
    // At load: the first of each pair runs from x 500, the second is parked at y 1000.
    for (int first : {2, 4, 6}) {
        EXPECT_FLOAT_EQ(nodes[first]->GetFx()->GetX(), 500);
        EXPECT_FLOAT_EQ(nodes[first]->GetFx()->GetY(), 0);
        EXPECT_FLOAT_EQ(nodes[first + 1]->GetFx()->GetY(), 1000);
    }
    EXPECT_EQ(nodes[2]->GetId(), "gb6_vine");
    EXPECT_NE(nodes[2], nodes[3]);

    // Quarter-second frames; the fx points are read after the update, before the render moves them.
    std::vector<std::array<int, 3>> current;
    std::vector<vorn_engine::LuaVector> second_vine, first_vine;
    Frames(4 * 90, 0.25f, [&] {
        const auto& r = g_back_chariot.relays;
        current.push_back({r[0].current, r[1].current, r[2].current});
        second_vine.push_back(nodes[3]->GetFx()->GetPosition());
        first_vine.push_back(nodes[2]->GetFx()->GetPosition());
    });
    // The vine switches once more than 28500 ms have passed: in frame 114 (28750 ms).
    EXPECT_EQ(current[113][0], 0);
    EXPECT_EQ(current[114][0], 1);
    EXPECT_FLOAT_EQ(second_vine[114].x, 900);
    EXPECT_FLOAT_EQ(second_vine[114].y, 0);
    EXPECT_FLOAT_EQ(second_vine[113].y, 1000);
    // 36 s later the first vine starts again at (900, 0).
    EXPECT_EQ(current[114 + 144][0], 1);
    EXPECT_EQ(current[115 + 144][0], 0);
    EXPECT_FLOAT_EQ(first_vine[115 + 144].x, 900);
    EXPECT_FLOAT_EQ(first_vine[115 + 144].y, 0);
    // The front tree after 40 s, the back tree after 86 s.
    EXPECT_EQ(current[159][1], 0);
    EXPECT_EQ(current[160][1], 1);
    EXPECT_EQ(current[343][2], 0);
    EXPECT_EQ(current[344][2], 1);
}

TEST_F(BackScenesTest, HeliosShowsTheScenariosOwnBackPicture) {
    const struct {
        int scenario;
        const char* back;
    } cases[] = {{5, "gb38_back_5"}, {2, "gb38_back_2"}, {7, "gb38_back_7"}, {1, "gb38_back_1"},
                 {8, "gb38_back_1"}, {0, "gb38_back_1"}, {-3, "gb38_back_1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DrawListOf("g_back_e0_helios", c.scenario).front(), c.back) << c.scenario;
        EXPECT_EQ(g_back_e0_helios.nodes[0]->GetId(), c.back);
        EXPECT_EQ(g_back_e0_helios.scenario_name, "scenario_" + std::to_string(c.scenario));
    }
}

TEST_F(BackScenesTest, ReloadingTheBullStartsEveryNodeAndCloudAfresh) {
    load_back_config("g_back_bull", 1);
    Frames(20, 0.1f);
    const vorn_engine::NodePtr girl = g_back_bull.nodes[1];
    const vorn_engine::ImageNodePtr cloud = g_back_bull.clouds[0].slots[0].node;
    load_back_config("g_back_bull", 4);
    EXPECT_NE(g_back_bull.nodes[1], girl);
    EXPECT_NE(g_back_bull.clouds[0].slots[0].node, cloud);
    EXPECT_EQ(g_back_bull.clouds[0].lineage_count, 4);
    EXPECT_EQ(g_back_bull.scenario_name, "scenario_4");
}

TEST_F(BackScenesTest, CloudsKeepComingForMinutes) {
    load_back_config("g_back_bull", 1);
    // Held, so that no node's memory is reused by a later one.
    std::set<vorn_engine::ImageNodePtr> seen;
    int fewest = kCloudSlots;
    Frames(4 * 300, 0.25f, [&] {
        int in_use = 0;
        for (const cloud_slot& slot : g_back_bull.clouds[0].slots) {
            in_use += slot.in_use;
            if (slot.in_use) seen.insert(slot.node);
        }
        fewest = std::min(fewest, in_use);
    });
    EXPECT_GE(fewest, 4);
    EXPECT_GT(seen.size(), 12u);
}

TEST_F(BackScenesTest, TheTableHoldsThirtySevenNamesInOrderWithSixUpdates) {
    const auto& table = back_scene_table();
    std::set<std::string> unique;
    int updates = 0;
    for (const back_scene_entry& entry : table) {
        unique.insert(entry.name);
        updates += entry.update != nullptr;
    }
    EXPECT_EQ(unique.size(), 37u);
    EXPECT_EQ(updates, 6);
    EXPECT_STREQ(table[0].name, "g_back_bull");
    EXPECT_STREQ(table[4].name, "g_back_boat");
    EXPECT_STREQ(table[5].name, "g_back_chariot");
    EXPECT_STREQ(table[23].name, "g_back_e5_cyclop");
    EXPECT_STREQ(table[36].name, "g_back_e0_helios");
}

}  // namespace
