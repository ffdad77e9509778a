/*
 * Tests fonts described by the Lua table FONTS: glyph lookup, measures, caching and the image
 * nodes made for glyphs. It also covers conversion between UTF-8 and wide text, and text effects
 * made by name. FontTest runs a script before each test that declares a small font with
 * deliberately bad map entries and a wide one with too many symbols; tests fetch them through
 * GetFont and count the log lines this causes. The conversion tests use no fixture.
 */
#include "resource_fixture.h"

#include "vorn_fnt.h"
#include "vorn_image_node.h"
#include "vorn_lua.h"

#include <gtest/gtest.h>

namespace {

using vorn_engine::FontPtr;
using vorn_engine::GetFont;

class FontTest : public vorn_test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // Lua lists start at 1 and glyphs at 0, so w[1] is the width of glyph 0. In the wide font
        // w[i] is i, which makes glyph g exactly g + 1 wide and shows any shift at once.
        Start(Sheet("glyphs", 64, 32, 16, 4) + R"(
            local wide = { num_symbols = 3500, fw = 8, fh = 10, dh = 2, image = "glyphs",
                           w = {}, k = {}, char_map = { [65] = 2999, [66] = 3200 } }
            for i = 1, 3500 do wide.w[i] = i end
            FONTS = {
                small = { num_symbols = 4, fw = 16, fh = 16, dh = 3, image = "glyphs",
                          w = { 5, 6, 7, 8 }, k = { 0, 1, 2 },
                          char_map = { [0] = 1, [65] = 2, [0x416] = 3, [0xFFFF] = 3,
                                       [67] = 9, [68] = -1, [69] = "x", [70.5] = 9, ["71"] = 2 } },
                wide = wide,
            }
        )");
    }
};

TEST_F(FontTest, GlyphLookupHonoursCodeZeroAndNeverReadsFFFF) {
    FontPtr font = GetFont("small");
    ASSERT_TRUE(font);
    struct Case {
        int code, glyph;
    };
    // Code 0xFFFF is mapped to 3 in the script yet must give 0. Code 69 has a string as its glyph,
    // 70.5 must not be rounded to 70, and the string key "71" must not pass for the number 71.
    // Codes with no entry, such as 66 or the negative one, also fall back to glyph 0.
    const Case cases[] = {{0, 1},     {65, 2}, {0x416, 3}, {0xFFFF, 0}, {66, 0},
                          {67, 0},    {68, 0}, {69, 0},    {70, 0},     {71, 0},    {-5, 0}, {0x1F600, 0}};
    for (const Case& c : cases) EXPECT_EQ(font->GetGlyphIndex(c.code), c.glyph) << c.code;
    // Codes 67 and 68 name glyphs the font lacks; a key that is no whole number names no code.
    EXPECT_EQ(LogCount("font [small] maps 2 codes to glyphs outside 0..3; they show glyph 0"), 1);
}

TEST_F(FontTest, WidthsKerningAndLineMetrics) {
    FontPtr font = GetFont("small");
    EXPECT_EQ(font->GetName(), "small");
    EXPECT_EQ(font->GetNumSymbols(), 4);
    EXPECT_EQ(font->GetFh(), 16);
    EXPECT_EQ(font->GetDh(), 3);
    // The blank width is that of glyph 0, the one shown for unknown codes.
    EXPECT_EQ(font->GetBlankWidth(), 5);
    // The fifth entry is glyph 4, one past the last; it measures 0 instead of reading beyond the
    // list.
    const int widths[] = {5, 6, 7, 8, 0};
    const int kerning[] = {0, 1, 2, 0, 0};  // k has three elements
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(font->GetWidth(g), widths[g]) << g;
        EXPECT_EQ(font->GetKerning(g), kerning[g]) << g;
    }
    EXPECT_EQ(font->GetWidth(-1), 0);
    EXPECT_EQ(font->GetSprite().GetFrames(), 4);
}

TEST_F(FontTest, TooManySymbolsAreTruncatedToThreeThousand) {
    FontPtr font = GetFont("wide");
    EXPECT_EQ(LogCount("font [wide] have too many symbols. some symbols are truncated"), 1);
    EXPECT_EQ(font->GetNumSymbols(), 3000);
    // The last glyph kept is 2999, and its width comes from w[3000].
    EXPECT_EQ(font->GetWidth(2999), 3000);
    EXPECT_EQ(font->GetWidth(3000), 0);
    EXPECT_EQ(font->GetGlyphIndex(65), 2999);
    // Glyph 3200 lies within the declared 3500 but beyond the 3000 kept, so map entries must be
    // checked against the truncated count.
    EXPECT_EQ(font->GetGlyphIndex(66), 0);
}

TEST_F(FontTest, GetFontWithoutLoadingWarnsUntilTheFontIsLoaded) {
    // With false as second argument GetFont only looks in the cache: it returns null and logs a
    // warning, but loads nothing.
    EXPECT_FALSE(GetFont("small", false));
    EXPECT_EQ(LogCount("font [small] not loaded."), 1);
    FontPtr loaded = GetFont("small", true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(GetFont("small", false), loaded);
    // Still one line: finding the font in the cache adds no warning.
    EXPECT_EQ(LogCount("font [small] not loaded."), 1);

    // An unknown name gives an empty font that is not cached.
    FontPtr unknown = GetFont("nope", true);
    // The result is an empty font and not null, so a caller that asks for loading can use it
    // without a check.
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->GetNumSymbols(), 0);
    EXPECT_EQ(LogCount("font descriptor [nope] not found"), 1);
    EXPECT_FALSE(GetFont("nope", false));
}

