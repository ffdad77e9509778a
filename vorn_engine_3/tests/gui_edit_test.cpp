// The GUI edit field: the filter mask over Unicode characters, the font's glyphs, the width
// limit, Backspace and Enter, the handlers, and the cursor after the text.
#include "gui_fixture.h"

#include "vorn_gui_edit.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using namespace vorn_engine;
using Edit = Gui::Edit;

const char32_t kBackspace = 8;
const char32_t kEnter = 13;

class GuiEditTest : public vorn_test::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // The text node sits 10 to the right of the field; the cursor is the blue box.
        StartGui(R"(
            GUI.edit = { type = 5, node_data = nd(200, 200), max_width = 0, background = { "red", nd(0, 0) },
                         cursor = "blue", text = { "txt", nd(10, 5) } }
        )");
    }

    Gui::EditPtr MakeEdit(float max_width = 0) {
        EXPECT_EQ(DoLuaString("GUI.edit.max_width = " + std::to_string(max_width)), 0);
        const Gui::EditPtr edit = AddRoot<Edit>("edit");
        edit->UpdateTransform();
        return edit;
    }

    // One character a frame.
    void Type(const std::u32string& chars) {
        int frame = NextFrame();
        for (const char32_t c : chars) window_->TypeChar(frame++, c);
        RunFrames(static_cast<int>(chars.size()));
    }

    // Left edge of the cursor box as drawn in the last frame.
    float CursorLeft() const {
        float left = -1;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.frame == NextFrame() - 1 && (q.quad.v[0].col & 0xFFFFFF) == 0x0000FF) left = q.quad.v[0].x;
        return left;
    }
};

TEST_F(GuiEditTest, TheMaskAndTheFontDecideWhichCharactersAreTaken) {
    struct Case {
        int mask;
        char32_t c;
        bool taken;
    };
    const int kDefault = Edit::FILTER_LETTERS | Edit::FILTER_DIGITS | Edit::FILTER_PUNCTUATION | Edit::FILTER_SPACE;
    const int kQuotes = Edit::FILTER_PUNCTUATION | Edit::FILTER_QUOTES;
    const Case cases[] = {
        {kDefault, U'a', true},    {kDefault, U'é', true},   {kDefault, U'1', true},
        {kDefault, U'!', true},    {kDefault, U'\'', false}, {kDefault, U'"', false},
        {kDefault, U' ', true},    // white space needs no glyph
        {kDefault, U'z', false},   // a letter without a glyph
        {kDefault, U'ж', false},
        {Edit::FILTER_LETTERS, U'é', true}, {Edit::FILTER_LETTERS, U'1', false},
        {Edit::FILTER_LETTERS, U'!', false}, {Edit::FILTER_LETTERS, U' ', false},
        {Edit::FILTER_DIGITS, U'1', true},  {Edit::FILTER_DIGITS, U'a', false},
        {Edit::FILTER_PUNCTUATION, U'!', true}, {Edit::FILTER_PUNCTUATION, U'\'', false},
        {kQuotes, U'\'', true},    {kQuotes, U'"', true},     {kQuotes, U'a', false},
        {Edit::FILTER_SPACE, U' ', true},   {Edit::FILTER_SPACE, U'a', false},
    };
    const Gui::EditPtr edit = MakeEdit();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << ", U+" << std::hex << static_cast<int>(c.c));
        edit->SetText("");
        edit->SetCharFilter(c.mask);
        Type(std::u32string(1, c.c));
        EXPECT_EQ(edit->GetText(), c.taken ? WideToUtf8(std::wstring(1, static_cast<wchar_t>(c.c))) : "");
    }
    // The classes come from a locale of the field's own.
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

TEST_F(GuiEditTest, BackspaceRemovesEnterReportsAndTheCursorFollowsTheText) {
    const Gui::EditPtr edit = MakeEdit();
    std::vector<std::string> entered;
    edit->SetOnEnter([&](Edit*, std::string text) { entered.push_back(text); });
    // Glyphs are 10 wide, the measure adds half the 4 px blank: the box's left edge is
    // 200 + 10 + width / 2 - 20.
    Type(U"ab");
    EXPECT_EQ(edit->GetText(), "ab");
    EXPECT_FLOAT_EQ(CursorLeft(), 190 + 11);
    Type({kBackspace});
    EXPECT_EQ(edit->GetText(), "a");
    EXPECT_FLOAT_EQ(CursorLeft(), 190 + 6);
    Type({kEnter});
    EXPECT_EQ(edit->GetText(), "a");
    Type({kBackspace, kBackspace, kEnter});
    EXPECT_EQ(edit->GetText(), "");
    EXPECT_FLOAT_EQ(CursorLeft(), 190 + 1);
    EXPECT_EQ(entered, (std::vector<std::string>{"a", ""}));
}

TEST_F(GuiEditTest, TheWidthLimitKeepsTheTextWithinIt) {
    // "aa" measures 22, "aaa" 32.
    const Gui::EditPtr edit = MakeEdit(30);
    Type(U"aaa");
    EXPECT_EQ(edit->GetText(), "aa");
    // A text set wider than the limit loses a character to each typed one, taken or not.
    edit->SetText("aaaa");
    EXPECT_EQ(edit->GetText(), "aaaa");
    Type(U"z");
    EXPECT_EQ(edit->GetText(), "aaa");
    Type(U"b");
    EXPECT_EQ(edit->GetText(), "aaa");
    Type({kBackspace});
    EXPECT_EQ(edit->GetText(), "aa");
}

TEST_F(GuiEditTest, TheCharHandlerSeesEveryCharacterFirstAndCanFreezeTheText) {
    const Gui::EditPtr edit = MakeEdit();
    edit->SetText("ab");
    std::vector<std::string> texts;
    std::vector<char> chars;
    int entered = 0;
    edit->SetOnEnter([&](Edit*, std::string) { ++entered; });
    edit->SetOnChar([&](Edit*, std::string text, char c) {
        texts.push_back(text);
        chars.push_back(c);
        return false;
    });
    // U+0161 reaches the handler as its low byte, 'a'.
    Type({U'a', U'é', U'\u0161', kBackspace, kEnter});
    EXPECT_EQ(edit->GetText(), "ab");
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(texts, std::vector<std::string>(5, "ab"));
    EXPECT_EQ(chars, (std::vector<char>{'a', '\xE9', 'a', '\b', '\r'}));
}

TEST_F(GuiEditTest, EveryFieldWhoseInputRunsTakesTheTypedCharacter) {
    const Gui::EditPtr first = MakeEdit();
    const Gui::EditPtr second = MakeEdit();
    Type(U"b1");
    EXPECT_EQ(first->GetText(), "b1");
    EXPECT_EQ(second->GetText(), "b1");
}

}  // namespace
