/*
 * Reduces a texture to one flag per block of texels and finds, from those flags alone, the part of
 * an area that can show. Before Build there are no blocks, so Bounds gives an empty rectangle.
 */
#include "alpha_map.h"

#include <algorithm>

namespace platform {

void AlphaMap::Build(const uint32_t* texels, int width, int height) {
    // Rounded up to keep a partial edge block: width 10 gives 13 / 4 = 3 columns.
    columns_ = (width + kBlock - 1) / kBlock;
    rows_ = (height + kBlock - 1) / kBlock;
    blocks_.assign(static_cast<size_t>(columns_) * rows_, 0);
    if (!texels) return;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = texels + static_cast<size_t>(y) * width;
        uint8_t* blocks = &blocks_[static_cast<size_t>(y / kBlock) * columns_];
        for (int x = 0; x < width; ++x)
            if (row[x] >= 0x01000000u) blocks[x / kBlock] = 1;
    }
}

TexelRect AlphaMap::Bounds(const TexelRect& area) const {
    const int first_column = std::max(area.left, 0) / kBlock;
    const int first_row = std::max(area.top, 0) / kBlock;
    const int end_column = std::min((area.right + kBlock - 1) / kBlock, columns_);
    const int end_row = std::min((area.bottom + kBlock - 1) / kBlock, rows_);
    // Starts inside out, so the first showing block sets all four edges.
    int left = end_column, right = first_column, top = end_row, bottom = first_row;
    for (int row = first_row; row < end_row; ++row)
        for (int column = first_column; column < end_column; ++column)
            if (Shows(column, row)) {
                left = std::min(left, column);
                right = std::max(right, column + 1);
                top = std::min(top, row);
                bottom = std::max(bottom, row + 1);
            }
    if (left >= right) return TexelRect{};
    // With area.left 5 and column 1 showing, 1 * 4 = 4 is cut to 5.
    return TexelRect{std::max(left * kBlock, area.left), std::max(top * kBlock, area.top),
                     std::min(right * kBlock, area.right), std::min(bottom * kBlock, area.bottom)};
}

}  // namespace platform
