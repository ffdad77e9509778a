// Operating-system services the engine and the game ask for besides the window:
// message boxes, the usable desktop size, the millisecond clock and sleeping.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class System {
public:
    virtual ~System() = default;
    // An error message box; goes to stderr where no display can show one.
    virtual void ShowError(const std::string& text, const std::string& caption) = 0;
    // The desktop area free of panels on the primary display; false when unknown.
    virtual bool GetUsableDesktop(int* width, int* height) = 0;
    virtual uint32_t Milliseconds() = 0;
    virtual void Sleep(uint32_t ms) = 0;
};

// SDL's message boxes, display bounds and clock.
class SdlSystem : public System {
public:
    void ShowError(const std::string& text, const std::string& caption) override;
    bool GetUsableDesktop(int* width, int* height) override;
    uint32_t Milliseconds() override;
    void Sleep(uint32_t ms) override;
};

// A fixed desktop, a clock that moves only when slept on, and message boxes recorded.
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
