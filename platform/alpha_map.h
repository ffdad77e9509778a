// Where a texture has texels that show: a coarse map of the blocks holding any texel of alpha
// above 0, so that drawing can leave out the parts of a quad that would sample only clear ones.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Texel rectangle [left, right) x [top, bottom).
struct TexelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
};

class AlphaMap {
public:
    // Side of a block in texels: small enough to follow a shape's outline, large enough that
    // the map holds a sixteenth of a byte per texel.
    static const int kBlock = 4;

    // Maps texels of that size (rows of width, 0xAARRGGBB); none: nothing shows.
    void Build(const uint32_t* texels, int width, int height);
    // The smallest rectangle of whole blocks within `area` that holds every showing texel
    // there, cut to `area`; empty when none shows.
    TexelRect Bounds(const TexelRect& area) const;

private:
    bool Shows(int column, int row) const { return blocks_[static_cast<size_t>(row) * columns_ + column] != 0; }

    int columns_ = 0, rows_ = 0;
    std::vector<uint8_t> blocks_;
};

}  // namespace platform
