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

// What a quad's texture (white when untextured) gives it: whether its texels are opaque and
// whether it reads clear beyond its edges along x and y, its size, and whether every texel has
// one colour.
struct TextureLook {
    bool opaque_texels = true;
    bool clear_beyond_x = false, clear_beyond_y = false;
    int width = 1, height = 1;
    bool one_colour = true;
};

// The cover of a quad with that texture. A texture that reads clear beyond an edge blends that
// clear in at its edges unless the quad shows it one texel to a pixel from whole texels at whole
// pixels of a screen drawn unscaled: then every pixel samples a texel's centre alone.
QuadCover CoverOf(const Quad& quad, const TextureLook& look, bool screen_unscaled);

// Whether sampling the nearest texel gives the quad exactly the colours that blending the nearest
// four gives: its texture repeats one colour everywhere, or the quad shows it one texel to a
// pixel, from whole texels inside the texture at whole pixels of a screen drawn unscaled, where
// every pixel samples one texel's centre.
bool NearestIsExact(const Quad& quad, const TextureLook& look, bool screen_unscaled);

// Whether the quad lies wholly beyond one edge of a screen of that size, where it covers no
// pixel's centre.
bool OutsideScreen(const Quad& quad, float width, float height);

// Whether every texel has alpha 255.
bool TexelsOpaque(const uint32_t* texels, size_t count);
// Whether every texel is the same.
bool TexelsOneColour(const uint32_t* texels, size_t count);

}  // namespace platform
