// The letter effects "move", "zoom" and "wave": per letter over time, their keys, Lua texts
// and parameters.

#include "resource_fixture.h"

#include "vorn_lua.h"
#include "vorn_text_effects.h"
#include "vorn_text_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using vorn_engine::TextEffectPtr;
using vorn_engine::TextNode;
using vorn_engine::TextNodePtr;

// Glyph cells 10 x 10; the text "aaa" lays its letters 10 apart.
class TextEffectTest : public vorn_test::ResourceFixture {
protected:
    // The text is loaded and drawn once before any effect touches it. That drawing is the rest
    // position from which every later measurement is taken.
    void SetUp() override {
        ResourceFixture::SetUp();
        Start(Sheet("glyphs", 64, 16, 10, 2) + R"(
            FONTS = { f = { num_symbols = 2, fw = 10, fh = 10, image = "glyphs", w = { 4, 10 }, k = { 0, 0 },
                            char_map = { [97] = 1 } } }
        )");
        text_ = std::make_shared<TextNode>();
        EXPECT_EQ(vorn_engine::DoLuaString("T = { font = 'f', text = 'aaa' }"), 0);
        text_->LoadFields(vorn_engine::LuaState::Instance().GetGlobal("T"));
        rest_ = Glyphs();
        // Letters reads rest_ by the index of each glyph drawn later, so the count has to be right
        // from the start.
        ASSERT_EQ(rest_.size(), 3u);
    }

    // Goes through a Lua global because effects are built from a table value. The global is
    // overwritten by each call, and an unknown name gives an empty pointer.
    TextEffectPtr Effect(const std::string& table) {
        EXPECT_EQ(vorn_engine::DoLuaString("ALGO = " + table), 0);
        return vorn_engine::CreateTextEffect(vorn_engine::LuaState::Instance().GetGlobal("ALGO"));
    }

    std::vector<platform::Quad> Glyphs() {
        // The transforms must be updated after an effect has set its letter data and before the
        // drawing, or the quads would show the earlier positions.
        text_->UpdateTransform();
        return Drawn([&] { text_->Render(); });
    }

    // Each letter's move from its rest, and its drawn width over its rest width.
    struct Letter {
        float dx, dy, scale;
    };
    // The time is added to the effect's clock, not set as a moment. For a fresh effect the two are
    // the same; one that is used again has to be given the difference.
    std::vector<Letter> Letters(const TextEffectPtr& effect, float time) {
        effect->Apply(*text_, time);
        std::vector<Letter> letters;
        const auto glyphs = Glyphs();
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const float width = glyphs[i].v[1].x - glyphs[i].v[0].x, rest = rest_[i].v[1].x - rest_[i].v[0].x;
            // The centre is taken as the middle between two opposite corners and compared with the
            // same glyph's centre at rest.
            const float cx = (glyphs[i].v[0].x + glyphs[i].v[2].x) / 2 - (rest_[i].v[0].x + rest_[i].v[2].x) / 2;
            const float cy = (glyphs[i].v[0].y + glyphs[i].v[2].y) / 2 - (rest_[i].v[0].y + rest_[i].v[2].y) / 2;
            letters.push_back(Letter{cx, cy, width / rest});
        }
        return letters;
    }

    TextNodePtr text_;
    std::vector<platform::Quad> rest_;
};

