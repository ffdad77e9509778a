// The generated pictures of the mini-games: the crash game's picture (cut by the nodes into
// parts, places and the dimmed back), the sky, and the help bar's frame and fill.
#pragma once

#include "canvas.h"

namespace contentgen::art {

// The picture, cut into a grid of kCrashCols by kCrashRows parts of kCrashPartW by kCrashPartH.
constexpr int kCrashCols = 4, kCrashRows = 3;
constexpr int kCrashPartW = 150, kCrashPartH = 130;
constexpr int kCrashW = kCrashCols * kCrashPartW, kCrashH = kCrashRows * kCrashPartH;
Canvas CrashPicture();

// A small evening sky, stretched over the screen.
constexpr int kSkyW = 256, kSkyH = 192;
Canvas Sky();

// The help bar: its frame above, its fill of known width below, and the black square.
constexpr Rect kHelpFrame = {0, 0, 164, 28};
constexpr Rect kHelpFill = {0, 32, 150, 16};
// A black square for shadows and the tip window's backdrop.
constexpr Rect kDark = {152, 32, 12, 12};
Canvas HelpBar();

// A soft white glow that fades out before its edges, for the finished picture.
constexpr int kGlowSize = 128;
Canvas PictureGlow();

}  // namespace contentgen::art
