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
// The light rays that turn around a finished picture: soft beams from a clear middle, so the
// picture under them still reads.
constexpr int kRaysSize = 256;
Canvas PictureRays();

}  // namespace contentgen::art

namespace contentgen::art {

// The mosaics' pictures: every one kMosaicW by kMosaicH. A stage-1 picture is cut by its nodes
// into four parts of kMosaicPartW by kMosaicPartH at kMosaicPartAt (offsets from its top-left);
// a stage-2 picture into a grid of equal tiles.
constexpr int kMosaicW = 552, kMosaicH = 400;
constexpr int kMosaicPartW = 150, kMosaicPartH = 120;
constexpr shape::Point kMosaicPartAt[4] = {{40, 40}, {340, 50}, {70, 240}, {360, 250}};
// Four scenes, one per picture: 0 and 1 the chapter-1 mosaic's stages, 2 and 3 chapter 2's.
constexpr int kMosaicPictures = 4;
Canvas MosaicPicture(int scene);

// Per grid the tile's size, the selection frame, the hover cover and the wooden frame.
struct MosaicGrid {
    const char* size;
    int cols, rows;
    int tile_w, tile_h;
};
constexpr MosaicGrid kMosaicGrids[2] = {{"5x4", 5, 4, 110, 100}, {"6x5", 6, 5, 92, 80}};
// The frame's border around the picture.
constexpr int kMosaicFrameBorder = 18;
Canvas MosaicFrame();
Canvas MosaicSelect(const MosaicGrid& grid);
Canvas MosaicCover(const MosaicGrid& grid);
// Drifting specks of dust over the whole game.
constexpr int kDustW = 256, kDustH = 192;
Canvas MosaicDust();

}  // namespace contentgen::art
