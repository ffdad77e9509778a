// The castle's pictures: the ground, the rock, the trees, the sun's light and the wind; every
// part of every upgrade in its two looks (walls, towers, gate, keep, bridge, rampart, turrets,
// banners, the crown's flags and roofs), the scaffolds parts rise from, the choice's icons,
// the back panel, the help window, and the upgrade choice's scroll, marks and buttons.
#pragma once

#include "writer.h"

namespace contentgen {

// The castle's textures and images in group "26", the choice's in "27", and the build sound.
void ProduceCastleArt(ContentWriter& out);

}  // namespace contentgen
