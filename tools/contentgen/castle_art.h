// The generated pictures of the castle level map: its panels, the level buttons' backs per
// mode and state with their cover, shadow, lock and number plate, the build button's
// inactive overlay and flash, the lock's burst, the help window, the hero cloud, the two
// heroes and their speech window.
#pragma once

#include "canvas.h"

namespace contentgen::art {

constexpr Rect kCastleBackPanel = {0, 0, 240, 96};
constexpr Rect kCastleBuildPanel = {244, 0, 720, 120};
// The level button backs: normal open, normal done, puzzle open, puzzle done, puzzle skipped.
constexpr int kCastleButtonW = 96, kCastleButtonH = 84, kCastleButtonY = 124, kCastleButtonLooks = 5;
constexpr Rect kCastleButtonCover = {500, 124, 96, 84};
constexpr Rect kCastleButtonShadow = {600, 124, 96, 84};
constexpr Rect kCastleLock = {700, 124, 56, 64};
constexpr Rect kCastlePlate = {760, 124, 44, 30};
constexpr Rect kCastleFlash = {808, 124, 210, 64};
constexpr Rect kCastleOverlay = {0, 212, 210, 64};
constexpr Rect kCastleBurst = {214, 212, 120, 120};
constexpr Rect kCastleCloud = {338, 212, 300, 170};
constexpr Rect kCastleHeroWindow = {642, 212, 370, 200};
constexpr Rect kCastleHelp = {0, 416, 520, 300};
constexpr Rect kCastleHeroMessenger = {524, 416, 200, 280};
constexpr Rect kCastleHeroSmith = {728, 416, 200, 280};
constexpr Rect kCastlePack = {0, 720, 840, 500};
Canvas CastleMapSheet();

}  // namespace contentgen::art
