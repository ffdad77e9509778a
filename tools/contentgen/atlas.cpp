// Atlas packing of generated pictures: shelves on fixed-size pages, edge-extruded padding.
#include "atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace contentgen {

namespace {

// Gives 1 for n below 2, and a power of two comes back unchanged, so a full 1024 page does not
// grow.
int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

}  // namespace

AtlasLayout PackAtlas(const std::vector<const Canvas*>& pictures) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Sorts indices, not pictures, so that each spot can be stored under its picture's original
    // place.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a]->Height() > pictures[b]->Height(); });

    AtlasLayout layout;
    layout.spots.resize(pictures.size());
    // Page -1 means none is open yet; an empty input returns no pages.
    int page = -1, shelf_x = 0, shelf_y = 0, shelf_h = 0;
    const auto new_page = [&] {
        ++page;
        layout.pages.push_back({0, 0, 0, 0});
        shelf_x = shelf_y = shelf_h = 0;
    };
    for (size_t i : order) {
        const int w = pictures[i]->Width() + 2 * kAtlasPadding, h = pictures[i]->Height() + 2 * kAtlasPadding;
        if (w > kAtlasPageSize || h > kAtlasPageSize) throw std::runtime_error("picture too big for an atlas page");
        if (page < 0) new_page();
        // Pictures 300 wide take 304 with padding: three fill 912, and a fourth would reach 1216,
        // so it wraps. The old shelf's height is that of its first picture, the tallest.
        if (shelf_x + w > kAtlasPageSize) {  // next shelf
            shelf_y += shelf_h;
            shelf_x = shelf_h = 0;
        }
        // Checked after the wrap, as a new shelf may start too low. Earlier pages are not tried
        // again.
        if (shelf_y + h > kAtlasPageSize) new_page();
        layout.spots[i] = {page, shelf_x + kAtlasPadding, shelf_y + kAtlasPadding};
        Rect& size = layout.pages[size_t(page)];
        size.w = std::max(size.w, shelf_x + w);
        size.h = std::max(size.h, shelf_y + h);
        shelf_x += w;
        shelf_h = std::max(shelf_h, h);
    }
    for (Rect& size : layout.pages) {
        // Pages shrink to what was used, which is known once the last picture is placed.
        size.w = PowerOfTwoAtLeast(size.w);
        size.h = PowerOfTwoAtLeast(size.h);
    }
    return layout;
}

Canvas DrawAtlasPage(const AtlasLayout& layout, int page, const std::vector<const Canvas*>& pictures) {
    const Rect& size = layout.pages[size_t(page)];
    Canvas out(size.w, size.h);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const AtlasSpot& spot = layout.spots[i];
        if (spot.page != page) continue;
        const Canvas& picture = *pictures[i];
        const int w = picture.Width(), h = picture.Height();
        // Runs over the padding too; the clamp turns x = -2 and -1 into column 0, which repeats
        // the edge pixels outwards.
        for (int y = -kAtlasPadding; y < h + kAtlasPadding; ++y)
            for (int x = -kAtlasPadding; x < w + kAtlasPadding; ++x)
                out.Set(spot.x + x, spot.y + y, picture.At(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
    }
    return out;
}

}  // namespace contentgen
