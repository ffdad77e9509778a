// Atlas packing: pictures never overlap with their padding, pages stay within their size and
// are powers of two, padding repeats each picture's edge, and the layout is stable.
#include <gtest/gtest.h>

#include <vector>

#include "atlas.h"

namespace {

using contentgen::AtlasLayout;
using contentgen::Canvas;
using contentgen::kAtlasPadding;
using contentgen::kAtlasPageSize;

// Pictures of distinct sizes and colours: picture i is filled with colour i + 1.
std::vector<Canvas> Pictures(const std::vector<std::pair<int, int>>& sizes) {
    // The canvases are built in place, so the vector owns them; anything that points into it is
    // valid only while it lives and is not resized.
    std::vector<Canvas> out;
    for (size_t i = 0; i < sizes.size(); ++i) out.emplace_back(sizes[i].first, sizes[i].second, uint32_t(i + 1));
    return out;
}

// Entry k points at picture k, so the order is kept and spots can be matched to pictures by index.
// The pictures vector has to outlive the result.
std::vector<const Canvas*> Pointers(const std::vector<Canvas>& pictures) {
    std::vector<const Canvas*> out;
    for (const Canvas& c : pictures) out.push_back(&c);
    return out;
}

TEST(ContentgenAtlasTest, PicturesKeepApartWithinPowerOfTwoPages) {
    // The last case leaves exactly one padding on each side of the page, so not even an 8 by 8
    // picture can join it and a second page is needed.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> sizes;
        size_t pages;
    } cases[] = {
        {"one small", {{10, 7}}, 1},
        {"a row that wraps to a second shelf", {{500, 40}, {500, 30}, {500, 20}}, 1},
        {"too much for one page", {{1000, 600}, {1000, 600}, {30, 30}}, 2},
        {"a full-page picture", {{kAtlasPageSize - 2 * kAtlasPadding, kAtlasPageSize - 2 * kAtlasPadding}, {8, 8}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Canvas> pictures = Pictures(c.sizes);
        const AtlasLayout layout = contentgen::PackAtlas(Pointers(pictures));
        // These two stop the test on a mismatch, because the loops below index the spots by
        // picture and the pages by spot.
        ASSERT_EQ(layout.pages.size(), c.pages);
        ASSERT_EQ(layout.spots.size(), pictures.size());
        for (const contentgen::Rect& page : layout.pages) {
            // A power of two shares no bit with the number below it: 512 & 511 is 0, while 768 &
            // 767 is 512.
            EXPECT_EQ(page.w & (page.w - 1), 0);
            EXPECT_EQ(page.h & (page.h - 1), 0);
            EXPECT_LE(page.w, kAtlasPageSize);
            EXPECT_LE(page.h, kAtlasPageSize);
        }
        for (size_t i = 0; i < pictures.size(); ++i) {
            const auto& a = layout.spots[i];
            const contentgen::Rect& page = layout.pages[size_t(a.page)];
            EXPECT_GE(a.x - kAtlasPadding, 0);
            EXPECT_GE(a.y - kAtlasPadding, 0);
            EXPECT_LE(a.x + pictures[i].Width() + kAtlasPadding, page.w);
            EXPECT_LE(a.y + pictures[i].Height() + kAtlasPadding, page.h);
            // Starting at i + 1 checks each pair once and never a picture against itself.
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                const auto& b = layout.spots[j];
                if (a.page != b.page) continue;
                // Separation along one axis is enough. Both pictures bring their own padding, so
                // the gap between them is at least twice kAtlasPadding.
                const bool apart = a.x + pictures[i].Width() + kAtlasPadding <= b.x - kAtlasPadding ||
                                   b.x + pictures[j].Width() + kAtlasPadding <= a.x - kAtlasPadding ||
                                   a.y + pictures[i].Height() + kAtlasPadding <= b.y - kAtlasPadding ||
                                   b.y + pictures[j].Height() + kAtlasPadding <= a.y - kAtlasPadding;
                EXPECT_TRUE(apart) << "pictures " << i << " and " << j << " overlap";
            }
        }
    }
}

TEST(ContentgenAtlasTest, APageHoldsEachPictureAndRepeatsItsEdges) {
    Canvas corner(3, 2);
    // Each texel's colour holds its own position, (2, 1) being 0xff000102, so a texel copied from
    // the wrong place shows up.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) corner.Set(x, y, uint32_t(0xff000000u | (y << 8) | x));
    const Canvas plain(5, 5, 0xff00ff00u);
    const std::vector<const Canvas*> pictures = {&corner, &plain};
    const AtlasLayout layout = contentgen::PackAtlas(pictures);
    const Canvas page = contentgen::DrawAtlasPage(layout, 0, pictures);
    const auto& spot = layout.spots[0];
    // The loops run one padding beyond the picture on every side. Clamping gives the nearest edge
    // texel: offset (-1, 2) must show texel (0, 1).
    for (int y = -kAtlasPadding; y < 2 + kAtlasPadding; ++y)
        for (int x = -kAtlasPadding; x < 3 + kAtlasPadding; ++x)
            EXPECT_EQ(page.At(spot.x + x, spot.y + y), corner.At(std::clamp(x, 0, 2), std::clamp(y, 0, 1)))
                << x << "," << y;
    // Offset 4 is the last row and column of the 5 by 5 picture.
    EXPECT_EQ(page.At(layout.spots[1].x + 4, layout.spots[1].y + 4), 0xff00ff00u);
    // The same pictures pack the same way on every run.
    const AtlasLayout again = contentgen::PackAtlas(pictures);
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(again.spots[i].x, layout.spots[i].x);
        EXPECT_EQ(again.spots[i].y, layout.spots[i].y);
    }
}

}  // namespace
