// Scrolling strips, cloud layers and the tick trigger, on the generated pictures.
#include "back_fixture.h"

#include "background_mover.h"
#include "cloud_layer.h"
#include "tick_chance.h"

#include "vorn_random.h"

#include <set>

namespace {

using back_test::BackFixture;

struct piece {
    float u, v, w, h, x, y;
    bool operator==(const piece& o) const {
        return u == o.u && v == o.v && w == o.w && h == o.h && x == o.x && y == o.y;
    }
};

std::ostream& operator<<(std::ostream& out, const piece& p) {
    return out << "(" << p.u << ", " << p.v << ", " << p.w << ", " << p.h << ") at (" << p.x << ", " << p.y << ")";
}

class StripTest : public BackFixture {
protected:
    // The pieces one render draws, read back from the quads: source rectangle in texels of
    // the 1024 by 140 strip, and the screen point of the top-left corner.
    std::vector<piece> Pieces(background_mover& mover) {
        std::vector<piece> pieces;
        for (const platform::Quad& q : Drawn([&] { background_mover_render(mover); })) {
            const auto* texture = static_cast<vorn_engine::Texture*>(mover.node->GetSprite().GetTexture().get());
            const float tw = texture->GetTextureWidth(), th = texture->GetTextureHeight();
            pieces.push_back({q.v[0].tx * tw, q.v[0].ty * th, (q.v[2].tx - q.v[0].tx) * tw,
                              (q.v[2].ty - q.v[0].ty) * th, q.v[0].x, q.v[0].y});
        }
        return pieces;
    }
};

TEST_F(StripTest, StepsOfTenMillisecondsKeepTheRemainder) {
    background_mover mover;
    background_mover_setup(mover, "gb6_earth_1", 0, 600, 1, 2);
    background_mover_step(mover, 35);
    EXPECT_FLOAT_EQ(mover.offset, 3);
    EXPECT_EQ(mover.accumulated_ms, 5);
    background_mover_step(mover, 5);
    EXPECT_FLOAT_EQ(mover.offset, 4);
    EXPECT_EQ(mover.accumulated_ms, 0);
}

TEST_F(StripTest, WrapsPerDirection) {
    const struct {
        int direction;
        float speed;
        int steps;
        float offset;
    } cases[] = {
        {2, 1, 100, 100},     // a second to the right
        {2, 1, 1024, 0},      // back where it began
        {1, 1, 1, 1023},      // to the left wraps at once
        {1, 1, 1024, 1024},   // reaching exactly 0 wraps to the full width
        {4, 14, 10, 0},       // down by its height
        {3, 14, 10, 140},     // up: exactly 0 wraps to the full height
        {7, 5, 10, 0},        // no direction: no motion
    };
    for (const auto& c : cases) {
        background_mover mover;
        background_mover_setup(mover, "gb6_earth_1", 0, 0, c.speed, c.direction);
        background_mover_step(mover, c.steps * 10);
        EXPECT_FLOAT_EQ(mover.offset, c.offset) << c.direction << " " << c.steps;
    }
}

TEST_F(StripTest, DrawsOneOrTwoPiecesThatFillThePicturesOwnArea) {
    background_mover right;
    background_mover_setup(right, "gb6_earth_1", 0, 600, 1, 2);
    EXPECT_EQ(Pieces(right), (std::vector<piece>{{0, 0, 1024, 140, 0, 600}}));
    background_mover_step(right, 1000);
    EXPECT_EQ(Pieces(right), (std::vector<piece>{{0, 0, 924, 140, 100, 600}, {924, 0, 100, 140, 0, 600}}));

    background_mover up;
    background_mover_setup(up, "gb6_earth_1", 10, 20, 14, 3);
    background_mover_step(up, 30);
    EXPECT_EQ(Pieces(up), (std::vector<piece>{{0, 0, 1024, 42, 10, 118}, {0, 42, 1024, 98, 10, 20}}));
    // At the full height only the second piece is left.
    background_mover_step(up, 70);
    EXPECT_EQ(Pieces(up), (std::vector<piece>{{0, 0, 1024, 140, 10, 20}}));

    background_mover still;
    background_mover_setup(still, "gb6_earth_1", 0, 0, 1, 0);
    EXPECT_TRUE(Pieces(still).empty());
    background_mover unloaded;
    EXPECT_TRUE(Pieces(unloaded).empty());
}

TEST_F(StripTest, AStripTableWithoutItsStartIsSkipped) {
    back_lua_state().DoLuaString("strip = { node = 'gb6_fog', vel = 1, dir = 1 }");
    background_mover mover;
    background_mover_load(mover, back_lua_state().GetGlobal("strip"), "strip");
    EXPECT_FALSE(mover.active);
    EXPECT_EQ(LogCount("strip.start_pos is not a table"), 1);
    background_mover_load(mover, back_lua_state().GetGlobal("missing"), "missing");
    EXPECT_FALSE(mover.active);
}

class CloudTest : public BackFixture {
protected:
    void SetUp() override {
        BackFixture::SetUp();
        // Fast and still effects of the tests' own; gb_cloud_2 is 200 by 100, hot spot centred.
        vorn_engine::DoLuaString(R"(
            FX.test_fast = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 1000, 1000 } } }
            FX.test_still = { stopflags = 0, pos = { 0, 0, 0, 0 } })");
    }

    // A cloud set of one kind of entry, num_clouds of them.
    void Load(const std::string& settings, int count, const std::string& entry) {
        std::string clouds;
        for (int i = 0; i < count; ++i) clouds += entry + ", ";
        back_lua_state().DoLuaString("set = { " + settings + ", num_clouds = " + std::to_string(count) +
                                     ", clouds = { " + clouds + " } }");
        cloud_set_load(layer, back_lua_state().GetGlobal("set"), "set");
    }

    static std::string Entry(const std::string& node, const std::string& fx, float x, float y,
                             const std::string& start_area) {
        return "{ node = '" + node + "', fx = '" + fx + "', move_type = 1, is_random_appear = false, pos_start = { " +
               std::to_string(x) + ", " + std::to_string(y) + " }, rect_full_area = { 0, 0, 0, 0 }, rect_start_area = " +
               start_area + ", rect_end_area = { -500, 0, -499, 1 } }";
    }

    static platform::TextureHandle TextureOf(const vorn_engine::ImageNodePtr& node) {
        return static_cast<vorn_engine::Texture*>(node->GetSprite().GetTexture().get())->GetHandle();
    }

    int InUse() const {
        int n = 0;
        for (const cloud_slot& slot : layer.slots) n += slot.in_use;
        return n;
    }

    void RenderFrames(int frames) { RunFrames(frames, 0.0625f, nullptr, [this] { cloud_layer_render(layer); }); }

    cloud_layer layer;
};

