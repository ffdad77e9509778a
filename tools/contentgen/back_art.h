// Pictures of the level backgrounds: screen-sized backs, plain shapes for the scenes'
// other nodes, clouds and seamless strips, each a texture of its background's group.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace contentgen::art {

struct BackPicture {
    std::string name;   // the texture is tex_<name>, its image img_<name>
    std::string group;  // resource group, loaded with the background
    Canvas canvas;
    bool centred = true;  // hot spot at the centre, else at the top-left corner
    bool jpeg = false;
};

constexpr int kScreenW = 1024, kScreenH = 768;
// Width of the wave bands: wider than the screen, so their sway never shows an edge.
constexpr int kWaveW = 1104;
// A white square that the mask node scales over the screen.
constexpr int kMaskSize = 16;

std::vector<BackPicture> BackgroundPictures();

}  // namespace contentgen::art
