// Operating-system services the engine and the game ask for besides the window:
// message boxes, the usable desktop size, the millisecond clock and sleeping. Backends: SDL
// (system_sdl) and a recorder with a clock of its own for tests (system_headless).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class System {
public:
    virtual ~System() = default;
    // An error: to standard error, and in a message box where one can show.
    virtual void ShowError(const std::string& text, const std::string& caption) = 0;
    // The desktop area free of panels on the primary display; false when unknown.
    virtual bool GetUsableDesktop(int* width, int* height) = 0;
    virtual uint32_t Milliseconds() = 0;
    virtual void Sleep(uint32_t ms) = 0;
};

}  // namespace platform