TEST_F(CloudTest, ThirtySlotsAtMost) {
    Load("dir_border = 1, limit_border_min = -10000, limit_border_max = 10000", 40,
         Entry("gb_cloud_2", "test_still", 300, 100, "{ 900, 100, 901, 101 }"));
    EXPECT_EQ(InUse(), 30);
    EXPECT_EQ(layer.lineage_count, 30);
    EXPECT_EQ(layer.slots[29].lineage, 29);
}

TEST_F(CloudTest, ABorderCrossingStartsExactlyOneReplacementAtTheStartArea) {
    Load("dir_border = 1, limit_border_min = 100, limit_border_max = 10000", 1,
         Entry("gb_cloud_2", "test_fast", 300, 100, "{ 5000, 40, 5001, 41 }"));
    // The first cloud moves at once: 62.5 pixels a frame; its left edge passes 100 in frame 2.
    RenderFrames(2);
    EXPECT_EQ(InUse(), 1);
    RenderFrames(1);
    ASSERT_EQ(InUse(), 2);
    EXPECT_TRUE(layer.slots[0].replaced);
    EXPECT_FALSE(layer.slots[1].replaced);
    EXPECT_EQ(layer.slots[1].lineage, 0);
    // Its end keeps the start's y (move type 1); the effect's own pause stays.
    const vorn_engine::LuaVector start = layer.slots[1].node->GetPosition();
    EXPECT_NEAR(start.x, 5000 - 62.5, 0.01);
    EXPECT_FLOAT_EQ(start.y, 40);
    // The old cloud stays until its effect ends at -500 and starts nothing more.
    RenderFrames(6);
    EXPECT_EQ(InUse(), 2);
    EXPECT_TRUE(layer.slots[0].in_use);
    RenderFrames(8);
    EXPECT_FALSE(layer.slots[0].in_use);
    EXPECT_TRUE(layer.slots[1].in_use);
}

