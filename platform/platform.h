// Which backends the program runs on. The game uses the window backend and SDL services;
// tests install headless ones before the engine starts.
#pragma once

#include "hge.h"
#include "system.h"

#include <functional>
#include <memory>

namespace platform {

using HgeFactory = std::function<HgePtr()>;

// A null factory restores the window backend.
void SetHgeFactory(HgeFactory factory);
HgePtr CreateHge();

// A null pointer restores the SDL services.
void SetSystem(std::shared_ptr<System> system);
System& GetSystem();

}  // namespace platform
