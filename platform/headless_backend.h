// The headless services wired together: the loop feeds the input, advances the timer and
// numbers the recorded quads by frame. Tests script the window and read the graphics.
#pragma once

#include "platform.h"
#include "window_headless.h"

#include <memory>

namespace platform {

struct HeadlessBackend {
    HeadlessBackend();
    // The set to hand to SetServicesFactory.
    Services AsServices() const;

    std::shared_ptr<InputState> input;
    std::shared_ptr<FrameTimer> timer;
    std::shared_ptr<HeadlessGraphics> graphics;
    std::shared_ptr<HeadlessWindow> window;
};

}  // namespace platform
