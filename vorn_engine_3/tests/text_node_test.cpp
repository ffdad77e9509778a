#include "resource_fixture.h"

#include "vorn_lua.h"
#include "vorn_node_factory.h"
#include "vorn_text_node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vorn_engine::NodeData;
using vorn_engine::TextNode;
using vorn_engine::TextNodePtr;

struct Corner {
    float x, y;
    bool operator==(const Corner& o) const { return x == o.x && y == o.y; }
};

std::ostream& operator<<(std::ostream& out, const Corner& c) {
    return out << "(" << c.x << ", " << c.y << ")";
}

// Glyph cells are 10x10. Blank (glyph 0) 4 wide, so every measure carries 2 more;
// 'a' 10; 'b' 10 with kerning 2; ' ' 6; 'x' has no glyph.
class TextNodeTest : public vorn_test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        Start(Sheet("glyphs", 64, 16, 10, 4) + R"(
            FONTS = { f = { num_symbols = 4, fw = 10, fh = 10, dh = 2, image = "glyphs",
                            w = { 4, 10, 10, 6 }, k = { 0, 0, 2, 0 },
                            char_map = { [97] = 1, [98] = 2, [32] = 3 } } }
            NODES = {
                title = { type = 4, layer = 3, font = "f", max_width = 40, text = "aa aa aa",
                          node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
                                        color = { 255, 255, 255, 255 } } },
            }
        )");
    }

    // A text node loaded from the fields of a Lua table constructor, at (100, 50).
    TextNodePtr Make(const std::string& fields) {
        EXPECT_EQ(vorn_engine::DoLuaString("T = { font = 'f', " + fields + " }"), 0);
        auto node = std::make_shared<TextNode>();
        node->SetPosition(100, 50);
        node->LoadFields(vorn_engine::LuaState::Instance().GetGlobal("T"));
        return node;
    }

    // Top-left corners of the drawn glyphs, in text order.
    std::vector<Corner> Corners(const vorn_engine::NodePtr& node) {
        node->UpdateTransform();
        std::vector<Corner> corners;
        for (const platform::Quad& q : Drawn([&] { node->Render(); }))
            corners.push_back(Corner{q.v[0].x, q.v[0].y});
        return corners;
    }
};

TEST_F(TextNodeTest, EmptyTextIsOneLineOfFontHeightWithoutLetters) {
    TextNodePtr node = Make("text = ''");
    EXPECT_EQ(node->GetLineCount(), 1);
    EXPECT_FLOAT_EQ(node->GetHeight(), 10);
    EXPECT_FLOAT_EQ(node->GetWidth(), 2);
    EXPECT_EQ(node->LetterCount(), 0);
    EXPECT_TRUE(Corners(node).empty());
}

TEST_F(TextNodeTest, LettersFollowAdvanceKerningAndLineStep) {
    // 'x' and the unmapped '\t' advance by the blank and make no letter.
    TextNodePtr node = Make("text = 'ab\\nxb\\ta'");
    EXPECT_EQ(node->GetLineCount(), 2);
    EXPECT_FLOAT_EQ(node->GetHeight(), 2 * 10 + 2);
    EXPECT_EQ(node->LetterCount(), 4);
    const std::vector<Corner> expected = {{100, 50}, {108, 50}, {102, 62}, {116, 62}};
    EXPECT_EQ(Corners(node), expected);
    // Widest line: 'x' 4 + 'b' 8 + '\t' 4 + 'a' 10, plus the allowance.
    EXPECT_FLOAT_EQ(node->GetWidth(), 28);
}

