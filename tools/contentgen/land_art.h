// The generated pictures of the land under the map: land f1's coast and water, and a sheet of
// its pieces (trees, ruins, gold, characters, bridge, port, boats, gate, monument, ropes, fog,
// clouds) with the level point, the player figure and the speech bubble.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace contentgen::art {

constexpr int kLandW = 1024, kLandH = 768;
// The sea with its waves, and the land over it (transparent where the sea shows).
Canvas LandF1Water();
Canvas LandF1Coast();

// One cell of the pieces sheet: its image name and the point that stands on the ground.
struct LandPiece {
    std::string name;
    Rect rect;
    double hot_x, hot_y;
};
constexpr int kLandCell = 128;
// The sheet, and where each piece lies on it.
Canvas LandPieces(std::vector<LandPiece>* pieces);

}  // namespace contentgen::art
