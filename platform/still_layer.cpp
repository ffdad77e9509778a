/*
 * Compares runs of quads and turns the quads that matter into rectangles of the target. StillParts
 * and ChangedAreas both mark quads on a BlockGrid, which joins the marked blocks into rectangles.
 * StillParts marks the whole run and makes each rectangle a quad that samples the target.
 * ChangedAreas marks only quads without a match in the other run and returns the rectangles
 * themselves. Nothing is kept from one call to the next.
 */
#include "still_layer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Exact, with no tolerance: the smallest move counts as a change.
bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.col == b.col && a.tx == b.tx && a.ty == b.ty;
}

// Corners are compared in order, so the same shape listed from another corner counts as different.
bool SameQuad(const Quad& a, const Quad& b) {
    return a.tex == b.tex && a.blend == b.blend && std::equal(a.v, a.v + 4, b.v, SameVertex);
}

Quad TargetPart(TextureHandle target, const TexelRect& area, int width, int height) {
    Quad part;
    part.tex = target;
    const float left = static_cast<float>(area.left), right = static_cast<float>(area.right);
    const float top = static_cast<float>(area.top), bottom = static_cast<float>(area.bottom);
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {top, top, bottom, bottom};
    // Positions are pixels of the target and texture coordinates their share of its size: x 64 on
    // a target 256 wide gives tx 0.25.
    for (int i = 0; i < 4; ++i) {
        part.v[i].x = xs[i];
        part.v[i].y = ys[i];
        part.v[i].tx = xs[i] / static_cast<float>(width);
        part.v[i].ty = ys[i] / static_cast<float>(height);
    }
    return part;
}

// The rectangle around a quad's corners.
struct Outline {
    float x0, y0, x1, y1;
};

Outline OutlineOf(const Quad& quad) {
    // Starts at a corner and not at zero, which would stretch the outline to the origin.
    Outline o{quad.v[0].x, quad.v[0].y, quad.v[0].x, quad.v[0].y};
    for (const Vertex& v : quad.v) {
        o.x0 = std::min(o.x0, v.x), o.x1 = std::max(o.x1, v.x);
        o.y0 = std::min(o.y0, v.y), o.y1 = std::max(o.y1, v.y);
    }
    return o;
}

// The target cut into square blocks, each marked when a quad's outline reaches it.
class BlockGrid {
public:
    // Counts round up so that a partial block at the right or bottom has a cell: 801 pixels in
    // blocks of 4 make 201 columns.
    BlockGrid(int block, int width, int height)
        : block_(block), width_(width), height_(height), columns_((width + block - 1) / block),
          rows_((height + block - 1) / block), reached_(static_cast<size_t>(columns_) * rows_, 0) {}

    void Mark(const Quad& quad) {
        const Outline o = OutlineOf(quad);
        // The low edge rounds down and the high edge up, to one past the last block reached. With
        // blocks of 16, x from 10.5 to 33 gives 0 and 3: columns 0, 1 and 2.
        const int left = std::max(0, static_cast<int>(std::floor(o.x0)) / block_);
        const int right = std::min(columns_, static_cast<int>(std::ceil(o.x1) + block_ - 1) / block_);
        const int top = std::max(0, static_cast<int>(std::floor(o.y0)) / block_);
        const int bottom = std::min(rows_, static_cast<int>(std::ceil(o.y1) + block_ - 1) / block_);
        // A quad wholly above or below the target gets bottom at or before top, so no row is
        // marked.
        for (int row = top; row < bottom; ++row)
            std::fill_n(&reached_[static_cast<size_t>(row) * columns_ + left], std::max(0, right - left), 1);
    }

    // The marked blocks as rectangles in pixels: runs along each row, a run the same as one in
    // the row above lengthening that one.
    void Rects(std::vector<TexelRect>& rects) const {
        rects.clear();
        // Measured in blocks, with right and bottom one past the last.
        struct Open {
            int left, right, top, bottom;
        };
        // Rectangles that reach down to the row above are in open; those that reach down to the
        // current row gather in next.
        std::vector<Open> open, next;
        // The last column or row of blocks may stick out of the target, so the rectangle is cut to
        // its size.
        const auto close = [&](const Open& o) {
            rects.push_back(TexelRect{o.left * block_, o.top * block_, std::min(width_, o.right * block_),
                                      std::min(height_, o.bottom * block_)});
        };
        // The extra pass at rows_ finds no runs, so it closes whatever is still open after the
        // last row.
        for (int row = 0; row <= rows_; ++row) {
            next.clear();
            for (int column = 0; row < rows_ && column < columns_;) {
                if (!reached_[static_cast<size_t>(row) * columns_ + column]) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < columns_ && reached_[static_cast<size_t>(row) * columns_ + end]) ++end;
                // Both ends must agree. Columns 0 to 3 marked in two rows and 0 to 2 in a third
                // give one rectangle two rows high and another below it.
                const auto above = std::find_if(open.begin(), open.end(),
                                                [&](const Open& o) { return o.left == column && o.right == end; });
                if (above != open.end()) {
                    next.push_back(Open{column, end, above->top, row + 1});
                    // What stays in open has no continuation in this row and is closed after it.
                    open.erase(above);
                } else {
                    next.push_back(Open{column, end, row, row + 1});
                }
                column = end;
            }
            for (const Open& o : open) close(o);
            open.swap(next);
        }
    }

