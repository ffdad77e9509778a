/*
 * Reads Lua tables from two script states, the game's data script and the level script, and tests
 * their shape before the board build indexes them. The readers keep nothing between calls; level
 * entries are picked by the global level_name, which must be set first. The check passes one
 * table_check through its steps, logging each gap and going on, so a single run can report several
 * missing tables.
 */
#include "level_tables.h"

#include "game_field.h"
#include "game_globals.h"
#include "level_services.h"

#include "vorn_log.h"

#include <boost/format.hpp>

namespace {

using vorn_engine::StackValue;

// A preset code's tables beyond "element" and "pos".
bool chip_code(int code) { return (code >= 0 && code <= 14) || (code >= 200 && code <= 214) || (code >= 250 && code <= 263); }
bool prize_code(int code) { return code == 40 || (code >= 81 && code <= 83); }

const char* const prize_keys[] = {"score", "gold", "spec", "time", "coin"};

class table_check {
public:
    // Goes only from true to false, so one failure decides the final result.
    bool ok = true;

    // The value must be a table; logged as the table's name when it is not.
    bool need(const StackValue& value, const std::string& what) {
        if (value.IsTable()) return true;
        VORN_LOGF(vorn_engine::LOG_ERROR,
                  boost::format("level [%1%]: table [%2%] is missing") % level_name % what);
        ok = false;
        return false;
    }
};

void check_preset(table_check& check, const StackValue& entry, int index, bool has_skins) {
    const std::string where = (boost::format("predefined_element[%1%]") % index).str();
    if (!check.need(entry, where)) return;
    check.need(entry.GetField("pos"), where + ".pos");
    const int code = entry.GetField("element").ToInt();
    // A preset's own skin table can stand in for the level's; with neither, the log names the
    // level's.
    if (chip_code(code) && !has_skins) check.need(entry.GetField("skin"), "levels_chips.skin");
    if (prize_code(code))
        for (const char* key : prize_keys) check.need(entry.GetField(key), where + "." + key);
    // Code 82 thus needs six tables besides pos, code 40 only the five prize ones.
    if (code >= 81 && code <= 83) check.need(entry.GetField("ver_priza"), where + ".ver_priza");
    // With kol_el at 0 or less, cell is not looked at and may be absent.
    if (code == 46 && entry.GetField("kol_el").ToInt() > 0) {
        const StackValue cells = entry.GetField("cell");
        if (!check.need(cells, where + ".cell")) return;
        for (int m = 1; m <= cells.Length(); ++m)
            check.need(cells.GetAt(m), (boost::format("%1%.cell[%2%]") % where % m).str());
    }
}

}  // namespace

StackValue level_table_entry(const char* table) {
    const StackValue global = game_script_table(table);
    // A global that is not a table comes back unchanged, so callers still test the result.
    return global.IsTable() ? global.GetField(level_name) : global;
}

StackValue game_script_table(const char* name) { return game_script().GetGlobal(name); }

int g_interface_int(const char* key, int index) {
    const StackValue table = game_script_table("g_interface");
    if (!table.IsTable()) return 0;
    const StackValue value = table.GetField(key);
    // Lua lists start at 1, which leaves 0 free to mean the key's own value.
    if (index == 0) return value.ToInt();
    return value.IsTable() ? value.GetAt(index).ToInt() : 0;
}

StackValue level_script_global(const char* name) { return level_script_state().GetGlobal(name); }

bool field_level_tables_check() {
    table_check check;
    check.need(level_table_entry("levels_startxy"), "levels_startxy");
    const StackValue chips = level_table_entry("levels_chips");
    // The && keeps GetField off a missing entry; a missing skin list alone is no failure until a
    // chip preset needs it.
    const bool has_skins = check.need(chips, "levels_chips") && chips.GetField("skin").IsTable();
    check.need(level_table_entry("levels_ver"), "levels_ver");
    const StackValue tiles = level_script_global("tiles");
    if (check.need(tiles, "tiles"))
        for (int r = 0; r < field_rows; ++r) {
            const std::string key = (boost::format("yy_%i") % r).str();
            check.need(tiles.GetField(key), "tiles." + key);
        }
    const StackValue presets = level_script_global("predefined_element");
    // Presets are optional: without the table the level still passes.
    if (presets.IsTable())
        for (int i = 1; i <= presets.Length(); ++i) check_preset(check, presets.GetAt(i), i, has_skins);
    return check.ok;
}
