// What the engine's units share once the core has started them: the platform services. The
// core sets them at start-up and clears them at shutdown; every getter answers null outside.
#pragma once

#include "platform.h"

namespace vorn_engine {

void SetPlatformServices(const platform::Services& services);

platform::Window* GetWindow();
platform::Input* GetInput();
platform::Timer* GetTimer();
platform::Graphics* GetGraphics();

}  // namespace vorn_engine
