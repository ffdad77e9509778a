/*
 * Copies values from two Lua states into one global record, so that the screens read plain fields
 * and not the script. The script_ helpers check for a table before they index it, which lets a
 * missing global pass through as 0 or false. The same pass also sets switches outside the record:
 * the gameplay log, the debug state channel and the two developer displays.
 */
#include "game_settings.h"

#include "debug_state.h"
#include "game_globals.h"
#include "gameplay_log.h"
#include "player_progress.h"

#include "vorn_log.h"

#include <boost/format.hpp>

#include <utility>

game_settings_record game_settings;

namespace {

// Pairs each script key with the member it fills, and the loop at the end of game_settings_read
// walks it. A timing added to reel_timings without a row here stays 0.
const std::pair<const char*, int reel_timings::*> reel_keys[] = {
    {"res_new_ttime", &reel_timings::res_new_ttime}, {"res_add_ttime", &reel_timings::res_add_ttime},
    {"res_del_ttime", &reel_timings::res_del_ttime}, {"lp_add_ttime", &reel_timings::lp_add_ttime},
    {"lp_del_ttime", &reel_timings::lp_del_ttime},   {"fm_add_ttime", &reel_timings::fm_add_ttime},
    {"fm_del_ttime", &reel_timings::fm_del_ttime},
};

}  // namespace

int script_int(const vorn_engine::StackValue& table, const char* key) {
    return table.IsTable() ? table.GetField(key).ToInt() : 0;
}

bool script_bool(const vorn_engine::StackValue& table, const char* key) {
    return table.IsTable() && table.GetField(key).ToBool();
}

int script_int_at(const vorn_engine::StackValue& table, const char* key, int i) {
    if (!table.IsTable()) return 0;
    const vorn_engine::StackValue list = table.GetField(key);
    return list.IsTable() ? list.GetAt(i).ToInt() : 0;
}

void game_settings_read(vorn_engine::LuaState& game_script, vorn_engine::LuaState& engine_script) {
    game_settings_record& s = game_settings;
    s.castle_max_upgrades = script_int(game_script.GetGlobal("a26_castle"), "max_upgrades");
    // The profile holds this many part keys; more slots than that cannot be kept.
    if (s.castle_max_upgrades > castle_part_count) {
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("castle max_upgrades [%1%] above %2%: %2% used") % s.castle_max_upgrades % castle_part_count);
        s.castle_max_upgrades = castle_part_count;
    }

    const vorn_engine::StackValue debug = game_script.GetGlobal("debug");
    gameplay_log_enable(script_bool(debug, "is_gamelog"));
    // Without a debug table the name is empty, which switches the channel off.
    debug_state_enable(debug.IsTable() ? debug.GetField("state_file").ToString() : std::string());
    s.is_draw_ver = script_bool(debug, "is_draw_ver");
    show_fps = script_bool(debug, "is_show_fps");
    show_timer_text = false;
    s.a49_is_mode3_empty = script_bool(debug, "a49_is_mode3_empty");
    // Lua lists count from 1 and the array from 0: i = 2 reads element 3 of the list into
    // a49_time[2].
    for (int i = 0; i < 4; ++i) s.a49_time[static_cast<size_t>(i)] = script_int_at(debug, "a49_time", i + 1);

    const vorn_engine::StackValue texts_format = engine_script.GetGlobal("texts_format");
    s.nums_rule_1 = {script_int_at(texts_format, "nums_rule_1", 1), script_int_at(texts_format, "nums_rule_1", 2)};
    s.nums_rule_2 = script_int_at(texts_format, "nums_rule_2", 1);

    const vorn_engine::StackValue reel = game_script.GetGlobal("a30_reel");
    for (const auto& [key, member] : reel_keys) s.reel.*member = script_int(reel, key);
}
