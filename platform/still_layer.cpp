#include "still_layer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.col == b.col && a.tx == b.tx && a.ty == b.ty;
}

bool SameQuad(const Quad& a, const Quad& b) {
    return a.tex == b.tex && a.blend == b.blend && std::equal(a.v, a.v + 4, b.v, SameVertex);
}

Quad TargetPart(TextureHandle target, float left, float top, float right, float bottom, int width, int height) {
    Quad part;
    part.tex = target;
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        part.v[i].x = xs[i];
        part.v[i].y = ys[i];
        part.v[i].tx = xs[i] / static_cast<float>(width);
        part.v[i].ty = ys[i] / static_cast<float>(height);
    }
    return part;
}

}  // namespace

bool SameQuads(const std::vector<Quad>& a, const std::vector<Quad>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameQuad);
}

void StillParts(const std::vector<Quad>& quads, TextureHandle target, int width, int height,
                std::vector<Quad>& parts) {
    parts.clear();
    const int columns = (width + kStillBlock - 1) / kStillBlock;
    const int rows = (height + kStillBlock - 1) / kStillBlock;
    std::vector<char> reached(static_cast<size_t>(columns) * rows, 0);
    for (const Quad& quad : quads) {
        float x0 = quad.v[0].x, x1 = x0, y0 = quad.v[0].y, y1 = y0;
        for (const Vertex& v : quad.v) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        const int left = std::max(0, static_cast<int>(std::floor(x0)) / kStillBlock);
        const int right = std::min(columns, static_cast<int>(std::ceil(x1) + kStillBlock - 1) / kStillBlock);
        const int top = std::max(0, static_cast<int>(std::floor(y0)) / kStillBlock);
        const int bottom = std::min(rows, static_cast<int>(std::ceil(y1) + kStillBlock - 1) / kStillBlock);
        for (int row = top; row < bottom; ++row)
            std::fill_n(&reached[static_cast<size_t>(row) * columns + left], std::max(0, right - left), 1);
    }
    // Runs of reached blocks along each row; a run the same as one in the row above lengthens
    // that part.
    struct Open {
        int left, right, top, bottom;
    };
    std::vector<Open> open, next;
    const auto close = [&](const Open& o) {
        parts.push_back(TargetPart(target, static_cast<float>(o.left * kStillBlock), static_cast<float>(o.top * kStillBlock),
                                   static_cast<float>(std::min(width, o.right * kStillBlock)),
                                   static_cast<float>(std::min(height, o.bottom * kStillBlock)), width, height));
    };
    for (int row = 0; row <= rows; ++row) {
        next.clear();
        for (int column = 0; row < rows && column < columns;) {
            if (!reached[static_cast<size_t>(row) * columns + column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns && reached[static_cast<size_t>(row) * columns + end]) ++end;
            const auto above = std::find_if(open.begin(), open.end(),
                                            [&](const Open& o) { return o.left == column && o.right == end; });
            if (above != open.end()) {
                next.push_back(Open{column, end, above->top, row + 1});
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

}  // namespace platform
