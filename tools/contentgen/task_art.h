// The level's task slots: the slot frame with its empty bar track, the done backing, the
// hover highlight, the bar fill, the done mark and the completion flash, in one sheet.
#pragma once

#include "canvas.h"

namespace contentgen::task_art {

constexpr int kSlotW = 220, kSlotH = 64;
constexpr int kBarW = 130, kBarH = 12;
// Where the bar lies in the frame, from the frame's top-left corner.
constexpr int kBarX = 78, kBarY = 44;
constexpr int kMarkSize = 32;
constexpr int kFlashSize = 96;

// Rows of the sheet: frame, done backing, highlight; then bar, mark and flash side by side.
constexpr Rect kFrame{0, 0, kSlotW, kSlotH};
constexpr Rect kDone{0, kSlotH, kSlotW, kSlotH};
constexpr Rect kHighlight{0, 2 * kSlotH, kSlotW, kSlotH};
constexpr Rect kBar{0, 3 * kSlotH, kBarW, kBarH};
constexpr Rect kMark{kBarW, 3 * kSlotH, kMarkSize, kMarkSize};
constexpr Rect kFlash{kBarW + kMarkSize, 3 * kSlotH, kFlashSize, kFlashSize};
constexpr int kSheetW = kBarW + kMarkSize + kFlashSize, kSheetH = 3 * kSlotH + kFlashSize;

Canvas TaskSheet();
// The flash's star burst alone, for the light rays that screens without the level's art draw.
Canvas LightBurst();

}  // namespace contentgen::task_art
