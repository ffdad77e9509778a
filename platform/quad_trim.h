// Cutting a quad down to the parts that can change a pixel: the parts of its texture that are
// clear (alpha 0 all round) add nothing in any blend mode, and on a software rasteriser every
// pixel drawn costs.
#pragma once

#include "alpha_map.h"
#include "graphics.h"
#include "quad_cover.h"

#include <vector>

namespace platform {

// Bands of texel rows that each keep their own width: a round or slanted shape loses most of
// its clear corners. Bands of 16 rows leave out 3 % more of a level's background pictures than
// bands of 32, for half as many quads again; bands of 8 stream several times the vertices and
// make slivers that cover no pixel at all.
const int kTrimBand = 16;

// For a quad drawn as a parallelogram of one colour with its texture upright: fills `parts`
// with quads that together draw exactly the pixels of it that sample any showing texel (none
// when it shows nothing), and answers true. False leaves the quad to be drawn whole: it has
// another shape, or nothing of it is clear.
bool TrimQuad(const Quad& quad, const AlphaMap& map, const TextureLook& look, std::vector<Quad>& parts);

}  // namespace platform
