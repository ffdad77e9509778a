/*
 * Sums frame times; once a second or more has gathered, 61 frames in 1.02 s give 60 fps.
 */
#include "frame_timer.h"

#include <cmath>

namespace platform {

void FrameTimer::Advance(float delta) {
    delta_ = delta;
    time_ += delta;
    fps_time_ += delta;
    ++fps_frames_;
    if (fps_time_ >= 1.0f) {
        fps_ = static_cast<int>(std::lround(fps_frames_ / fps_time_));
        fps_time_ = 0;
        fps_frames_ = 0;
    }
}

}  // namespace platform
