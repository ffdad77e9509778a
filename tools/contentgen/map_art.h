// The generated pictures of the map: its panels and play button, the task slot with its bar,
// completion frame and hover cover, the gain's star and ring, the task icons, the task info
// window and the task givers' faces, the story reels' arrow and click prompt.
#pragma once

#include "canvas.h"
#include "menu_art.h"

namespace contentgen::art {

// The panels sheet.
constexpr Rect kMapMenuPanel = {0, 0, 200, 70};
constexpr Rect kMapPlayPanel = {0, 74, 240, 110};
constexpr Rect kMapProgress = {0, 188, 110, 18};
constexpr Rect kMapSlot = {244, 0, 200, 96};
constexpr Rect kMapSlotComplete = {244, 100, 200, 96};
constexpr Rect kMapSlotCover = {244, 200, 200, 96};
constexpr Rect kMapStar = {0, 210, 64, 64};
constexpr Rect kMapRing = {68, 210, 96, 96};
// The bar's left edge and centre line inside the slot, from the slot's centre.
constexpr int kMapBarDx = -22, kMapBarDy = 18;
Canvas MapPanels();

// The play button: the main menu's gold look, smaller (MenuButton).
constexpr ButtonLook kMapPlayButton = {200, 70, Rgba(250, 200, 70), Rgba(190, 120, 20)};

// One icon per map resource, in a row, in the order of the resource ids.
constexpr int kMapIcon = 56, kMapIconCount = 17;
Canvas MapIcons();

constexpr int kInfoWindowW = 520, kInfoWindowH = 300;
Canvas InfoWindow();

// Elder (grey-haired, violet), smith (dark-haired, brown apron), healer (red-haired, green).
constexpr int kGiverW = 120, kGiverH = 150, kGiverCount = 3;
Canvas GiverFaces();

// The story reels' marks: a gold arrow pointing up, and the click prompt, a pulsing ring
// with a pointing hand in it.
constexpr Rect kReelArrow = {0, 0, 64, 80};
constexpr Rect kReelClick = {68, 0, 120, 120};
Canvas ReelMarks();

}  // namespace contentgen::art
