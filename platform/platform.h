// Which backends the program runs on. The game uses the window backend and SDL services;
// tests install headless ones before the engine starts.
#pragma once

#include "graphics.h"
#include "input.h"
#include "system.h"
#include "timer.h"
#include "window.h"

#include <functional>
#include <memory>

namespace platform {

// One backend's services, made together because they share the window or the loop.
struct Services {
    std::shared_ptr<Window> window;
    std::shared_ptr<Input> input;
    std::shared_ptr<Timer> timer;
    std::shared_ptr<Graphics> graphics;
};

using ServicesFactory = std::function<Services()>;

// A null factory restores the window backend.
void SetServicesFactory(ServicesFactory factory);
Services CreateServices();

// A null pointer restores the SDL services.
void SetSystem(std::shared_ptr<System> system);
System& GetSystem();

}  // namespace platform