TEST_F(CloudTest, ACloudThatEndsWithoutCrossingIsReplacedInTheSameFrame) {
    Load("dir_border = 1, limit_border_min = -10000, limit_border_max = 10000", 1,
         Entry("gb_cloud_2", "test_fast", 300, 100, "{ 900, 40, 901, 41 }"));
    const vorn_engine::NodePtr first = layer.slots[0].node;
    for (int frame = 0; frame < 40 && layer.slots[0].node == first; ++frame) {
        RenderFrames(1);
        EXPECT_EQ(InUse(), 1);
    }
    // The replacement took the lowest free slot, which was the finished cloud's.
    EXPECT_NE(layer.slots[0].node, first);
    EXPECT_FLOAT_EQ(layer.slots[0].start_area.x1, 900);
}

TEST_F(CloudTest, ACloudPastTheUpperBorderIsCutDownToOneByOne) {
    Load("dir_border = 2, limit_border_min = 0, limit_border_max = 600", 2,
         Entry("gb_cloud_2", "test_still", 650, 100, "{ -300, 0, -299, 1 }"));
    back_lua_state().DoLuaString("set.clouds[2].pos_start = { 800, 100 }");
    cloud_set_load(layer, back_lua_state().GetGlobal("set"), "set");
    cloud_layer_update(layer);
    // Right edges 750 and 900: 50 pixels of the first are left, none of the second.
    EXPECT_FLOAT_EQ(layer.slots[0].node->GetSprite().GetWidth(), 50);
    EXPECT_FLOAT_EQ(layer.slots[0].node->GetSprite().GetHeight(), 100);
    EXPECT_FLOAT_EQ(layer.slots[1].node->GetSprite().GetWidth(), 1);
    EXPECT_FLOAT_EQ(layer.slots[1].node->GetSprite().GetHeight(), 1);
    // Both crossed their border; their replacements start left of the screen, uncut.
    EXPECT_EQ(InUse(), 4);
    EXPECT_FLOAT_EQ(layer.slots[2].node->GetSprite().GetWidth(), 200);
}

TEST_F(CloudTest, ASlotFilledDuringThePassIsVisitedLaterInIt) {
    // Every replacement starts beyond the border too, so one pass fills all slots.
    Load("dir_border = 1, limit_border_min = 500, limit_border_max = 10000", 1,
         Entry("gb_cloud_2", "test_still", 300, 100, "{ 0, 0, 1, 1 }"));
    cloud_layer_update(layer);
    EXPECT_EQ(InUse(), 30);
    // With every slot taken, a due replacement is dropped.
    for (cloud_slot& slot : layer.slots) slot.replaced = false;
    cloud_layer_update(layer);
    EXPECT_EQ(InUse(), 30);
}

