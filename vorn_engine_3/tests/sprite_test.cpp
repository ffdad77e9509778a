/*
 * Checks how a sprite turns an IMAGES entry into texture coordinates and drawn corners. The
 * fixture writes a 128x64 sheet and starts the engine with a handful of entries, and each test
 * fetches one by name, changes its frame, flip or rectangle, and compares the quad it holds or
 * draws. Coordinates are compared in texels of that sheet, positions in screen units. The later
 * tests cover what happens when an entry, a texture, a size or a frame count is absent, and when
 * textures are unloaded and loaded again under a living sprite.
 */
#include "resource_fixture.h"

#include "vorn_sprite.h"
#include "vorn_texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Quad;
using vorn_engine::GetSpriteByName;
using vorn_engine::SpritePtr;

// Texture coordinates of the top-left and bottom-right corners, in texels of a 128x64 sheet.
struct Uv {
    float left, top, right, bottom;
};

Uv TexelRect(const Quad& quad) {
    // Corner 0 is the top left and corner 2 the bottom right. The factors are fixed at 128 and 64,
    // so a sprite on a texture of another size gives scaled numbers rather than its own texels.
    return {quad.v[0].tx * 128, quad.v[0].ty * 64, quad.v[2].tx * 128, quad.v[2].ty * 64};
}

// A flipped quad is expected with left greater than right, or top greater than bottom; nothing
// here puts them in order.
void ExpectRect(const Quad& quad, Uv expected) {
    const Uv uv = TexelRect(quad);
    EXPECT_FLOAT_EQ(uv.left, expected.left);
    EXPECT_FLOAT_EQ(uv.top, expected.top);
    EXPECT_FLOAT_EQ(uv.right, expected.right);
    EXPECT_FLOAT_EQ(uv.bottom, expected.bottom);
}

class SpriteTest : public vorn_test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // The image has to exist before Start, whose script names it as a texture.
        WritePng("sheet.png", 128, 64);
        Start(R"(
            TEXTURES = { sheet = { file = "sheet.png", group = "g" } }
            IMAGES = {
                sheet = { tex = "sheet", x = 96, y = 8, w = 32, h = 16, frames = 5,
                          hot_spot = { 0, 0 } },
                centred = { tex = "sheet", x = 0, y = 0, w = 64, h = 32,
                            hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 1 },
                plain = { tex = "sheet", x = 8, y = 4, w = 16, h = 8, hot_spot = { 2, 3 } },
                flipped = { tex = "sheet", x = 8, y = 4, w = 16, h = 8, hot_spot = { 0, 0 },
                            h_flip = true },
                whole = { tex = "sheet", texture_bounded = true, hot_spot = { 0, 0 } },
                lost = { tex = "nowhere", x = 0, y = 0, w = 10, h = 10, hot_spot = { 0, 0 } },
                unloaded = { tex = "sheet", x = 32, y = 0, w = 32, h = 32, hot_spot = { 0, 0 } },
            }
        )");
    }
};

