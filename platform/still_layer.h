// What a still layer decides from the quads of its run: whether a run is the one its target
// already holds, where a changed run must be drawn again, and the parts of the target that
// carry the run's pixels.
#pragma once

#include "alpha_map.h"
#include "graphics.h"

#include <vector>

namespace platform {

// Side of the square blocks parts are made of: a board's outline and holes are followed
// closely enough that the clear around them is mostly left out, in some dozens of quads.
const int kStillBlock = 4;
// Side of the blocks a changed run is drawn again in: each area is a pass of its own, so
// coarser than the parts.
const int kRedrawBlock = 16;
// More areas than this are drawn again as the one rectangle around them all.
const int kMostRedrawAreas = 32;

bool SameQuads(const std::vector<Quad>& a, const std::vector<Quad>& b);

// Quads that draw the target (width x height, the screen's size) where the run's quads could
// have changed a pixel: the blocks their outlines reach, in runs along rows, runs that match
// the row above joined to it; texture coordinates map the target one texel to a pixel.
void StillParts(const std::vector<Quad>& quads, TextureHandle target, int width, int height,
                std::vector<Quad>& parts);

// The areas of the target where the run `now` can give other pixels than the run `before`
// that it holds: the blocks reached by the quads of either that have no match in the other,
// the matched ones kept in the same order. Outside them every pixel is drawn by the same
// quads in the same order. None when the runs are the same.
void ChangedAreas(const std::vector<Quad>& before, const std::vector<Quad>& now, int width, int height,
                  std::vector<TexelRect>& areas);

// Whether any pixel of the quad can lie in the area.
bool QuadReaches(const Quad& quad, const TexelRect& area);

}  // namespace platform
