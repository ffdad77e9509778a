// A profile file as any bytes, read by the profile loader into the active player's progress.
#include "fuzz_engine.h"

#include "player_progress.h"
#include "profile_file.h"
#include "profile_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::start_engine();
    fuzz::write_user_file(profile_file_name(0), data, size);
    profile_slots_reset();
    profile_slots.is_live[0] = true;
    profile_slots.active_num = 0;
    player_progress = player_progress_record();
    load_profile();
    return 0;
}
