// The program's own content: the sample zone, hover window and manager list of
// content/config_gamedata over the generated art.
#include "cover_config.h"
#include "cover_manager.h"
#include "hit_zones.h"

#include "shared_config_fixture.h"

#include "vorn_text_node.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

class CoverContentTest : public shell_test::SharedConfigFixture {
protected:
    void SetUp() override {
        SharedConfigFixture::SetUp();
        namespace fs = std::filesystem;
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(QUORVANE_CONTENT_DIR, root_ / "program", options);
        fs::copy(QUORVANE_GENERATED_CONTENT_DIR, root_ / "program", options);
        ASSERT_TRUE(vorn_engine::InitCore());
        // As the game's data start-up loads them.
        intersects_load();
        covertext_config_load();
        covernode_config_load();
    }

    void TearDown() override {
        cover_manager_destroy(*covers);
        SharedConfigFixture::TearDown();
    }

    // Frames of 16 ms at (x, y); whether slot 0 was up after each, and the quads drawn.
    std::vector<bool> Frames(float x, float y, int frames) {
        std::vector<bool> shown;
        MoveMouse(x, y);
        graphics_->ClearQuads();
        RunFrames(frames, 0.016f, [&] {
            cover_manager_update(*covers);
            shown.push_back(covers->nodes[0].shown);
        }, [this] { cover_manager_render(*covers); });
        return shown;
    }

    std::unique_ptr<cover_manager> covers = std::make_unique<cover_manager>();
};

TEST_F(CoverContentTest, TheSampleWindowComesUpOverTheTestPictureAfterHalfASecond) {
    cover_managers_load(*covers, "a13_sample");
    ASSERT_TRUE(covers->used[0]);
    EXPECT_FALSE(covers->used[1]);
    EXPECT_TRUE(cover_text_state.GetGlobal("covertexts").IsTable());

    EXPECT_EQ(Frames(20, 20, 40), std::vector<bool>(40, false));
    EXPECT_TRUE(graphics_->Quads().empty());

    std::vector<bool> expected(40, false);
    std::fill(expected.begin() + 31, expected.end(), true);
    EXPECT_EQ(Frames(100, 100, 40), expected);
    const cover_node& cover = covers->nodes[0];
    EXPECT_EQ(cover.placement_node->GetId(), "cover_sample_frame");
    const auto text = std::dynamic_pointer_cast<vorn_engine::TextNode>(cover.content_node);
    ASSERT_TRUE(text);
    EXPECT_GT(text->LetterCount(), 20);
    // The panel and the letters.
    EXPECT_GT(graphics_->Quads().size(), 9u * 20);

    // Off the picture it fades out over 200 ms, then nothing is drawn.
    Frames(600, 600, 14);
    EXPECT_FALSE(cover.visible);
    graphics_->ClearQuads();
    Frames(600, 600, 1);
    EXPECT_TRUE(graphics_->Quads().empty());
    EXPECT_EQ(LogCount("not found"), 0);
    EXPECT_EQ(LogCount("No such"), 0);
    EXPECT_EQ(LogCount("can't"), 0);
}

}  // namespace