TEST_F(SpriteTest, SheetFramesRunAlongTheRowThenWrapBelowFromTheLeft) {
    SpritePtr sprite = GetSpriteByName("sheet", true);
    EXPECT_EQ(sprite->GetFrames(), 5);
    struct Case {
        int frame;
        float x, y;
    };
    // The entry starts at x = 96 with frames 32 wide, so the first row holds frame 0 alone. Frame
    // 1 goes to x = 0 one frame height down, at 8 + 16 = 24, and frame 4 ends that row at 96.
    // Numbers outside the 5 frames wrap round: 7 becomes 2 and -1 becomes 4.
    const Case cases[] = {{0, 96, 8}, {1, 0, 24}, {2, 32, 24}, {4, 96, 24}, {7, 32, 24}, {-1, 96, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        sprite->SetFrame(c.frame);
        ExpectRect(sprite->GetQuad(), {c.x, c.y, c.x + 32, c.y + 16});
    }
    sprite->SetFrame(7);
    // The wrapped number is what is stored, not the one passed in.
    EXPECT_EQ(sprite->GetFrame(), 2);
}

TEST_F(SpriteTest, FlipsMirrorTheCoordinatesAndFlippingTwiceRestoresThem) {
    SpritePtr sprite = GetSpriteByName("plain", true);
    // A copy, so that the flips below cannot change what they are compared with.
    const Quad before = sprite->GetQuad();
    sprite->SetFlip(true, false);
    // The rectangle runs from (8, 4) to (24, 12). A horizontal flip swaps 8 and 24 and leaves the
    // rows alone.
    ExpectRect(sprite->GetQuad(), {24, 4, 8, 12});
    sprite->SetFlip(true, true);
    ExpectRect(sprite->GetQuad(), {24, 12, 8, 4});
    // SetFlip sets the state instead of toggling it, so false for both brings the first
    // coordinates back, whatever came before.
    sprite->SetFlip(false, false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(sprite->GetQuad().v[i].tx, before.v[i].tx);
        EXPECT_FLOAT_EQ(sprite->GetQuad().v[i].ty, before.v[i].ty);
    }
    // The hot spot stays where it was.
    EXPECT_FLOAT_EQ(sprite->GetHotX(), 2);

    // A flip from IMAGES survives a new rectangle and a frame change.
    SpritePtr flipped = GetSpriteByName("flipped", true);
    ExpectRect(flipped->GetQuad(), {24, 4, 8, 12});
    flipped->SetTextureRect(40, 0, 16, 8);
    // The new rectangle covers 40 to 56 and is mirrored at once, without another SetFlip.
    ExpectRect(flipped->GetQuad(), {56, 0, 40, 8});
    flipped->SetFrames(2);
    flipped->SetFrame(1);
    // Frame 1 lies one width further on, from 56 to 72, and is mirrored as well.
    ExpectRect(flipped->GetQuad(), {72, 0, 56, 8});
}

TEST_F(SpriteTest, RelativeHotSpotIsAFractionOfTheRectangleAndCentresTheQuad) {
    SpritePtr sprite = GetSpriteByName("centred", true);
    // Half of the 64x32 rectangle is stored as (32, 16), so the getters give texels, not the
    // fraction from the entry.
    EXPECT_FLOAT_EQ(sprite->GetHotX(), 32);
    EXPECT_FLOAT_EQ(sprite->GetHotY(), 16);
    const auto quads = Drawn([&] { sprite->Render(100, 100); });
    ASSERT_EQ(quads.size(), 1u);
    // The hot spot lands on the point drawn at: 100 - 32 = 68 and 100 - 16 = 84, with the far
    // corner 64 and 32 further on.
    EXPECT_FLOAT_EQ(quads[0].v[0].x, 68);
    EXPECT_FLOAT_EQ(quads[0].v[0].y, 84);
    EXPECT_FLOAT_EQ(quads[0].v[2].x, 132);
    EXPECT_FLOAT_EQ(quads[0].v[2].y, 116);
}

TEST_F(SpriteTest, RenderExPlacesCornersAroundTheHotSpot) {
    // "plain" is 16x8 with the hot spot (2, 3).
    struct Case {
        const char* name;
        float rotation, hscale, vscale;
        // In the order top left, top right, bottom right, bottom left of the unturned sprite; a
        // turned one keeps this order.
        float corners[4][2];
    };
    const float half_pi = 1.5707963f;
    // Offsets from the hot spot are scaled, turned and then added to (10, 10). The top left one is
    // (-2, -3): doubled it gives (6, 4), and a quarter turn makes it (3, -2), hence (13, 8).
    const Case cases[] = {
        {"unscaled", 0, 1, 1, {{8, 7}, {24, 7}, {24, 15}, {8, 15}}},
        {"vertical 0 takes the horizontal", 0, 2, 0, {{6, 4}, {38, 4}, {38, 20}, {6, 20}}},
        {"own vertical", 0, 2, 0.5f, {{6, 8.5f}, {38, 8.5f}, {38, 12.5f}, {6, 12.5f}}},
        {"quarter turn", half_pi, 1, 1, {{13, 8}, {13, 24}, {5, 24}, {5, 8}}},
    };
    SpritePtr sprite = GetSpriteByName("plain", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto quads = Drawn([&] { sprite->RenderEx(10, 10, c.rotation, c.hscale, c.vscale); });
        ASSERT_EQ(quads.size(), 1u);
        for (int i = 0; i < 4; ++i) {
            // The quarter turn uses a rounded pi, so its corners are not exact.
            EXPECT_NEAR(quads[0].v[i].x, c.corners[i][0], 1e-4);
            EXPECT_NEAR(quads[0].v[i].y, c.corners[i][1], 1e-4);
        }
    }
}

TEST_F(SpriteTest, BlendModeComesFromTheEntryAndDefaultsToZero) {
    EXPECT_EQ(GetSpriteByName("plain", true)->GetBlendMode(), 0);
    EXPECT_EQ(GetSpriteByName("centred", true)->GetBlendMode(), 1);
    // A sprite built directly starts with blend mode 2, whereas one from an entry without the key
    // gets 0. Code that switches between the two ways has to set the mode itself.
    vorn_engine::Sprite constructed(vorn_engine::ResourcePtr(), 0, 0, 4, 4);
    EXPECT_EQ(constructed.GetBlendMode(), 2);
    const auto quads = Drawn([] { GetSpriteByName("plain", true)->Render(0, 0); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].blend, 0);
}

TEST_F(SpriteTest, MissingEntriesAndTexturesFallBack) {
    // No IMAGES entry: untextured 1x1 at (1, 1), no log line.
    SpritePtr none = GetSpriteByName("no such image", true);
    EXPECT_FALSE(none->GetTexture());
    EXPECT_FLOAT_EQ(none->GetX(), 1);
    EXPECT_FLOAT_EQ(none->GetWidth(), 1);
    EXPECT_EQ(LogCount("no such image"), 0);

    // No texture: the default one, whole.
    SpritePtr lost = GetSpriteByName("lost", true);
    EXPECT_EQ(LogCount("can't find resouce : nowhere"), 1);
    ASSERT_TRUE(lost->GetTexture());
    EXPECT_EQ(lost->GetTexture()->GetName(), "texture.default");
    EXPECT_FLOAT_EQ(lost->GetQuad().v[0].tx, 0);
    // The entry's 10x10 rectangle is dropped along with its texture, so the coordinates run over
    // the full 0 to 1.
    EXPECT_FLOAT_EQ(lost->GetQuad().v[2].tx, 1);
    EXPECT_FLOAT_EQ(lost->GetQuad().v[2].ty, 1);

    // texture_bounded takes the whole image.
    SpritePtr whole = GetSpriteByName("whole", true);
    EXPECT_FLOAT_EQ(whole->GetWidth(), 128);
    EXPECT_FLOAT_EQ(whole->GetHeight(), 64);
}

TEST_F(SpriteTest, TheHandleIsTakenAtEachDrawSoUnloadedTexturesDrawUntextured) {
    SpritePtr sprite = GetSpriteByName("unloaded", true);
    // The texture object outlives the unloading of its group; what goes and comes back is its
    // handle, which is why the pointer can be used again after the reload.
    auto* texture = vorn_engine::AsTexture(sprite->GetTexture());
    ASSERT_TRUE(texture && texture->IsLoaded());
    vorn_engine::UnloadResourceGroup("g");
    auto quads = Drawn([&] { sprite->Render(0, 0); });
    EXPECT_EQ(quads.at(0).tex, nullptr);
    vorn_engine::LoadResourceGroup("g");
    quads = Drawn([&] { sprite->Render(0, 0); });
    EXPECT_EQ(quads.at(0).tex, texture->GetHandle());
    EXPECT_NE(quads.at(0).tex, nullptr);

    // Built while unloaded: coordinates over a 1x1 texture, until it is drawn loaded.
    vorn_engine::UnloadResourceGroup("g");
    SpritePtr early = GetSpriteByName("unloaded", false);
    // Without a loaded size the right edge is divided by 1, so x + w = 32 + 32 stays 64 instead of
    // becoming 0.5.
    EXPECT_FLOAT_EQ(early->GetQuad().v[2].tx, 64);
    // The flip is made while the coordinates are still the wrong ones. The first loaded draw has
    // to work them out afresh and keep the flip: 64 to 32 instead of 32 to 64.
    early->SetFlip(true, false);
    vorn_engine::LoadResourceGroup("g");
    quads = Drawn([&] { early->Render(0, 0); });
    ExpectRect(quads.at(0), {64, 0, 32, 32});
}

TEST_F(SpriteTest, SheetsWithoutFramesOrWidthAreReadAsOneFrameWithOneLogLine) {
    // With no frame count, each frame asked for is read as frame 0 of one.
    SpritePtr sprite = GetSpriteByName("plain", true);  // no `frames`
    sprite->SetFrame(3);
    sprite->SetFrame(4);
    EXPECT_EQ(sprite->GetFrames(), 1);
    EXPECT_EQ(sprite->GetFrame(), 0);
    ExpectRect(sprite->GetQuad(), {8, 4, 24, 12});

    vorn_engine::Sprite thin(sprite->GetTexture(), 0, 0, 0.5f, 4);
    thin.SetFrames(3);
    thin.SetFrame(2);
    thin.SetFrame(1);
    EXPECT_EQ(thin.GetFrame(), 1);
    // Four frame changes, two lines: each sprite logs its problem once, so a sprite animated every
    // frame does not flood the log.
    EXPECT_EQ(LogCount("asked for a frame with"), 2);
}

TEST_F(SpriteTest, TexturesWithoutSizesAreReadAsOneByOneWithOneLogLine) {
    vorn_engine::ResourcePtr resource = vorn_engine::CreateResource("texture", "blank", "g");
    vorn_engine::AsTexture(resource)->Create(4, 4);  // sizes stay 0
    vorn_engine::Sprite sprite(resource, 1, 2, 3, 4);
    EXPECT_EQ(LogCount("texture [blank] has size 0x0; sprites read it as 1x1"), 1);
    // Over a 1x1 texture the rectangle keeps its raw numbers, 1 to 4 across and 2 to 6 down.
    // TexelRect then multiplies them by 128 and 64.
    ExpectRect(sprite.GetQuad(), {128, 128, 512, 384});
}

}  // namespace
