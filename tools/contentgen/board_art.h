// The board's generated pictures: hexagonal cells of 70 by 62 pixels in sheets, one picture a
// cell. Each chip skin has its own colour and its own symbol, so skins tell apart at a glance.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace contentgen::board_art {

constexpr int kCellW = 70, kCellH = 62;
constexpr int kSkins = 15;

// Chip looks, one row each, skins 0..14 left to right.
enum ChipLook { kPlain, kBlack, kFlying, kBlink, kChipLooks };
Canvas ChipSheet();

// A named picture of a sheet: the image name and its cell in the sheet (column, row).
struct Picture {
    std::string name;
    int column, row;
};

// Tiles, marks, locks, monoliths, clouds, stones, the special elements, feather, signs, eye.
// Each sheet is drawn from its list; the image names of the list are the IMAGES names.
struct Sheet {
    std::vector<Picture> pictures;
    Canvas canvas;
};
Sheet PiecesSheet();

// Border pieces per hex direction u, u_r, d_r, d, d_l, u_l: the border line (row 0) and its
// second piece in variants 1..3 (rows 1..3), white so the game can tint them.
Canvas BorderSheet();
// The tile wave's blink: kTileWaveFrames cells side by side, a glow that rises over the tile
// and sinks back.
constexpr int kTileWaveFrames = 6;
Canvas TileWaveSheet();
// Small fragments, 24 by 24: kShards shapes of a neutral grey that the game tints per family.
constexpr int kShardCell = 24, kShards = 17;
Canvas ShardSheet();

}  // namespace contentgen::board_art
