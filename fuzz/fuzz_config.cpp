// "config.lua" as any bytes, read by the engine's settings reader.
#include "fuzz_engine.h"

#include "vorn_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::start_engine();
    fuzz::write_user_file("config.lua", data, size);
    vorn_engine::LoadConfig();
    return 0;
}
