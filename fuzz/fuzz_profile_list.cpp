// "profile_list.lua" as any bytes, read by the profile list's loader.
#include "fuzz_engine.h"

#include "profile_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::start_engine();
    fuzz::write_user_file(profile_list_file, data, size);
    profile_slots_reset();
    load_profile_list();
    return 0;
}
