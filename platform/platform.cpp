/*
 * Holds the program's replaceable services factory and system object, falling back to the window
 * backend and to an SdlSystem made on first use when none is set.
 */
#include "platform.h"

#include "system_sdl.h"
#include "window_sdl.h"

namespace platform {

namespace {

ServicesFactory& Factory() {
    static ServicesFactory factory;
    return factory;
}

std::shared_ptr<System>& SystemSlot() {
    static std::shared_ptr<System> system;
    return system;
}

}  // namespace

void SetServicesFactory(ServicesFactory factory) { Factory() = std::move(factory); }

Services CreateServices() { return Factory() ? Factory()() : CreateWindowServices(); }

void SetSystem(std::shared_ptr<System> system) { SystemSlot() = std::move(system); }

System& GetSystem() {
    if (!SystemSlot()) SystemSlot() = std::make_shared<SdlSystem>();
    // The reference lasts only while the slot or another owner keeps the object, so do not hold it
    // across SetSystem.
    return *SystemSlot();
}

}  // namespace platform
