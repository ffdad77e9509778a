// The window backend: an SDL2 window with an OpenGL 3.3 core context, and the input, timer
// and graphics that live on it.
#pragma once

#include "platform.h"

namespace platform {

Services CreateWindowServices();

}  // namespace platform
