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
    // A node of the same name placed at (x, y) with this effect, for scenes whose nodes
    // contentgen places; the others are placed by back_nodes.lua.
    bool node = false;
    double x = 0, y = 0;
    std::string fx{};
};

constexpr int kScreenW = 1024, kScreenH = 768;
// Width of the wave bands: wider than the screen, so their sway never shows an edge.
constexpr int kWaveW = 1104;
// A white square that the mask node scales over the screen.
constexpr int kMaskSize = 16;

std::vector<BackPicture> BackgroundPictures();

// The resource group of background `scene`'s own pictures: above the screens' groups (1 to 50),
// which their screens load and unload, so that no screen holds a background's pictures or
// drops them while its level shows.
std::string BackSceneGroup(int scene);

// A horizon line of two sines; periods given as whole waves across the width keep it seamless.
Shape Ridge(double base, double width, double a1, int n1, double a2, int n2, double phase);
// A cloud of w by h, a sun with its glow, and a wave band as wide as kWaveW: the scenes'
// shared recipes.
Canvas Cloud(int w, int h, double s, Argb tint);
Canvas Sun(int size, Argb core);
Canvas Wave(Argb colour, int n, double phase);
// A cloud of three puffs over a rounded base, centred on (x, y), s its scale.
Shape Puff(double x, double y, double s);

}  // namespace contentgen::art
