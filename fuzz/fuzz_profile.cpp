// A profile file as any bytes, read by the profile loader into the active player's progress,
// then used as the game uses it: a level won with the largest gains, its results committed and
// saved, the map's tasks read, and the saved profile read back.
#include "fuzz_engine.h"

#include "game_globals.h"
#include "level_services.h"
#include "level_state.h"
#include "level_stats.h"
#include "level_win.h"
#include "map_tasks.h"
#include "player_progress.h"
#include "profile_file.h"
#include "profile_list.h"
#include "profile_services.h"
#include "res_panel.h"

#include <climits>

namespace {

// The tables a level win and the map read: seven chapters of a few levels, with map tasks
// that count the bonus figure.
const char* const game_tables = R"(
levels_levels = {}
a3_map = { res_data = {}, bonus_fix = {} }
for c = 1, 7 do
  levels_levels['chapter_' .. c] = { levels = { { 'lv_a', '', '', 1, 1 }, { 'lv_b', '', '', 2, 5 }, { 'lv_c', '', '', 3, 9 } } }
  a3_map.res_data[c] = { { name = 'task', need = 2000000000, icon = 'gold', pers = '', bonus = 1 } }
  a3_map.bonus_fix[c] = { need = -2000000000, stable = 2000000000 }
end
)";

const char* const modes[] = {"normal", "bonus", "battle", "puzzle"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::start_engine();
    static const bool tables = game_script().DoLuaString(game_tables) == 0;
    if (!tables) return 0;
    // Each input starts from an empty folder: a repaired file is kept aside once per input.
    fuzz::clear_user_folder();
    fuzz::write_user_file(profile_file_name(0), data, size);
    profile_slots_reset();
    profile_slots.is_live[0] = true;
    profile_slots.active_num = 0;
    profile_services.game_script = &game_script();
    player_progress = player_progress_record();
    if (!load_profile()) return 0;

    level_mode = modes[size % 4];
    level_resource_id = static_cast<int>(size % map_resource_count);
    castle_level_flag = gallery_battle_flag = false;
    res_panel.level_result_amount = INT_MAX;
    level_stats.puzzles_won = level_stats.halftime_won = level_stats.nozeus = INT_MAX;
    level_stats.won_without_help = 1;
    progress_add(player_progress.gold, INT_MAX);
    level_win();
    map_tasks_read();
    player_progress = player_progress_record();
    load_profile();
    return 0;
}
