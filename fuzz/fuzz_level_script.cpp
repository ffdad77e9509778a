// A level script as any bytes, run by the level choice as a level's script and checked by the
// board's table check, as a level start does.
#include "fuzz_engine.h"

#include "game_globals.h"
#include "level_choose.h"
#include "level_services.h"
#include "level_state.h"
#include "level_tables.h"
#include "player_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::start_engine();
    static const bool tables =
        game_script().DoLuaString("levels_levels = { chapter_1 = { levels = { { 'lv_fuzz', '', '', 1, 1 } } } }\n"
                                  "levels_mode = { lv_fuzz = { name = 'normal' } }\n"
                                  "levels_startxy = { lv_fuzz = { 0, 0 } }\n"
                                  "levels_chips = { lv_fuzz = { num = 5, skin = { 0, 1, 2, 3, 4 } } }\n"
                                  "levels_ver = { lv_fuzz = {} }") == 0;
    if (!tables) return 0;
    fuzz::write_program_file("leveldata/lv_fuzz.lua", data, size);
    player_progress = player_progress_record();
    castle_level_flag = gallery_battle_flag = false;
    if (level_choose()) field_level_tables_check();
    return 0;
}
