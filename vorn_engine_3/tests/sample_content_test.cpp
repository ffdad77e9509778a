// The program's own content on the engine: the sample text and the generated cursors.
#include "cursor_frame_callbacks.h"
#include "program_content.h"
#include "resource_fixture.h"

#include "vorn_text_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Each test calls InitCore itself, so the program's files are already in place under root_ when
// the engine starts.
class SampleContentTest : public vorn_test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        vorn_test::CopyProgramContent(root_ / "program");
    }
};

TEST_F(SampleContentTest, SampleTextIsWrappedToItsWidthAndCentred) {
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::TextNodePtr text = vorn_engine::GetTextNode("sample_text");
    ASSERT_EQ(text->GetFont()->GetName(), "font_main");
    EXPECT_GE(text->GetLineCount(), 3);
    EXPECT_LE(text->GetWidth(), 480);

    // Glyph cells are 25 x 31; gather each line's extent from the drawn glyphs.
    struct Extent {
        // The extent starts inside out, so the first glyph of a line sets both sides.
        float left = 1e9f, right = -1e9f;
    };
    // Keyed by the top of the glyph cells, so the map runs from the top line down and begin() is
    // the first line. Glyphs of one line must share exactly the same y, or the count below would
    // come out too high.
    std::map<float, Extent> lines;
    text->UpdateTransform();
    for (const platform::Quad& q : Drawn([&] { text->Render(); })) {
        Extent& line = lines[q.v[0].y];
        line.left = std::min(line.left, q.v[0].x);
        line.right = std::max(line.right, q.v[0].x + 25);
    }
    ASSERT_EQ(static_cast<int>(lines.size()), text->GetLineCount());
    // The block is centred on y 384 and its top is rounded down to a whole pixel.
    EXPECT_FLOAT_EQ(lines.begin()->first, std::floor(384 - text->GetHeight() / 2));
    for (const auto& [top, line] : lines) {
        SCOPED_TRACE(top);
        // A width of 480 around x 512 spans 272 to 752. The right side may reach 777, since a full
        // cell of 25 is counted for the last glyph.
        EXPECT_GE(line.left, 512 - 240);
        EXPECT_LE(line.right, 512 + 240 + 25);
        // Centred up to the glyph cell's spare width and the half-blank allowance.
        EXPECT_NEAR((line.left + line.right) / 2, 512, 16);
    }
}

TEST_F(SampleContentTest, GeneratedCursorsFollowTheMouseAtTheirHotSpots) {
    vorn_engine::SetFrameCallback(&vorn_test::SceneStep);
    vorn_engine::SetRenderCallback(&vorn_test::DrawCursorLayer);
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::SetCursorMode(false, true, platform::IDC_ARROW);
    vorn_engine::ReplaceCursor("cursor_menu");
    window_->MouseMove(0, 200, 150);
    // Frames 0 and 1 still draw cursor_menu at 200 - 1 = 199. Frame 2 draws cursor_hand at 200 -
    // 12 = 188, while y stays 150 - 1 = 149 for both.
    window_->At(2, [] { vorn_engine::ReplaceCursor("cursor_hand"); });
    window_->SetFrameLimit(3);
    vorn_engine::RunCore();
    vorn_engine::SetRenderCallback(nullptr);

    ASSERT_EQ(graphics_->Quads().size(), 3u);
    const float expected_x[3] = {199, 199, 188};  // hot spots (1, 1) and (12, 1)
    for (int frame = 0; frame < 3; ++frame) {
        const platform::Quad& q = graphics_->Quads()[static_cast<size_t>(frame)].quad;
        EXPECT_FLOAT_EQ(q.v[0].x, expected_x[frame]) << frame;
        EXPECT_FLOAT_EQ(q.v[0].y, 149) << frame;
        EXPECT_NE(q.tex, nullptr) << frame;
    }
    // Replacing swaps the top entry instead of pushing one, so two calls leave a single cursor.
    EXPECT_EQ(vorn_engine::GetCursorStack().size(), 1u);
    EXPECT_EQ(vorn_engine::GetCursorStack().back().system_icon, platform::IDC_HAND);
}

}  // namespace