TEST_F(CloudTest, CloudsAreDrawnByLineageTheFirstEntryAtTheBack) {
    back_lua_state().DoLuaString(R"(
        set = { dir_border = 1, limit_border_min = 100, limit_border_max = 10000, num_clouds = 2, clouds = {
            { node = 'gb_cloud_1', fx = 'test_still', move_type = 0, is_random_appear = false, pos_start = { 50, 0 },
              rect_full_area = { 0, 0, 0, 0 }, rect_start_area = { 900, 0, 901, 1 }, rect_end_area = { 0, 0, 1, 1 } },
            { node = 'gb_cloud_2', fx = 'test_still', move_type = 0, is_random_appear = true, pos_start = { 0, 0 },
              rect_full_area = { 600, 300, 601, 301 }, rect_start_area = { 900, 0, 901, 1 }, rect_end_area = { 0, 0, 1, 1 } } } })");
    cloud_set_load(layer, back_lua_state().GetGlobal("set"), "set");
    EXPECT_FLOAT_EQ(layer.slots[1].node->GetFx()->GetX(), 600);
    const std::vector<platform::Quad> quads = Drawn([&] { cloud_layer_render(layer); });
    // The first entry crossed at once: its replacement in slot 2 is drawn before slot 1.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(layer.slots[2].lineage, 0);
    EXPECT_EQ(quads[0].tex, quads[1].tex);
    EXPECT_NE(quads[1].tex, quads[2].tex);
    EXPECT_EQ(quads[0].tex, TextureOf(layer.slots[0].node));
    EXPECT_EQ(quads[2].tex, TextureOf(layer.slots[1].node));
}

TEST_F(CloudTest, EntriesWithoutTheirAreasAreSkippedAndTheRestStart) {
    back_lua_state().DoLuaString(R"(
        set = { dir_border = 1, limit_border_min = 0, limit_border_max = 1000, num_clouds = 3, clouds = {
            { node = 'gb_cloud_1', fx = 'test_still', pos_start = { 0, 0 }, rect_full_area = { 0, 0, 0, 0 },
              rect_start_area = { 0, 0, 1, 1 } },
            { node = 'gb_cloud_2', fx = 'test_still', pos_start = { 0, 0 }, rect_full_area = { 0, 0, 0, 0 },
              rect_start_area = { 0, 0, 1, 1 }, rect_end_area = { 0, 0, 1, 1 } },
            7 } })");
    cloud_set_load(layer, back_lua_state().GetGlobal("set"), "set");
    EXPECT_EQ(InUse(), 1);
    EXPECT_EQ(layer.slots[0].node_name, "gb_cloud_2");
    EXPECT_EQ(LogCount("set.clouds[1].rect_end_area is not a table"), 1);
    EXPECT_EQ(LogCount("set.clouds[3] is not a table"), 1);
    cloud_layer layer2;
    cloud_set_load(layer2, back_lua_state().GetGlobal("nothing"), "nothing");
    EXPECT_FALSE(layer2.active);
}

TEST_F(CloudTest, ASecondLoadForgetsEveryCloud) {
    Load("dir_border = 1, limit_border_min = -10000, limit_border_max = 10000", 3,
         Entry("gb_cloud_2", "test_still", 300, 100, "{ 900, 100, 901, 101 }"));
    Load("dir_border = 1, limit_border_min = -10000, limit_border_max = 10000", 2,
         Entry("gb_cloud_1", "test_still", 300, 100, "{ 900, 100, 901, 101 }"));
    EXPECT_EQ(InUse(), 2);
    EXPECT_EQ(layer.lineage_count, 2);
    EXPECT_EQ(layer.slots[0].node_name, "gb_cloud_1");
}

TEST_F(BackFixture, TickChanceDrawsOnlyOnTickFrames) {
    tick_30hz.ticked = false;
    vorn_engine::SeedRandom(7);
    const int expected = vorn_engine::RandomInt(0, 1000);
    vorn_engine::SeedRandom(7);
    EXPECT_FALSE(tick_chance(1, 0));
    EXPECT_FALSE(tick_chance(5, 0));
    EXPECT_EQ(vorn_engine::RandomInt(0, 1000), expected);

    tick_30hz.ticked = true;
    EXPECT_TRUE(tick_chance(1, 0));
    EXPECT_TRUE(tick_chance(0, 0));
    std::set<bool> seen;
    for (int i = 0; i < 200; ++i) seen.insert(tick_chance(3, 0));
    EXPECT_EQ(seen.size(), 2u);
    // k outside 0..n-1 never comes up.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(tick_chance(3, 5));
}

}  // namespace
