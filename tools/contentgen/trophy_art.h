// The trophies' pictures: per trophy an empty look on its pedestal and three full looks (the
// emblem in colour, a laurel, a crown) of one size that lie over each other; the popup's icons
// and plate; the room's backdrop, dust, button plate, stars, star glow, hover plate and bar.
#pragma once

#include "canvas.h"

namespace contentgen::art {

constexpr int kTrophyKinds = 12;
constexpr int kTrophyW = 120, kTrophyH = 140;
// The trophies' names in kind order, as the game's data names them.
extern const char* const kTrophyNames[kTrophyKinds];

// The four looks of one trophy side by side: empty, full 1, full 2, full 3.
Canvas TrophyLooks(int kind);
// Every trophy in colour on its pedestal, six to a row: the popup's icons.
Canvas TrophyIcons();
constexpr int kTrophyIconColumns = 6;

constexpr int kInfoPanelW = 380, kInfoPanelH = 110;
Canvas TrophyInfoPanel();

constexpr int kRoomW = 1024, kRoomH = 768;
Canvas TrophyRoomBack();
constexpr int kStarDustW = 256, kStarDustH = 192;
Canvas TrophyDust();

// The room's small pieces on one sheet.
constexpr Rect kButtonPlate = {0, 0, 170, 64};
constexpr Rect kStarEmpty = {174, 0, 28, 28};
constexpr Rect kStarFull = {206, 0, 28, 28};
constexpr Rect kStarGlow = {238, 0, 64, 64};
constexpr Rect kBarEmpty = {0, 68, 220, 16};
constexpr Rect kBarFull = {0, 88, 220, 16};
constexpr Rect kCoverPanel = {0, 108, 360, 200};
Canvas TrophyRoomParts();

}  // namespace contentgen::art
