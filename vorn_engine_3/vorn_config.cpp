#include "vorn_config.h"

namespace vorn_engine {

CoreConfig& GetCoreConfig() {
    static CoreConfig config;
    return config;
}

void SetConfigDefaults() { GetCoreConfig() = CoreConfig(); }

void LoadConfig() {}

void SaveConfig() {}

}  // namespace vorn_engine
