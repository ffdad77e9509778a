// The timer the loops advance once a frame, with the frame rate over the last second.
#pragma once

#include "timer.h"

namespace platform {

class FrameTimer : public Timer {
public:
    float Timer_GetTime() const override { return time_; }
    float Timer_GetDelta() const override { return delta_; }
    int Timer_GetFPS() const override { return fps_; }

    void Advance(float delta);

private:
    float time_ = 0, delta_ = 0, fps_time_ = 0;
    int fps_ = 0, fps_frames_ = 0;
};

}  // namespace platform
