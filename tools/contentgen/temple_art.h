// The temple behind the main menu, under the mini-games' sky: the terrace in front, a pillar,
// a pennant, a statue ruined and restored, the portal's seven stages, the select ring, the
// teleport and the glows its effects swell and fade.
#pragma once

#include "canvas.h"

namespace contentgen::art {

constexpr int kTempleW = 1024;
constexpr int kTerraceH = 118;
Canvas TempleTerrace();

constexpr int kPortalStages = 7;
constexpr int kPortalW = 220, kPortalH = 320;
// Stage n (0..6): the arch grows and gains gold as the temple is upgraded.
Canvas TemplePortal(int stage);

// The small pieces on one sheet.
constexpr Rect kPillar = {0, 0, 48, 300};
constexpr Rect kPennant = {52, 0, 44, 60};
constexpr Rect kStatueRuined = {100, 0, 70, 120};
constexpr Rect kStatueRestored = {174, 0, 70, 120};
constexpr Rect kSelectRing = {0, 304, 240, 48};
constexpr Rect kTeleport = {248, 0, 160, 160};
constexpr Rect kTempleGlow = {248, 164, 128, 128};
Canvas TempleParts();

}  // namespace contentgen::art
