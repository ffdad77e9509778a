// The game's generated pictures and the layout facts their descriptors need.
#pragma once

#include "canvas.h"

namespace contentgen::art {

// Test picture, 256 x 256, opaque. Its marker colours are exact so a
// screenshot test can look for them.
constexpr int kTestSize = 256;
constexpr Argb kTestFrame = Rgba(255, 0, 255);   // border around the edge
constexpr Argb kTestCircle = Rgba(255, 255, 0);  // disc at the centre
constexpr int kTestFrameWidth = 8;
constexpr int kTestCircleRadius = 64;
// Squares inside the frame's corners: top-left, top-right, bottom-left, bottom-right.
constexpr int kTestMarkerSize = 24;
constexpr Argb kTestMarkers[4] = {Rgba(255, 0, 0), Rgba(0, 255, 0), Rgba(0, 0, 255), Rgba(255, 255, 255)};
Canvas TestPicture();

// A spinning, pulsing gem: frames left to right, two rows of four.
constexpr int kGemFrames = 8;
constexpr int kGemCell = 64;
constexpr int kGemColumns = 4;
Canvas GemSheet();

struct Cursor {
    Canvas canvas;
    int hot_x = 0, hot_y = 0;  // the pixel that points
};
constexpr int kCursorSize = 32;
Cursor ArrowCursor();
Cursor HandCursor();
// Cross hairs in a ring: a hero's power waits for its target.
Cursor AimCursor();

// Button states stacked top to bottom: normal, hover, pressed.
constexpr int kButtonW = 200, kButtonH = 48, kButtonStates = 3;
Canvas Button();
// Two cells side by side: unchecked, checked.
constexpr int kCheckCell = 32;
Canvas CheckBox();
// Track on top, knob below it.
constexpr Rect kSliderTrack = {0, 0, 256, 12};
constexpr Rect kSliderKnob = {0, 16, 24, 32};
Canvas Slider();
constexpr int kEditW = 320, kEditH = 40;
Canvas EditField();
constexpr int kPanelW = 512, kPanelH = 384;
Canvas Panel();

// Particle sprites, white so that the particle colour tints them: a soft round dot, and a
// small four-pointed spark that emitters without a sprite of their own use.
constexpr int kParticleDot = 32;
Canvas ParticleDot();
constexpr int kParticleSpark = 16;
Canvas ParticleSpark();
// The ribbon a lightning bolt stretches along its length: a white core across the middle,
// fading through pale blue to clear at the top and bottom edges.
constexpr int kBoltRibbonW = 16, kBoltRibbonH = 32;
Canvas BoltRibbon();

// Opaque sky with sun, clouds and hills, screen sized.
constexpr int kBackdropW = 1024, kBackdropH = 768;
Canvas Backdrop();
// A patch of the backdrop inside one cloud, all of its pale white.
constexpr int kCloudFillX = 805, kCloudFillY = 216, kCloudFillW = 110, kCloudFillH = 24;

}  // namespace contentgen::art