TEST_F(FontTest, GlyphNodesAreIndependentImageNodesOnTheGlyphFrame) {
    FontPtr font = GetFont("small");
    vorn_engine::NodePtr first = font->CreateGlyphNode('A');
    vorn_engine::NodePtr second = font->CreateGlyphNode('A');
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    auto a = std::dynamic_pointer_cast<vorn_engine::ImageNode>(first);
    auto b = std::dynamic_pointer_cast<vorn_engine::ImageNode>(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->TypeId(), 1);
    EXPECT_EQ(a->GetSprite().GetFrame(), 2);
    // 'A' is code 65, glyph 2. Frames are 16 wide, so it starts at 32 of the 64 pixels, which is
    // 0.5.
    EXPECT_FLOAT_EQ(a->GetSprite().GetQuad().v[0].tx, 32.0f / 64);
    // Making a node also moves the font's own sprite to that glyph, so its frame does not stay put
    // between calls.
    EXPECT_EQ(font->GetSprite().GetFrame(), 2);
    a->GetSprite().SetFrame(0);
    // Each node has its own sprite; a shared one would now show frame 0 here.
    EXPECT_EQ(b->GetSprite().GetFrame(), 2);
}

TEST(TextConversionTest, Utf8AndWideTextConvertBothWays) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    // The emoji is one wide character, which relies on the 32-bit wchar_t of Linux. The last case
    // passes its length, as a plain literal would end at the zero byte.
    const Case cases[] = {
        {"", L""},
        {"Abc", L"Abc"},
        {"\xC3\xA9t\xC3\xA9", L"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", L"\u20AC"},
        {"\xF0\x9F\x98\x80", std::wstring(1, static_cast<wchar_t>(0x1F600))},
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vorn_engine::Utf8ToWide(c.utf8), c.wide) << c.utf8;
        EXPECT_EQ(vorn_engine::WideToUtf8(c.wide), c.utf8) << c.utf8;
    }
}

TEST(TextConversionTest, BrokenUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    // A sequence cut short gives one U+FFFD for all its bytes, and the valid byte after it
    // survives. Overlong forms and encoded surrogates give one for each byte: two for C0 AF, three
    // for ED A0 80.
    const Case cases[] = {
        {"a\xFF" "b", L"a\uFFFDb"},
        {"\xC3", L"\uFFFD"},                   // cut short
        {"\xE2\x82" "A", L"\uFFFDA"},          // cut short before an ASCII byte
        {"\xC0\xAF", L"\uFFFD\uFFFD"},         // overlong
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(vorn_engine::Utf8ToWide(c.utf8), c.wide);
    // A lone surrogate has no valid UTF-8 form, so the bytes of U+FFFD are written in its place.
    EXPECT_EQ(vorn_engine::WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

// A letter effect that keeps the one parameter it reads.
class ProbeEffect : public vorn_engine::TextEffect {
public:
    // The default of 10 differs from the 7 in the test's table, so a result of 7 proves that
    // LoadFields ran.
    explicit ProbeEffect(float amplitude = 10) : amplitude(amplitude) {}
    std::string ToLua() const override { return "{ name = \"probe\" }"; }
    std::string TypeName() const override { return "probe"; }
    void LoadFields(const vorn_engine::StackValue& table) override {
        amplitude = static_cast<float>(table.GetField("amplitude").ToNumber());
    }
    void Apply(vorn_engine::TextNode&, float) override {}
    vorn_engine::TextEffectPtr Clone() const override {
        return std::make_shared<ProbeEffect>(amplitude);
    }
    float amplitude;
};

TEST_F(FontTest, TextEffectsAreMadeByNameAndReadTheirParameters) {
    vorn_engine::RegisterTextEffect("probe", [] { return std::make_unique<ProbeEffect>(); });
    // A name that is taken is refused. Had this second factory replaced the first, the effect made
    // below would be null.
    EXPECT_FALSE(vorn_engine::RegisterTextEffect("probe", [] { return nullptr; }));
    vorn_engine::LuaState::Instance().DoLuaString(
        "ALGO = { probe = { name = 'probe', amplitude = 7 }, other = { name = 'swirl' } }");
    const vorn_engine::StackValue algo = vorn_engine::LuaState::Instance().GetGlobal("ALGO");
    auto effect = std::dynamic_pointer_cast<ProbeEffect>(
        vorn_engine::CreateTextEffect(algo.GetField("probe")));
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->amplitude, 7);
    // An unregistered name and a field that is not there both give null, not an error.
    EXPECT_FALSE(vorn_engine::CreateTextEffect(algo.GetField("other")));
    EXPECT_FALSE(vorn_engine::CreateTextEffect(algo.GetField("missing")));
}

}  // namespace
