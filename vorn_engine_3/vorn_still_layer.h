// A run of drawing that is mostly the same from frame to frame (a board at rest), drawn through
// the graphics' still layer: while its quads stay the same, one picture of them is drawn.
#pragma once

namespace vorn_engine {

// Quads drawn between these go through the still layer. One run a frame: the layer's target
// holds the one run it was last drawn with.
void BeginStillLayer();
void EndStillLayer();

}  // namespace vorn_engine