TEST_F(TextEffectTest, LettersMoveOneAfterAnotherFromTheOffsetOrOutToIt) {
    struct Case {
        const char* table;
        float time;
        std::vector<std::pair<float, float>> offsets;
    };
    // With a speed of 200 and 0.2 s between letters, at 0.5 s letter 0 has covered 100 of the 300,
    // letter 1 has moved for 0.3 s and covered 60, and letter 2 for 0.1 s and covered 20. That
    // leaves -200, -240 and -280. A letter arrives after 1.5 s of its own time and then stays at
    // 0.
    const char* drop = "{ name = 'move', dx = 0, dy = -300, delay = 0.2, velocity = 200 }";
    // The velocity counts along the straight line to the offset, not per axis. The offset (30, 40)
    // is 50 long, so at 0.3 s and speed 100 letter 0 is 30 along it, three fifths of the way, at
    // (18, 24). Letters whose delay has not passed stay at the starting end, which is the offset
    // in mode 0 and the rest position in mode 2.
    const Case cases[] = {
        {drop, 0.1f, {{0, -280}, {0, -300}, {0, -300}}},
        {drop, 0.5f, {{0, -200}, {0, -240}, {0, -280}}},
        {drop, 1.6f, {{0, 0}, {0, -20}, {0, -60}}},
        {drop, 3.0f, {{0, 0}, {0, 0}, {0, 0}}},
        // Any other mode: from the place out to the offset.
        {"{ name = 'move', dx = 30, dy = 40, mode = 2, delay = 0.1, velocity = 100 }", 0.3f,
         {{18, 24}, {12, 16}, {6, 8}}},
        {"{ name = 'move', dx = 30, dy = 40, mode = 2, delay = 0.1, velocity = 100 }", 0.05f,
         {{3, 4}, {0, 0}, {0, 0}}},
        // The older key names when dx and dy are absent; dx and dy win over them.
        {"{ name = 'move', delta_x = 40, delta_y = 0, velocity = 40 }", 0.5f, {{20, 0}, {20, 0}, {20, 0}}},
        {"{ name = 'move', dx = -10, delta_x = 40, dy = 0, delta_y = 9, velocity = 5 }", 1, {{-5, 0}, {-5, 0}, {-5, 0}}},
        // No offset: every letter stays in place at every moment.
        {"{ name = 'move', dx = 0, dy = 0, delay = 0.2, velocity = 200 }", 0.0f, {{0, 0}, {0, 0}, {0, 0}}},
        {"{ name = 'move', dx = 0, dy = 0, delay = 0.2, velocity = 200 }", 0.2f, {{0, 0}, {0, 0}, {0, 0}}},
        {"{ name = 'move', dx = 0, dy = 0, mode = 1, velocity = 200 }", 0.2f, {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " at " << c.time);
        // Every case builds a new effect, so its clock starts at zero and the time given is the
        // moment looked at.
        const auto letters = Letters(Effect(c.table), c.time);
        ASSERT_EQ(letters.size(), c.offsets.size());
        for (size_t i = 0; i < letters.size(); ++i) {
            EXPECT_NEAR(letters[i].dx, c.offsets[i].first, 1e-3) << i;
            EXPECT_NEAR(letters[i].dy, c.offsets[i].second, 1e-3) << i;
            EXPECT_FLOAT_EQ(letters[i].scale, 1) << i;
        }
    }
}

TEST_F(TextEffectTest, LettersSwellOneAfterAnotherAndBobOnAWave) {
    const float pi = std::acos(-1.0f);
    // A letter swells over half a sine and is at its normal size before and after. The 2 is the
    // effect's scale of 3 less the normal 1, so the peak at half of pi is 3.
    const auto swell = [pi](float phase) { return phase > 0 && phase < pi ? std::sin(phase) * 2 + 1 : 1; };
    struct Case {
        const char* table;
        float time;
        std::vector<float> scales;
    };
    const char* zoom = "{ name = 'zoom', scale = 3, velocity = 1, delay = 0.5 }";
    // Each letter runs 0.5 behind the one before it. At 3.5 letter 0 is past pi and back to 1,
    // while letter 1 at phase 3 is still about 1.28 and letter 2 at 2.5 about 2.2.
    const Case cases[] = {
        {zoom, pi / 2, {3, swell(pi / 2 - 0.5f), swell(pi / 2 - 1)}},
        {zoom, 3.5f, {1, swell(3), swell(2.5f)}},
        {zoom, 10, {1, 1, 1}},
        // No keys: nothing swells.
        {"{ name = 'zoom' }", 1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " at " << c.time);
        const auto letters = Letters(Effect(c.table), c.time);
        ASSERT_EQ(letters.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(letters[i].scale, c.scales[i], 1e-4) << i;
        }
    }
    TextEffectPtr wave = Effect("{ name = 'wave', amplitude = 10, frequency = 5, velocity = 0.3 }");
    float now = 0;
    for (float time : {0.1f, 0.7f}) {
        // One wave effect serves both moments, so each step passes just the time since the last
        // one.
        const auto letters = Letters(wave, time - now);
        now = time;
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "at " << time << " letter " << i);
            // Here the velocity is a lead in time: each letter is 0.3 s ahead of the one before
            // it. At 0.1 s letter 0 stands at sin(0.5) * 10, about 4.8, and letter 1 at sin(2) *
            // 10, about 9.1.
            EXPECT_NEAR(letters[i].dy, std::sin((static_cast<float>(i) * 0.3f + time) * 5) * 10, 1e-3);
            EXPECT_NEAR(letters[i].dx, 0, 1e-3);
        }
    }
}

