// Packs the generated pictures of a resource group into a few atlas pages, so that a screen
// draws from few textures and its quads batch into few draw calls.
#pragma once

#include <vector>

#include "canvas.h"

namespace contentgen {

// Where a picture lands: its page and the top-left of its pixels there.
struct AtlasSpot {
    int page = 0;
    int x = 0, y = 0;
};

struct AtlasLayout {
    std::vector<AtlasSpot> spots;  // one per picture, in the order given
    std::vector<Rect> pages;       // each page's size (w, h): powers of two
};

// Pixels kept free around each picture, filled with its edge pixels: filtering at a picture's
// border samples its own colours, never a neighbour's.
constexpr int kAtlasPadding = 2;
// Pages are at most this wide and high; every picture must fit with its padding.
constexpr int kAtlasPageSize = 1024;

// Shelf packing, tallest pictures first; the order of equal sizes is the order given, so the
// layout is the same on every run.
AtlasLayout PackAtlas(const std::vector<const Canvas*>& pictures);
// The page's pixels, every picture of it in place with its padding.
Canvas DrawAtlasPage(const AtlasLayout& layout, int page, const std::vector<const Canvas*>& pictures);

}  // namespace contentgen