TEST_F(TextNodeTest, AlignmentPlacesEachLineByItsOwnWidthAndTheBlockByItsHeight) {
    // Line widths 20 ("ab") and 12 ("a"); block height 22.
    struct Case {
        int h_al, v_al;
        std::vector<Corner> corners;
    };
    const Case cases[] = {
        {0, 0, {{100, 50}, {108, 50}, {100, 62}}},
        {1, 1, {{90, 39}, {98, 39}, {94, 51}}},
        {2, 2, {{80, 28}, {88, 28}, {88, 40}}},
        {2, 0, {{80, 50}, {88, 50}, {88, 62}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h_al << "/" << c.v_al);
        TextNodePtr node = Make("text = 'ab\\na', h_al = " + std::to_string(c.h_al) +
                                ", v_al = " + std::to_string(c.v_al));
        EXPECT_EQ(Corners(node), c.corners);
    }
}

TEST_F(TextNodeTest, RightAlignedPenEndsHalfABlankLeftOfTheNode) {
    TextNodePtr node = Make("text = 'ab', h_al = 2, v_al = 2");
    const std::vector<Corner> corners = Corners(node);
    ASSERT_EQ(corners.size(), 2u);
    // The pen ends where the last glyph's advance does: half a blank (2) short of x.
    EXPECT_FLOAT_EQ(corners[1].x + 10, 100 - 2);
    // One line: its top is the font height above y.
    EXPECT_FLOAT_EQ(corners[0].y, 50 - 10);
}

TEST_F(TextNodeTest, WrappingInEveryBreakMode) {
    // A measure is the sum of its widths plus 2; line and word each carry it.
    struct Case {
        int mode;
        float max_width;
        const char* text;
        const char* wrapped;
    };
    const Case cases[] = {
        // No width: never wrapped.
        {0, 0, "aa aa aa aa aa", "aa aa aa aa aa"},
        {1, 0, "aa aa aa aa aa", "aa aa aa aa aa"},
        {2, 0, "aa aa aa aa aa", "aa aa aa aa aa"},
        // Mode 1: a line keeps the space before the word that went down.
        {1, 40, "aa aa aa", "aa \naa \naa"},
        {1, 40, "", ""},
        {1, 40, "a\nb", "a\nb"},
        // A word wider than the width stands alone, without an empty line before it.
        {1, 40, "a aaaaa a", "a \naaaaa \na"},
        {1, 40, "aaaaa a", "aaaaa \na"},
        {1, 40, "a\naaaaa a", "a\naaaaa \na"},
        {1, 40, "aaaaa", "aaaaa"},
        // Nor an empty line after it, when a space ends the text.
        {1, 40, "a aaaaa ", "a \naaaaa "},
        // Spaces stay at the end of a line; leading ones go, in a paragraph too.
        {1, 40, "aa  aa aa", "aa  \naa \naa"},
        {0, 40, "aaa  a", "aaa \na"},
        {1, 40, " aa", "aa"},
        // Mode 0: a break as soon as the next character does not fit.
        {0, 40, "aaaaa", "aaa\naa"},
        {0, 40, "aa aa", "aa a\na"},
        {0, 40, "a\n\na", "a\n\na"},
        // Mode 2: a paragraph stays one line.
        {2, 40, "aa aa aa", "aa aa aa"},
        {2, 40, "aa aa aa\naa aa aa", "aa aa aa\naa aa aa"},
        // No newline is added at the end, and a final one stays.
        {0, 40, "aaa\n", "aaa\n"},
        {1, 40, "aaa\n", "aaa\n"},
        {2, 40, "aaa\n", "aaa\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " width " << c.max_width << " ["
                                        << c.text << "]");
        vorn_engine::SetTextBreakMode(c.mode);
        TextNodePtr node = Make("max_width = " + std::to_string(c.max_width));
        node->SetTextUtf8(c.text);
        EXPECT_EQ(vorn_engine::WideToUtf8(node->GetText()), c.wrapped);
    }
}

TEST_F(TextNodeTest, WrappedLinesAreLaidOutOneBelowTheOther) {
    vorn_engine::SetTextBreakMode(1);
    TextNodePtr node = Make("max_width = 40, text = 'aa aa', v_al = 2");
    EXPECT_EQ(node->GetLineCount(), 2);
    EXPECT_FLOAT_EQ(node->GetHeight(), 22);
    // Line widths: "aa " 28, "aa" 22; the trailing space has a glyph but no visible ink.
    EXPECT_FLOAT_EQ(node->GetWidth(), 28);
    const std::vector<Corner> expected = {{100, 28}, {110, 28}, {120, 28}, {100, 40}, {110, 40}};
    EXPECT_EQ(Corners(node), expected);
}

TEST_F(TextNodeTest, EngineStartUpBreaksAtSpacesAndDescriptorsWrapWithTheirWidth) {
    vorn_engine::SetTextBreakMode(0);
    vorn_engine::ShutdownCore();
    ASSERT_TRUE(vorn_engine::InitCore());
    vorn_engine::NodePtr node = vorn_engine::GetNodeByName("title");
    EXPECT_EQ(node->TypeId(), 4);
    TextNodePtr text = vorn_engine::GetTextNode("title");
    EXPECT_EQ(text->GetLayer(), 3);
    EXPECT_EQ(vorn_engine::WideToUtf8(text->GetText()), "aa \naa \naa");
}

TEST_F(TextNodeTest, VividLettersDrawAtWholePixels) {
    for (bool vivid : {false, true}) {
        TextNodePtr node = Make(std::string("text = 'a', vivid_letters = ") + (vivid ? "true" : "false"));
        node->SetPosition(100.5f, 50.25f);
        const std::vector<Corner> corners = Corners(node);
        ASSERT_EQ(corners.size(), 1u);
        // The glyph's pivot is 10 right of and 5 below its corner.
        EXPECT_EQ(corners[0], (vivid ? Corner{100, 50} : Corner{100.5f, 50.25f})) << vivid;
    }
}

TEST_F(TextNodeTest, UnknownFontShowsNothing) {
    EXPECT_EQ(vorn_engine::DoLuaString("T = { font = 'nope', text = 'ab' }"), 0);
    auto node = std::make_shared<TextNode>();
    node->LoadFields(vorn_engine::LuaState::Instance().GetGlobal("T"));
    EXPECT_EQ(node->LetterCount(), 0);
    EXPECT_TRUE(Corners(node).empty());
    EXPECT_EQ(LogCount("font descriptor [nope] not found"), 1);
}

// Moves every glyph 3 to the right of where it was each time it runs.
class NudgeEffect : public vorn_engine::TextEffect {
public:
    std::string ToLua() const override { return "{ name = \"nudge\" }"; }
    std::string TypeName() const override { return "nudge"; }
    void LoadFields(const vorn_engine::StackValue& table) override {
        step = static_cast<float>(table.GetField("step").ToNumber());
    }
    void Apply(TextNode& node, float) override {
        ++runs;
        for (int i = 0; i < node.LetterCount(); ++i) {
            NodeData data;
            data.x = step * static_cast<float>(runs);
            node.SetLetterData(i, data);
        }
    }
    vorn_engine::TextEffectPtr Clone() const override { return std::make_shared<NudgeEffect>(*this); }
    float step = 0;
    int runs = 0;
};

TEST_F(TextNodeTest, LetterEffectMovesGlyphsAndAClonePlaysItsOwn) {
    vorn_engine::RegisterTextEffect("nudge", [] { return std::make_unique<NudgeEffect>(); });
    TextNodePtr node = Make("text = 'ab', algorithm = { name = 'nudge', step = 3 }");
    node->Update();
    EXPECT_EQ(Corners(node), (std::vector<Corner>{{103, 50}, {111, 50}}));

    vorn_engine::NodePtr copy = node->Clone();
    copy->SetPosition(0, 0);
    copy->Update();
    copy->Update();
    EXPECT_EQ(Corners(copy), (std::vector<Corner>{{9, 0}, {17, 0}}));
    EXPECT_EQ(Corners(node), (std::vector<Corner>{{103, 50}, {111, 50}}));

    // An unknown effect name, or an algorithm that is no table, leaves the text still.
    for (const char* algorithm : {"{ name = 'swirl' }", "'nudge'"}) {
        TextNodePtr still = Make(std::string("text = 'a', algorithm = ") + algorithm);
        still->Update();
        EXPECT_EQ(Corners(still), (std::vector<Corner>{{100, 50}})) << algorithm;
    }
}

TEST_F(TextNodeTest, SetLetterDataIgnoresIndicesOutsideTheLetters) {
    TextNodePtr node = Make("text = 'ab'");
    NodeData moved;
    moved.x = 50;
    node->SetLetterData(-1, moved);
    node->SetLetterData(node->LetterCount(), moved);
    EXPECT_EQ(Corners(node), (std::vector<Corner>{{100, 50}, {108, 50}}));
    node->SetLetterData(1, moved);
    EXPECT_EQ(Corners(node), (std::vector<Corner>{{100, 50}, {158, 50}}));
}

TEST_F(TextNodeTest, SettingTheTextRebuildsTheLetters) {
    TextNodePtr node = Make("text = 'ab'");
    NodeData moved;
    moved.y = 30;
    node->SetLetterData(0, moved);
    node->SetTextUtf8("ba");
    EXPECT_EQ(node->LetterCount(), 2);
    EXPECT_EQ(Corners(node), (std::vector<Corner>{{98, 50}, {108, 50}}));
}

}  // namespace
