// The heroes panel and the heroes' powers: the slot's disc, ring, highlights and rank spots,
// one emblem per hero, the gauge pip, the board's target mark, and the projectiles.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace contentgen::hero_art {

constexpr int kSlotSize = 84;
constexpr int kFaceSize = 60;
constexpr int kPipSize = 8;
constexpr int kSpotSize = 14;
constexpr int kTargetSize = 64;
constexpr int kBoltSize = 40;
constexpr int kEagleSize = 56;

struct HeroLook {
    std::string id;
    Argb colour;
    // Corners of the emblem's star (3 is a triangle).
    int points;
};
// Every hero the data names: its emblem colour and shape.
const std::vector<HeroLook>& HeroLooks();

Canvas SlotBack();
Canvas SlotRing();
// A soft ring of light over the slot: hover, reminders and the full gauge.
Canvas SlotGlow();
// The pressed look: the disc darkened.
Canvas SlotDown();
Canvas Face(const HeroLook& look, bool lit);
Canvas Pip();
Canvas Spot(bool lit);
Canvas Target();
// A ball of light, white so each power tints it.
Canvas Bolt();
Canvas Eagle();

}  // namespace contentgen::hero_art
