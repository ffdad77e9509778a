// The real backend: an SDL2 window with an OpenGL 3.3 core context.
#pragma once

#include "hge.h"

namespace platform {

HgePtr CreateWindowHge();

}  // namespace platform
