// What a quad does to the pixels under it: nothing, a plain overwrite, or a blend. Quads that
// do nothing are left out of drawing and plain overwrites are drawn with blending off, which is
// most of a frame's cost on a software rasteriser.
#pragma once

#include "graphics.h"

#include <cstdint>

namespace platform {

enum class QuadCover {
    kNothing,  // every corner's alpha is 0: the pixels under it stay as they are
    kOpaque,   // alpha-blended at full alpha over an opaque texture: the quad's own colour
    kBlended,  // anything else
};

// The cover of a quad whose texture (white when untextured) is opaque or not.
QuadCover CoverOf(const Quad& quad, bool texture_opaque);

// Whether every texel has alpha 255.
bool TexelsOpaque(const uint32_t* texels, size_t count);

}  // namespace platform
