// The program's content on the engine: the monster's win window is struck by bolts, and the
// level's end texts, banner and win window texts carry their letter effects.
#include "program_content.h"
#include "resource_fixture.h"

#include "vorn_lightning_node.h"
#include "vorn_node_factory.h"
#include "vorn_text_effects.h"
#include "vorn_text_node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs against the program's own tables and pictures, so a change to that content can fail these
// tests with the engine unchanged.
class EffectsContentTest : public vorn_test::ResourceFixture {
protected:
    // The content is copied before the core starts. A failed start is fatal here, and the test
    // body is then not run.
    void SetUp() override {
        ResourceFixture::SetUp();
        vorn_test::CopyAllProgramContent(root_ / "program");
        ASSERT_TRUE(vorn_engine::InitCore());
    }
};

TEST_F(EffectsContentTest, TheMonstersWindowIsStruckByBoltsAtItsPictureEachTimeItOpens) {
    // The window is looked up anew in each round and its pointer let go at the end, so the second
    // round shows that the bolts strike again and are not left over from the first.
    for (int opening = 0; opening < 2; ++opening) {
        vorn_engine::NodePtr window = vorn_engine::GetNodeByName("g_int_levelwin_monster");
        ASSERT_TRUE(window);
        int bolts = 0;
        for (const vorn_engine::NodePtr& child : window->GetChildren()) {
            auto bolt = std::dynamic_pointer_cast<vorn_engine::LightningNode>(child);
            // Other children of the window are passed over; the count after the loop makes sure
            // that the checks ran for two bolts.
            if (!bolt) continue;
            ++bolts;
            SCOPED_TRACE(bolt->GetId());
            EXPECT_EQ(bolt->GetState(), vorn_engine::LightningNode::kFadingIn);
            // Must stop the test when it fails, because the first and last segments are read next.
            ASSERT_GT(bolt->GetSegments().size(), 5u);
            // Both bolts end at the same point, (512, 354), and start near the top, above y = 100.
            EXPECT_FLOAT_EQ(bolt->GetSegments().back().corner[2].x, 512);
            EXPECT_FLOAT_EQ(bolt->GetSegments().back().corner[2].y, 354);
            EXPECT_LT(bolt->GetSegments().front().corner[0].y, 100);
            EXPECT_TRUE(bolt->GetSprite()->GetTexture());
        }
        EXPECT_EQ(bolts, 2);
    }
}

TEST_F(EffectsContentTest, EndTextsBannerAndWinWindowTextsCarryTheirLetterEffects) {
    const struct {
        const char* node;
        const char* effect;
    } cases[] = {
        {"nt_g_int_level_start_go", "zoom"},   {"nt_g_int_level_win_battle", "zoom"},
        {"nt_g_int_level_win", "move"},        {"nt_g_int_failed_normal", "move"},
        {"nt_g_int_levelwin_title", "wave"},   {"nt_g_int_levelwin_continue", "wave"},
    };
    // The tables are read directly, so the effect is checked as the content states it and not
    // through the node that uses it.
    const vorn_engine::StackValue nodes = vorn_engine::LuaState::Instance().GetGlobal("NODES");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        const vorn_engine::StackValue algorithm = nodes.GetField(c.node).GetField("algorithm");
        vorn_engine::TextEffectPtr effect = vorn_engine::CreateTextEffect(algorithm);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->TypeName(), c.effect);
        EXPECT_TRUE(vorn_engine::GetTextNode(c.node));
    }
    // The won level's letters drop in from above; the lost level's fall away below.
    const auto move = [&nodes](const char* node) {
        // The parameters belong to letter effects, so the general effect pointer is narrowed
        // first. They come as texts and are turned into numbers for the comparisons of sign and
        // mode.
        auto effect = std::dynamic_pointer_cast<vorn_engine::LetterEffect>(
            vorn_engine::CreateTextEffect(nodes.GetField(node).GetField("algorithm")));
        return std::make_pair(std::stof(effect->GetParam("delta_y")), std::stoi(effect->GetParam("mode")));
    };
    // Vertical positions grow downwards, so a negative offset lies above the text's place and a
    // positive one below it.
    EXPECT_LT(move("nt_g_int_level_win").first, 0);
    EXPECT_EQ(move("nt_g_int_level_win").second, 0);
    EXPECT_GT(move("nt_g_int_failed_normal").first, 0);
    EXPECT_NE(move("nt_g_int_failed_normal").second, 0);
}

}  // namespace
