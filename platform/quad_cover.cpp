#include "quad_cover.h"

#include <algorithm>

namespace platform {

QuadCover CoverOf(const Quad& quad, bool texture_opaque) {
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
    if (full_alpha && texture_opaque && (quad.blend & BLEND_ALPHABLEND)) return QuadCover::kOpaque;
    return QuadCover::kBlended;
}

bool TexelsOpaque(const uint32_t* texels, size_t count) {
    return std::all_of(texels, texels + count, [](uint32_t texel) { return texel >= 0xFF000000u; });
}

}  // namespace platform
