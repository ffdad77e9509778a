#include "platform.h"

#include "window_hge.h"

namespace platform {

namespace {

HgeFactory& Factory() {
    static HgeFactory factory;
    return factory;
}

std::shared_ptr<System>& SystemSlot() {
    static std::shared_ptr<System> system;
    return system;
}

}  // namespace

void SetHgeFactory(HgeFactory factory) { Factory() = std::move(factory); }

HgePtr CreateHge() { return Factory() ? Factory()() : CreateWindowHge(); }

void SetSystem(std::shared_ptr<System> system) { SystemSlot() = std::move(system); }

System& GetSystem() {
    if (!SystemSlot()) SystemSlot() = std::make_shared<SdlSystem>();
    return *SystemSlot();
}

}  // namespace platform
