#include "vorn_context.h"

namespace vorn_engine {

namespace {

platform::Services& Services() {
    static platform::Services services;
    return services;
}

}  // namespace

void SetPlatformServices(const platform::Services& services) { Services() = services; }

platform::Window* GetWindow() { return Services().window.get(); }
platform::Input* GetInput() { return Services().input.get(); }
platform::Timer* GetTimer() { return Services().timer.get(); }
platform::Graphics* GetGraphics() { return Services().graphics.get(); }

}  // namespace vorn_engine
