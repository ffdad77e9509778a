// The generated pictures of the level's windows: the level start scroll and the battle
// intro's seven monsters, each its own colour and outline.
#pragma once

#include "canvas.h"

namespace contentgen::art {

// A parchment sheet between two wooden rollers.
constexpr int kScrollW = 620, kScrollH = 560;
Canvas Scroll();

// The monsters side by side, index 0 ("m01_min") first.
constexpr int kMonsterSize = 260, kMonsterCount = 7;
Canvas Monsters();

}  // namespace contentgen::art
