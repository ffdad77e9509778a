// The level choice and the bonus chest list.
#include "level_choose.h"

#include "game_globals.h"
#include "level_state.h"
#include "level_tables.h"
#include "level_tasks_check.h"
#include "minigame_games.h"
#include "player_progress.h"
#include "call_record.h"

#include "vorn_log.h"

#include <boost/format.hpp>

#include <algorithm>
#include <climits>

namespace {

using vorn_engine::StackValue;

// Turns the player's pick into the level globals that the rest of the level reads. level_choose
// takes the name from the gallery, the castle or the chapter tables, then reads the mode, then
// runs the script if that mode needs one; a failed step clears the name and mode and returns
// false. bonus_chest_list_fill depends on level_mode, so it has to follow a successful choice, and
// chest_list_next then hands out its values one by one.
const int castle_resource_id = 2;
const int last_resource_id = map_resource_count - 1;

// Casting a double outside the int range is undefined behavior, hence the clamp first: 1e12 gives
// INT_MAX, and 2.9 gives 2.
int truncated(double value) {
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A saved position out of range would index past the tables: logged and clamped.
int checked(int value, int low, int high, const char* what) {
    if (value >= low && value <= high) return value;
    const int fixed = std::clamp(value, low, high);
    VORN_LOGF(vorn_engine::LOG_WARNING,
              boost::format("level choice: %1% %2% is out of range, %3% is used") % what % value % fixed);
    return fixed;
}

// The false result lets a caller clear the level and leave in one return statement.
bool refuse_start() {
    level_name.clear();
    level_mode.clear();
    return false;
}

bool refuse(const std::string& what) {
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("level choice: [%1%] is missing; the level does not start") % what);
    return refuse_start();
}

// The reel and the amount are reset because these picks have none, and values from an earlier
// chapter level would otherwise remain.
void picked_elsewhere(const std::string& name, int resource_id) {
    level_name = name;
    level_reel.clear();
    level_resource_amount = 0;
    level_resource_id = resource_id;
}

bool choose_chapter_entry() {
    player_progress.chapter = checked(player_progress.chapter, 0, last_chapter, "chapter");
    // The upper bound is INT_MAX - 1 because 1 is added below to reach the Lua index. The clamped
    // value is stored back into the profile record.
    player_progress.level_common = checked(player_progress.level_common, 0, INT_MAX - 1, "level_common");
    const std::string key = (boost::format("chapter_%1%") % (player_progress.chapter + 1)).str();
    const StackValue tables = game_script().GetGlobal("levels_levels");
    // When levels_levels is no table, that value is passed on, so the single test below catches
    // both cases without indexing a non-table.
    const StackValue chapter = tables.IsTable() ? tables.GetField(key) : tables;
    if (!chapter.IsTable()) return refuse("levels_levels." + key);
    const StackValue levels = chapter.GetField("levels");
    if (!levels.IsTable()) return refuse("levels_levels." + key + ".levels");
    const StackValue entry = levels.GetAt(player_progress.level_common + 1);
    if (!entry.IsTable())
        return refuse((boost::format("levels_levels.%1%.levels[%2%]") % key % (player_progress.level_common + 1)).str());
    // Fields of an entry go by position: 1 is the name, 2 the reel, 4 the resource id and 5 the
    // amount.
    level_name = entry.GetAt(1).ToString();
    level_reel = entry.GetAt(2).ToString();
    const int resource = truncated(entry.GetAt(4).ToNumber());
    // An id outside the map's resources becomes 0, so -1 and map_resource_count both give 0.
    level_resource_id = resource < 0 || resource > last_resource_id ? 0 : resource;
    level_resource_amount = truncated(entry.GetAt(5).ToNumber());
    return true;
}

// Each script runs in a fresh state, so a table it leaves out is never the last level's; one
// that fails part way (an error, a budget spent) refuses the level, its half-set tables dropped.
bool run_level_script() {
    // Folder and name are joined as they are, so any separator has to be part of dir_leveldata.
    const std::string folder = vorn_engine::LuaState::Instance().GetGlobal("dir_leveldata").ToString();
    level_script_state_renew();
    if (level_script_state().DoSandboxedFile(folder + level_name + ".lua") == 0) return true;
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("level [%1%]: its script failed; the level does not start") % level_name);
    level_script_state_renew();
    return refuse_start();
}

}  // namespace

bool level_choose() {
    call_record("level_choose");
    // The gallery flag wins if both flags are set, and either one bypasses the chapter position.
    if (gallery_battle_flag) {
        picked_elsewhere(gallery_battle_level, 0);
    } else if (castle_level_flag) {
        castle_level_index = checked(castle_level_index, 0, castle_level_count - 1, "castle level");
        picked_elsewhere(castle_level_name, castle_resource_id);
    } else if (!choose_chapter_entry()) {
        return false;
    }
    const StackValue mode = level_table_entry("levels_mode");
    if (!mode.IsTable()) return refuse("levels_mode." + level_name);
    level_mode = mode.GetField("name").ToString();
    // The two picture modes succeed here without a script; for other modes the script's outcome is
    // the result.
    return level_mode == "p_crash" || level_mode == "p_mosaic" || run_level_script();
}

void bonus_chest_list_fill() {
    // Replaces the whole record, so neither values nor the read position carry over from the last
    // level.
    bonus_chest_list = bonus_chest_record();
    if (level_mode != "bonus") return;
    const StackValue list = level_table_entry("levels_bonus_chest");
    int count = list.IsTable() ? list.Length() : 0;
    if (count > bonus_chest_capacity) {
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("level [%1%]: levels_bonus_chest holds %2% values; the first %3% are used") %
                                                level_name % count % bonus_chest_capacity);
        count = bonus_chest_capacity;
    }
    bonus_chest_list.count = count;
    for (int i = 0; i < count; ++i) bonus_chest_list.values[i] = truncated(list.GetAt(i + 1).ToNumber());
}

// The last value repeats once the list is used up; an empty list gives 0.
int chest_list_next() {
    // With values 5 and 8, successive calls return 5, 8, 8, 8.
    bonus_chest_record& list = bonus_chest_list;
    int value = 0;
    if (list.read_position < list.count)
        value = list.values[list.read_position];
    else if (list.count > 0)
        value = list.values[list.count - 1];
    // Stops at INT_MAX, as a further increment would overflow.
    if (list.read_position < INT_MAX) ++list.read_position;
    return value;
}

namespace {

// The chapter's entries in levels_levels; not a table when the chapter has none.
StackValue chapter_entries(int chapter) {
    const StackValue tables = game_script().GetGlobal("levels_levels");
    const std::string key = (boost::format("chapter_%1%") % (chapter + 1)).str();
    return tables.IsTable() && tables.GetField(key).IsTable() ? tables.GetField(key).GetField("levels") : tables;
}

}  // namespace

int chapter_entry_count(int chapter) {
    const StackValue entries = chapter_entries(chapter);
    return entries.IsTable() ? entries.Length() : 0;
}

int chapter_level_number(int chapter, int level_common) {
    const StackValue entries = chapter_entries(chapter);
    // Starts from the plain position and takes off one per picture game before it: level_common 4
    // with one such game among entries 1 to 4 gives 5 - 1 = 4. The entry itself is not tested.
    int number = level_common + 1;
    for (int i = 1; i <= level_common && entries.IsTable(); ++i) {
        const StackValue entry = entries.GetAt(i);
        if (entry.IsTable() && minigame_game_of(content_level_mode(entry.GetAt(1).ToString()))) --number;
    }
    return number;
}
