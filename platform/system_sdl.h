// The system services on SDL: its message boxes, display bounds and clock.
#pragma once

#include "system.h"

namespace platform {

// SDL's message boxes, display bounds and clock.
class SdlSystem : public System {
public:
    void ShowError(const std::string& text, const std::string& caption) override;
    bool GetUsableDesktop(int* width, int* height) override;
    uint32_t Milliseconds() override;
    void Sleep(uint32_t ms) override;
};

}  // namespace platform
