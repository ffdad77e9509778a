// The generated pictures of lands f5 to f7: each land's back plane (the sea of islands, the
// meadows, the sky) and a sheet of its pieces, drawn from one recipe per kind of piece in the
// land's own tints.
#pragma once

#include "land_art.h"

#include <string>
#include <vector>

namespace contentgen::art {

struct OuterLand {
    // "f5", "f6" or "f7".
    std::string prefix;
    // The back plane's image name ("img_f5_sea") and picture, a whole screen.
    std::string back_image;
    Canvas back;
    std::vector<LandPieceDraw> pieces;
};

std::vector<OuterLand> OuterLands();

}  // namespace contentgen::art
