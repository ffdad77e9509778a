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
// Where a piece's feet stand in its cell, as a fraction of its height.
constexpr double kLandFeet = 112.0 / kLandCell;

// Recipes of pieces the lands share, each drawn into one cell with its feet at kLandFeet.
void LandPerson(Canvas& c, Argb cloth, Argb hair, double scale);
void LandTree(Canvas& c);
void LandBoat(Canvas& c, bool whole);
void LandRuin(Canvas& c);
void LandFog(Canvas& c, Argb tint);
void LandGate(Canvas& c, bool open);
void LandMonument(Canvas& c, bool whole);
// Rays round a bright middle, centred in the cell.
void LandBurst(Canvas& c, Argb colour, int rays);
void LandGold(Canvas& c);
// The monument's lit sign, glowing in its colour, centred in the cell.
void LandSign(Canvas& c, Argb glow);
void LandPolyline(Canvas& c, const std::vector<shape::Point>& p, double width, Argb colour);
// The sheet, and where each piece lies on it.
Canvas LandPieces(std::vector<LandPiece>* pieces);

// A piece to draw into a cell of a sheet: its image name, its hot point and its recipe.
struct LandPieceDraw {
    std::string name;
    double hot_x, hot_y;
    std::function<void(Canvas&)> draw;
};
// The cells in rows of eight, and where each piece lies on the sheet.
Canvas LandSheet(const std::vector<LandPieceDraw>& draws, std::vector<LandPiece>* pieces);

}  // namespace contentgen::art
