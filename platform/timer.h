// Frame time as the engine reads it. Both backends advance one FrameTimer (frame_timer.h):
// the window by the clock, the headless loop by its fixed delta.
#pragma once

namespace platform {

class Timer {
public:
    virtual ~Timer() = default;
    // Seconds since the loop started; seconds of the last frame; frames in the last second.
    virtual float Timer_GetTime() const = 0;
    virtual float Timer_GetDelta() const = 0;
    virtual int Timer_GetFPS() const = 0;
};

}  // namespace platform
