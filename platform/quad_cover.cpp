#include "quad_cover.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace platform {

namespace {

bool Whole(float value) { return std::abs(value - std::round(value)) < 1e-3f; }

// Along one axis (x or y): the quad's edges lie on whole pixels and span as many pixels as
// texels, starting at a whole texel.
bool TexelToPixel(const Quad& quad, float Vertex::*place, float Vertex::*texel, int size) {
    const float start = quad.v[0].*place, end = quad.v[2].*place;
    const float first = quad.v[0].*texel * size, last = quad.v[2].*texel * size;
    return Whole(start) && Whole(end) && Whole(first) && std::abs((end - start) - (last - first)) < 1e-3f;
}

// Corners TL, TR, BR, BL on an upright rectangle, and the texture's corners with them.
bool Upright(const Quad& quad) {
    const Vertex* v = quad.v;
    return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x &&
           v[0].ty == v[1].ty && v[2].ty == v[3].ty && v[0].tx == v[3].tx && v[1].tx == v[2].tx;
}

// Along one axis: the texels shown lie inside the texture.
bool InsideTexture(const Quad& quad, float Vertex::*texel) {
    const float first = quad.v[0].*texel, last = quad.v[2].*texel;
    return std::min(first, last) >= 0 && std::max(first, last) <= 1;
}

bool OpaqueAtEdges(const Quad& quad, const TextureLook& look, bool screen_unscaled) {
    if (!look.clear_beyond_x && !look.clear_beyond_y) return true;
    if (!screen_unscaled || !Upright(quad)) return false;
    return (!look.clear_beyond_x || TexelToPixel(quad, &Vertex::x, &Vertex::tx, look.width)) &&
           (!look.clear_beyond_y || TexelToPixel(quad, &Vertex::y, &Vertex::ty, look.height));
}

}  // namespace

QuadCover CoverOf(const Quad& quad, const TextureLook& look, bool screen_unscaled) {
    uint32_t any_alpha = 0, all_alpha = 0xFF000000u;
    for (const Vertex& corner : quad.v) {
        any_alpha |= corner.col & 0xFF000000u;
        all_alpha &= corner.col;
    }
    // The shader multiplies the vertex alpha into both colour modes and blending scales the
    // source by it: alpha 0 at every corner adds nothing in either alpha mode.
    if (any_alpha == 0) return QuadCover::kNothing;
    // Adding blends keep the pixels under the quad; only the alpha blend replaces them.
    const bool full_alpha = all_alpha == 0xFF000000u;
    if (full_alpha && look.opaque_texels && (quad.blend & BLEND_ALPHABLEND) &&
        OpaqueAtEdges(quad, look, screen_unscaled))
        return QuadCover::kOpaque;
    return QuadCover::kBlended;
}

bool NearestIsExact(const Quad& quad, const TextureLook& look, bool screen_unscaled) {
    // Clear beyond an edge, the edge's pixels blend the colour with that clear.
    if (look.one_colour && !look.clear_beyond_x && !look.clear_beyond_y) return true;
    return screen_unscaled && Upright(quad) && TexelToPixel(quad, &Vertex::x, &Vertex::tx, look.width) &&
           TexelToPixel(quad, &Vertex::y, &Vertex::ty, look.height) && InsideTexture(quad, &Vertex::tx) &&
           InsideTexture(quad, &Vertex::ty);
}

bool OutsideScreen(const Quad& quad, float width, float height) {
    const auto all = [&quad](auto beyond) { return std::all_of(std::begin(quad.v), std::end(quad.v), beyond); };
    return all([](const Vertex& v) { return v.x <= 0; }) || all([width](const Vertex& v) { return v.x >= width; }) ||
           all([](const Vertex& v) { return v.y <= 0; }) || all([height](const Vertex& v) { return v.y >= height; });
}

bool TexelsOpaque(const uint32_t* texels, size_t count) {
    return std::all_of(texels, texels + count, [](uint32_t texel) { return texel >= 0xFF000000u; });
}

bool TexelsOneColour(const uint32_t* texels, size_t count) {
    return std::adjacent_find(texels, texels + count, std::not_equal_to<uint32_t>()) == texels + count;
}

}  // namespace platform
