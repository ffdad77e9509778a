// What SDL says about the display, checked against the window system: whether the video
// driver in use shows anything, and the window's real size.
#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// Starts SDL's video on a driver that shows windows; false with the reason otherwise. A busy X
// server now and then refuses a connection and SDL falls back to an invisible driver, so a
// display named in the environment gets a few more tries, a fifth of a second apart. The
// "offscreen" and "dummy" drivers are accepted only when SDL_VIDEODRIVER asks for them.
bool OpenVideo(std::string* error);

// The window's size in pixels as the window system has it. Without a window manager a
// full-screen request leaves the window as it was while SDL reports the desktop's size.
void RealWindowSize(SDL_Window* window, int* width, int* height);

}  // namespace platform
