// "options.lua" as any bytes, read by the game's options reader.
#include "fuzz_engine.h"

#include "options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::start_engine();
    fuzz::write_user_file("options.lua", data, size);
    game_options = game_options_record();
    options_load();
    return 0;
}
