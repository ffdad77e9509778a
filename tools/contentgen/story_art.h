// The story screens' pictures: the intro comic's scenes and panel frame, and the heroes'
// portraits that the hero presentation and the gallery show.
#pragma once

#include "canvas.h"
#include "hero_art.h"

namespace contentgen::story_art {

constexpr int kSceneW = 460, kSceneH = 300;
constexpr int kWideW = 940, kWideH = 280;
constexpr int kSceneCount = 4;
constexpr int kWideCount = 2;
constexpr int kPortraitW = 220, kPortraitH = 280;

// Scenes 0..3: the valley before the storm, the storm breaking, the ruined village, the
// elder at the shrine.
Canvas Scene(int index);
// Wide scenes 0..1: ships with heroes on the sea, the castle rising again.
Canvas WideScene(int index);
constexpr int kBackW = 64, kBackH = 48;
// Small gradients that the screens stretch over the whole window: the comic's night-blue
// page and the hero's open sky.
Canvas ComicBack();
Canvas HeroSky();
// A dark inked border with rounded corners around a panel of the given size.
Canvas PanelFrame(int w, int h);
// A hero in the hero's emblem colour: cloak, head, halo and the emblem on the chest.
Canvas Portrait(const hero_art::HeroLook& look);

}  // namespace contentgen::story_art
