// The generated pictures of the later lands under the map: per land a sea, a back with its path
// and a sheet of pieces, each kind of piece drawn by one recipe and tinted per land.
#pragma once

#include "land_art.h"

#include <string>
#include <vector>

namespace contentgen::art {

// A land's colours: its ground, its sea, and the accent its pieces take.
struct LandTint {
    Argb ground_top, ground_bottom;
    Argb sea_top, sea_bottom;
    Argb accent;
};

Canvas LandSea(const LandTint& tint);
// The land's ground over the sea, with the path between its level points.
Canvas LandBack(const LandTint& tint, const std::vector<shape::Point>& path);
// The sheet; each piece is named "img_<prefix>_<kind>".
Canvas LandKinds(const LandTint& tint, const std::string& prefix, std::vector<LandPiece>* pieces);

// A later land: its number (2 for f2), its colours and its path.
struct LaterLand {
    int number;
    LandTint tint;
    std::vector<shape::Point> path;
};
const std::vector<LaterLand>& LaterLands();

}  // namespace contentgen::art
