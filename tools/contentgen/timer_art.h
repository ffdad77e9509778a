// The level's timer vessel and resources panel: glass, caps, the two liquids (cut from the
// top as the time runs out), their surface, the warning glow, a bubble, the turns plate, the
// panel's back and its clouds, and the laurel icon, in one sheet.
#pragma once

#include "canvas.h"

namespace contentgen::timer_art {

// The liquid's full height and width; the glass holds it with a rim on every side.
constexpr int kLiquidW = 44, kLiquidH = 280;
constexpr int kGlassW = 68, kGlassH = kLiquidH + 24;
constexpr int kCapW = 72, kCapH = 22;
constexpr int kSurfaceH = 8;
constexpr int kGlowW = 120, kGlowH = kGlassH + 40;
constexpr int kBubble = 12;
constexpr int kPlateW = 64, kPlateH = 44;
constexpr int kPanelW = 70, kPanelH = 100;
constexpr int kCloudW = 44, kCloudH = 22;
constexpr int kLaurel = 48;

// Left to right: glass, active liquid, warning liquid, glow; then a column of the small parts.
constexpr Rect kGlass{0, 0, kGlassW, kGlassH};
constexpr Rect kActive{kGlassW, 0, kLiquidW, kLiquidH};
constexpr Rect kWarning{kGlassW + kLiquidW, 0, kLiquidW, kLiquidH};
constexpr Rect kGlow{kGlassW + 2 * kLiquidW, 0, kGlowW, kGlowH};
constexpr int kColumn = kGlassW + 2 * kLiquidW + kGlowW;
constexpr Rect kCapTop{kColumn, 0, kCapW, kCapH};
constexpr Rect kCapBottom{kColumn, kCapH, kCapW, kCapH};
constexpr Rect kSurface{kColumn, 2 * kCapH, kLiquidW, kSurfaceH};
constexpr Rect kSurfaceShine{kColumn, 2 * kCapH + kSurfaceH, kLiquidW, kSurfaceH};
constexpr Rect kSurfaceSoft{kColumn, 2 * kCapH + 2 * kSurfaceH, kLiquidW, 2 * kSurfaceH};
constexpr Rect kBubbleRect{kColumn + kLiquidW, 2 * kCapH, kBubble, kBubble};
constexpr Rect kPlate{kColumn, 2 * kCapH + 4 * kSurfaceH, kPlateW, kPlateH};
constexpr Rect kPanel{kColumn, kPlate.y + kPlateH, kPanelW, kPanelH};
constexpr Rect kCloud{kColumn, kPanel.y + kPanelH, kCloudW, kCloudH};
constexpr Rect kLaurelRect{kColumn + kCapW, 0, kLaurel, kLaurel};
constexpr int kSheetW = kColumn + kCapW + kLaurel, kSheetH = kGlowH;

Canvas TimerSheet();

}  // namespace contentgen::timer_art
