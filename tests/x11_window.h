// Reaching a running program's window through the X server, as a player's desktop would.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace x11_window {

// The first top-level window whose title is exactly `title` and whose program still runs; 0
// when none shows up in time.
unsigned long WaitForWindow(const std::string& title, int timeout_ms);
// The same, given up at once when keep_waiting answers false.
unsigned long WaitForWindow(const std::string& title, int timeout_ms, const std::function<bool()>& keep_waiting);
// Asks the window to close, as the window manager's close button does.
bool RequestClose(unsigned long window);
// The window's pixels as 0xAARRGGBB (alpha 0xFF), rows top to bottom.
bool Capture(unsigned long window, int* width, int* height, std::vector<uint32_t>* pixels);

}  // namespace x11_window
