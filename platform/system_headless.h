// System services for tests: a fixed desktop, a clock that moves only when slept on, and
// message boxes recorded.
#pragma once

#include "system.h"

#include <vector>

namespace platform {

class HeadlessSystem : public System {
public:
    struct Box {
        std::string text, caption;
    };
    void ShowError(const std::string& text, const std::string& caption) override;
    bool GetUsableDesktop(int* width, int* height) override;
    uint32_t Milliseconds() override { return clock_ms_; }
    void Sleep(uint32_t ms) override;

    void SetDesktop(int width, int height) { desktop_w_ = width, desktop_h_ = height; }
    void AdvanceClock(uint32_t ms) { clock_ms_ += ms; }
    const std::vector<Box>& Boxes() const { return boxes_; }
    const std::vector<uint32_t>& Sleeps() const { return sleeps_; }

private:
    int desktop_w_ = 1920, desktop_h_ = 1040;
    uint32_t clock_ms_ = 0;
    std::vector<Box> boxes_;
    std::vector<uint32_t> sleeps_;
};

}  // namespace platform
