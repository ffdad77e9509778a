// What SDL says about the display, checked against the window system: whether the video
// driver in use shows anything, and the window's real size.
#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// Empty when the video driver in use shows windows; otherwise why the program cannot start.
// SDL falls back to its "offscreen" or "dummy" driver when no display can be reached; those
// are accepted only when SDL_VIDEODRIVER asks for them.
std::string InvisibleDriverError();

// The window's size in pixels as the window system has it. Without a window manager a
// full-screen request leaves the window as it was while SDL reports the desktop's size.
void RealWindowSize(SDL_Window* window, int* width, int* height);

}  // namespace platform
