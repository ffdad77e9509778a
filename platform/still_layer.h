// What a still layer decides from the quads of its run: whether a run is the one its target
// already holds, and the parts of the target that carry the run's pixels.
#pragma once

#include "graphics.h"

#include <vector>

namespace platform {

// Side of the square blocks parts are made of: a board's outline and holes are followed
// closely enough that the clear around them is mostly left out, in some dozens of quads.
const int kStillBlock = 8;

bool SameQuads(const std::vector<Quad>& a, const std::vector<Quad>& b);

// Quads that draw the target (width x height, the screen's size) where the run's quads could
// have changed a pixel: the blocks their outlines reach, in runs along rows, runs that match
// the row above joined to it; texture coordinates map the target one texel to a pixel.
void StillParts(const std::vector<Quad>& quads, TextureHandle target, int width, int height,
                std::vector<Quad>& parts);

}  // namespace platform
