// Pictures and placed nodes of the scenes beyond the first four: one recipe per kind of slot
// (sky, sun, waves, mountains, trees, torches, lava, Medusa, temples, stars, boats, birds),
// chosen by the slot's name and tinted by its scene.
#pragma once

#include <vector>

#include "back_art.h"

namespace contentgen::art {

std::vector<BackPicture> SceneSlotPictures();

}  // namespace contentgen::art