TEST_F(TextEffectTest, LuaTextsParametersClonesAndNames) {
    struct Case {
        const char* table;
        const char* lua;
        std::vector<std::string> params;
    };
    // Keys left out of a table are read as 0 and written back as 0; they do not fall back on the
    // engine's defaults checked further down. The parameter names differ from the Lua keys,
    // delta_x against dx, and come in an order of their own.
    const Case cases[] = {
        {"{ name = 'move', dx = 5, dy = -30.5, mode = 2, delay = 0.25 }",
         "{ name = \"move\", dx = 5, dy = -30.5, mode = 2, delay = 0.25, velocity = 0 }",
         {"delta_x", "delta_y", "velocity", "delay", "mode"}},
        {"{ name = 'zoom', scale = 2, velocity = 3 }", "{ name = \"zoom\", scale = 2, velocity = 3, delay = 0 }",
         {"scale", "delay", "velocity"}},
        {"{ name = 'wave', frequency = 4 }", "{ name = \"wave\", amplitude = 0, frequency = 4, velocity = 0 }",
         {"amplitude", "frequency", "velocity"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TextEffectPtr effect = Effect(c.table);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->ToLua(), c.lua);
        EXPECT_FALSE(effect->IsFinished());
        // The parameters and the clock belong to LetterEffect, so the general effect pointer has
        // to be cast before they can be read.
        auto params = std::dynamic_pointer_cast<vorn_engine::LetterEffect>(effect);
        ASSERT_TRUE(params);
        EXPECT_EQ(params->ParamNames(), c.params);
        // A clone goes on from the same moment.
        effect->Apply(*text_, 0.5f);
        auto copy = std::dynamic_pointer_cast<vorn_engine::LetterEffect>(effect->Clone());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetTime(), 0.5f);
        EXPECT_EQ(copy->ToLua(), effect->ToLua());
    }
    auto move = std::dynamic_pointer_cast<vorn_engine::LetterEffect>(Effect("{ name = 'move', dx = 7, mode = 1 }"));
    EXPECT_EQ(move->GetParam("delta_x"), "7");
    EXPECT_EQ(move->GetParam("mode"), "1");
    move->SetParam("delta_y", "-12");
    // A whole-number parameter drops its fraction instead of rounding: "3.9" becomes mode 3.
    move->SetParam("mode", "3.9");
    EXPECT_EQ(move->ToLua(), "{ name = \"move\", dx = 7, dy = -12, mode = 3, delay = 0, velocity = 0 }");

    // The engine's defaults, before any key is read.
    const std::pair<const char*, const char*> defaults[] = {
        {"move", "{ name = \"move\", dx = 0, dy = -300, mode = 0, delay = 0.2, velocity = 200 }"},
        {"zoom", "{ name = \"zoom\", scale = 3, velocity = 1, delay = 0.5 }"},
        {"wave", "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 200 }"},
    };
    for (const auto& d : defaults) {
        // Calling the registered maker directly gives an effect that has read no table. This is
        // where the defaults show, since loading any table replaces the absent keys with 0.
        auto effect = vorn_engine::TextEffectRegistry().at(d.first)();
        EXPECT_EQ(effect->TypeName(), d.first);
        EXPECT_EQ(effect->ToLua(), d.second);
    }
    // A name that is not registered gives no effect at all, so callers have to check the pointer.
    EXPECT_FALSE(Effect("{ name = 'spin' }"));

    // A text without letters only moves the clock on.
    EXPECT_EQ(vorn_engine::DoLuaString("E = { font = 'f', text = '' }"), 0);
    TextNode empty;
    empty.LoadFields(vorn_engine::LuaState::Instance().GetGlobal("E"));
    // Reset puts the clock back to zero, so the 0.75 read below comes from this one Apply.
    move->Reset();
    move->Apply(empty, 0.75f);
    EXPECT_EQ(move->GetTime(), 0.75f);
}

}  // namespace
