/*
 * Creates the input, timer and graphics before the window, which is built from those same three
 * shared objects.
 */
#include "headless_backend.h"

namespace platform {

HeadlessBackend::HeadlessBackend()
    : input(std::make_shared<InputState>()),
      timer(std::make_shared<FrameTimer>()),
      graphics(std::make_shared<HeadlessGraphics>()),
      window(std::make_shared<HeadlessWindow>(input, timer, graphics)) {}

Services HeadlessBackend::AsServices() const { return Services{window, input, timer, graphics}; }

}  // namespace platform
