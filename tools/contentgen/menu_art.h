// The generated pictures of the menu screens: logos, the loading bar, the main menu's panels
// and buttons, the dialog frame, the shadow and the exit window's pictures.
#pragma once

#include "canvas.h"

namespace contentgen::art {

// Two emblems; the names beside them are text nodes. 0: a violet star, 1: an amber gear.
constexpr int kLogoSize = 320;
Canvas Logo(int index);

// The loading bar's frame, fill and end marker in one sheet.
constexpr Rect kBarFrame = {0, 0, 440, 44};
constexpr Rect kBarFill = {0, 48, 400, 20};
constexpr Rect kBarEnd = {404, 48, 16, 36};
Canvas LoadingBar();

// The main menu's panels in one sheet: the tall main panel, the wide player panel and the
// small corner panel.
constexpr Rect kMainPanel = {0, 0, 300, 470};
constexpr Rect kPlayerPanel = {304, 0, 460, 76};
constexpr Rect kCornerPanel = {304, 80, 200, 84};
Canvas MenuPanels();

// Button sheets, the normal, cover and pressed looks stacked top to bottom.
constexpr int kMenuButtonStates = 3;
struct ButtonLook {
    int w, h;
    Argb top, bottom;
};
// Wide menu buttons (stone blue), the play button (gold) and small buttons (teal).
constexpr ButtonLook kMenuButton = {240, 56, Rgba(70, 100, 170), Rgba(35, 55, 110)};
constexpr ButtonLook kPlayButton = {270, 78, Rgba(250, 200, 70), Rgba(190, 120, 20)};
constexpr ButtonLook kSmallButton = {130, 44, Rgba(60, 160, 150), Rgba(25, 95, 90)};
Canvas MenuButton(const ButtonLook& look);

// A glowing frame laid over the play button while it blinks.
constexpr int kGlowW = 320, kGlowH = 120;
Canvas Glow();

// The medium dialog frame: parchment in a gold-rimmed border.
constexpr int kFrameW = 560, kFrameH = 380;
Canvas DialogFrame();

// A small opaque black square, stretched and dimmed into the dialogs' shadow.
constexpr int kShadowSize = 16;
Canvas Shadow();

// The exit window's character, side by side: neutral (blue), pleased (green), sad (red).
constexpr int kFaceW = 160, kFaceH = 200, kFaceCount = 3;
Canvas ExitFaces();

}  // namespace contentgen::art
