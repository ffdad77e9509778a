// The generated pictures of the land under the map: land f1's coast and water, and a sheet of
// its pieces (trees, ruins, gold, characters, bridge, port, boats, gate, monument, ropes, fog,
// clouds) with the level point, the player figure and the speech bubble.
#pragma once

#include "canvas.h"

#include <functional>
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

// A cell to draw: its image name, the point that stands on the ground, and its recipe.
struct SheetCell {
    std::string name;
    double hot_x, hot_y;
    std::function<void(Canvas&)> draw;
};
// Cells laid out eight to a row, and where each lies.
Canvas LandSheet(const std::vector<SheetCell>& cells, std::vector<LandPiece>* pieces);

// Recipes the lands share, drawn into one 128-pixel cell: a path, a person with its cloth and
// hair, a tree, a boat (whole or wrecked), ruins, fog, a gate (open or shut), a monument (whole or
// broken) and a burst of rays.
void Polyline(Canvas& c, const std::vector<shape::Point>& p, double width, Argb colour);
void Person(Canvas& c, Argb cloth, Argb hair, double scale);
void Tree(Canvas& c);
void Boat(Canvas& c, bool whole);
void Ruin(Canvas& c);
void Fog(Canvas& c, Argb tint);
void Gate(Canvas& c, bool open);
void Monument(Canvas& c, bool whole);
void Burst(Canvas& c, Argb colour, int rays);

}  // namespace contentgen::art