private:
    int block_, width_, height_, columns_, rows_;
    // A char for each block, as the elements of a vector of bool have no address for Mark to fill
    // through.
    std::vector<char> reached_;
};

// Quads a run can gain or lose between two of its matches: a chip that appears, or a sparkle
// that fades out.
const size_t kMatchReach = 8;

}  // namespace

bool SameQuads(const std::vector<Quad>& a, const std::vector<Quad>& b) {
    // Given both ends of each run, std::equal also answers false when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameQuad);
}

void StillParts(const std::vector<Quad>& quads, TextureHandle target, int width, int height,
                std::vector<Quad>& parts) {
    BlockGrid grid(kStillBlock, width, height);
    for (const Quad& quad : quads) grid.Mark(quad);
    std::vector<TexelRect> rects;
    grid.Rects(rects);
    parts.clear();
    // Each block belongs to one rectangle, so the parts do not overlap and no pixel of the target
    // is drawn twice.
    for (const TexelRect& rect : rects) parts.push_back(TargetPart(target, rect, width, height));
}

void ChangedAreas(const std::vector<Quad>& before, const std::vector<Quad>& now, int width, int height,
                  std::vector<TexelRect>& areas) {
    BlockGrid grid(kRedrawBlock, width, height);
    // Walks both runs, matching equal quads in order; a quad without a match near ahead in
    // the other run is marked, as is one that stands where the other run has another.
    size_t b = 0, n = 0;
    while (b < before.size() && n < now.size()) {
        if (SameQuad(before[b], now[n])) {
            ++b, ++n;
            continue;
        }
        size_t gone = 0, come = 0;
        // Tries the nearest distance first and, at the same distance, a lost quad before a gained
        // one. From A B C to A C, B meets C, the C one further on in before sets gone to 1, and
        // only B is marked.
        for (size_t k = 1; k <= kMatchReach && !gone && !come; ++k) {
            if (b + k < before.size() && SameQuad(before[b + k], now[n])) gone = k;
            else if (n + k < now.size() && SameQuad(before[b], now[n + k])) come = k;
        }
        // One quad stands in another's place: both are marked, since the old one's pixels must be
        // drawn again as well as the new one's. This also moves the walk forward in every case.
        if (!gone && !come) gone = come = 1;
        for (; gone > 0; --gone) grid.Mark(before[b++]);
        for (; come > 0; --come) grid.Mark(now[n++]);
    }
    // One run is used up by now, so at most one of these loops has quads left, such as those added
    // at the end.
    for (; b < before.size(); ++b) grid.Mark(before[b]);
    for (; n < now.size(); ++n) grid.Mark(now[n]);
    grid.Rects(areas);
    // No areas at all also returns here, so front() below has an element to read.
    if (areas.size() <= static_cast<size_t>(kMostRedrawAreas)) return;
    TexelRect around = areas.front();
    for (const TexelRect& area : areas) {
        around.left = std::min(around.left, area.left), around.top = std::min(around.top, area.top);
        around.right = std::max(around.right, area.right), around.bottom = std::max(around.bottom, area.bottom);
    }
    areas.assign(1, around);
}

bool QuadReaches(const Quad& quad, const TexelRect& area) {
    const Outline o = OutlineOf(quad);
    // Strict comparisons: a quad that ends at x 32 does not reach an area starting there. A
    // slanted quad is judged by its outline, so true may be given for one that misses the area,
    // but false is certain.
    return o.x1 > static_cast<float>(area.left) && o.x0 < static_cast<float>(area.right) &&
           o.y1 > static_cast<float>(area.top) && o.y0 < static_cast<float>(area.bottom);
}

}  // namespace platform
