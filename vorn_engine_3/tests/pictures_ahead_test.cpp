#include "resource_fixture.h"

#include "vorn_pictures_ahead.h"
#include "vorn_texture.h"

#include <gtest/gtest.h>

namespace {

using vorn_engine::AsTexture;
using vorn_engine::FindResourceByName;

class PicturesAheadTest : public vorn_test::ResourceFixture {};

// A node's pictures are those of its images, its fonts and its children, named or inline; a node
// that names itself among its children ends the walk. Each is decoded once, and its load takes it.
TEST_F(PicturesAheadTest, ANodesPicturesAreDecodedAheadOnceAndTakenByTheirLoads) {
    // Sizes and colours of their own: the headless backend knows pictures by their bytes.
    WritePng("art/a.png", 37, 23, 0xFF102030);
    WritePng("art/b.png", 29, 11, 0xFF203040);
    WritePng("art/f.png", 41, 13, 0xFF304050);
    WritePng("art/u.png", 19, 7, 0xFF405060);
    Start(R"(
        TEXTURES = { a = { file = "art\\a.png" }, b = { file = "art/b.png" }, f = { file = "art/f.png" },
                     u = { file = "art/u.png" } }
        IMAGES = { img_a = { tex = "a", x = 0, y = 0, w = 8, h = 8 }, img_b = { tex = "b", x = 0, y = 0, w = 8, h = 8 },
                   img_f = { tex = "f", x = 0, y = 0, w = 8, h = 8 }, img_u = { tex = "u", x = 0, y = 0, w = 8, h = 8 } }
        FONTS = { font_f = { image = "img_f" } }
        NODES = {
            root = { type = 0, children = { { type = 1, image = "img_a" }, "named", { type = 4, font = "font_f" },
                                            { type = 1, image = "img_a" } } },
            named = { type = 0, children = { { type = 1, image = "img_b" }, "named", "missing" } },
            other = { type = 1, image = "img_u" },
        }
    )");
    vorn_engine::ReadNodePicturesAhead("missing");
    EXPECT_EQ(graphics_->PicturesDecodedAhead(), 0u);
    vorn_engine::ReadNodePicturesAhead("root");
    EXPECT_EQ(graphics_->PicturesDecodedAhead(), 3u);

    const struct {
        const char* texture;
        int width, height;
    } loads[] = {{"a", 37, 23}, {"b", 29, 11}, {"f", 41, 13}};
    for (const auto& load : loads) {
        SCOPED_TRACE(load.texture);
        vorn_engine::Texture* texture = AsTexture(FindResourceByName(load.texture));
        ASSERT_TRUE(texture);
        texture->Load();
        EXPECT_EQ(texture->GetImageWidth(), load.width);
        EXPECT_EQ(texture->GetImageHeight(), load.height);
    }
    EXPECT_EQ(graphics_->PicturesDecodedAhead(), 0u);
}

// Tables the script did not make leave nothing decoded and no error.
TEST_F(PicturesAheadTest, WithoutTheTablesNothingIsDecodedAhead) {
    Start("NODES = 5");
    vorn_engine::ReadNodePicturesAhead("root");
    EXPECT_EQ(graphics_->PicturesDecodedAhead(), 0u);
}

}  // namespace
