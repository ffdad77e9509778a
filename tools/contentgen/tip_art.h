// The generated pictures of the tips and the game help: the mentor, the tip panel, the eight
// tip arrows, the help's dark scroll, its logo and its active-tab marker.
#pragma once

#include "canvas.h"

namespace contentgen::art {

// An old mentor in a blue robe with a white beard and a staff.
constexpr int kMentorW = 130, kMentorH = 210;
Canvas Mentor();

// A parchment panel with a gold rim.
constexpr int kTipPanelW = 480, kTipPanelH = 240;
Canvas TipPanel();

// Eight cells side by side, each an arrow whose point lies at the cell's centre, in the order
// of the tip directions: up-left, left, down-left, up-right, right, down-right, up, down.
constexpr int kTipArrowCell = 120, kTipArrowCount = 8;
Canvas TipArrows();

// A dark wooden board with a parchment inlay.
constexpr int kHelpScrollW = 760, kHelpScrollH = 620;
Canvas HelpScroll();

// A closed book with a question mark.
constexpr int kHelpLogoSize = 120;
Canvas HelpLogo();

// A golden ring around the shown tab.
constexpr int kTabMarkW = 156, kTabMarkH = 64;
Canvas TabMarker();

}  // namespace contentgen::art
