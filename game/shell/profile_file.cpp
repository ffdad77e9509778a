#include "profile_file.h"

#include "options_file.h"
#include "player_progress.h"
#include "profile_list.h"
#include "profile_services.h"
#include "saved_file.h"
#include "vorn_log.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

// Far above what play collects, and low enough that the sum of two never overflows an int.
constexpr int count_limit = 999999999;
// A castle level's state: 0 locked, 1 open, 2 won, 3 skipped, 11 to 19 open after failures.
constexpr int castle_level_state_limit = 19;
constexpr int difficulty_limit = 2;
constexpr int castle_tip_limit = 2;

// The statistics counters in file order; each counts up from 0.
template <class Record, class Visitor>
void visit_statistics(Record& p, Visitor& v) {
    v.integer("stat_monoliths", p.stat_monoliths, 0, count_limit);
    v.integer("stat_gems", p.stat_gems, 0, count_limit);
    v.integer("stat_tiles", p.stat_tiles, 0, count_limit);
    v.integer("stat_phoenix", p.stat_phoenix, 0, count_limit);
    v.integer("stat_coins", p.stat_coins, 0, count_limit);
    v.integer("stat_chips", p.stat_chips, 0, count_limit);
    v.integer("stat_heroes", p.stat_heroes, 0, count_limit);
    v.integer("stat_bonuslevel_chests", p.stat_bonuslevel_chests, 0, count_limit);
    v.integer("stat_rank_hero", p.stat_rank_hero, 0, count_limit);
    v.integer("stat_no_zeus", p.stat_no_zeus, 0, count_limit);
    v.integer("stat_minigames", p.stat_minigames, 0, count_limit);
    v.integer("stat_builds", p.stat_builds, 0, count_limit);
    v.integer("stat_mtreasure", p.stat_mtreasure, 0, count_limit);
    v.integer("stat_heroopen", p.stat_heroopen, 0, count_limit);
    v.integer("stat_castle", p.stat_castle, 0, count_limit);
    v.integer("stat_puzzle_completed", p.stat_puzzle_completed, 0, count_limit);
    v.integer("stat_level_halftime", p.stat_level_halftime, 0, count_limit);
    v.integer("stat_chains", p.stat_chains, 0, count_limit);
    v.integer("stat_max_chain", p.stat_max_chain, 0, count_limit);
    v.integer("stat_max_combo", p.stat_max_combo, 0, count_limit);
    v.integer("stat_gold", p.stat_gold, 0, count_limit);
    v.integer("stat_playtime", p.stat_playtime, 0, count_limit);
    v.integer("stat_chests", p.stat_chests, 0, count_limit);
    v.integer("stat_bombs", p.stat_bombs, 0, count_limit);
    v.integer("stat_rank_hero_contract", p.stat_rank_hero_contract, 0, count_limit);
    v.integer("stat_zeus_help", p.stat_zeus_help, 0, count_limit);
    v.integer("stat_zeus_nohelplevel_contract", p.stat_zeus_nohelplevel_contract, 0, count_limit);
    v.integer("stat_build_contract", p.stat_build_contract, 0, count_limit);
    v.integer("stat_meduza", p.stat_meduza, 0, count_limit);
    v.integer("stat_cloud_black", p.stat_cloud_black, 0, count_limit);
    v.integer("stat_cloud_white", p.stat_cloud_white, 0, count_limit);
    v.integer("stat_weapon", p.stat_weapon, 0, count_limit);
    v.integer("stat_monster_battle", p.stat_monster_battle, 0, count_limit);
}

// Every key of the profile file in file order, each number with its range; the writer and
// the reader walk this one list.
template <class Record, class Visitor>
void visit_profile(Record& p, Visitor& v) {
    v.integer("uin", p.uin, 0, uin_limit - 1);
    v.flag("is_play", p.is_play);
    v.integer("dif", p.dif, 0, difficulty_limit);
    v.flag("is_time", p.is_time);
    v.integer("score", p.score, 0, count_limit);
    v.integer("gold", p.gold, 0, count_limit);
    // Nothing reads it; a negative value does no harm.
    v.integer("gold_draw", p.gold_draw, -count_limit, count_limit);
    v.integer("castle_upgrade", p.castle_upgrade, 0, castle_part_count);
    v.integer("castle_coins", p.castle_coins, 0, count_limit);
    v.integer("castle_coins_draw", p.castle_coins_draw, 0, count_limit);
    v.texts("castle_name", p.castle_name);
    v.integers("extra_levels", p.extra_levels, 0, castle_level_state_limit);
    v.flag("is_extra_first_time", p.is_extra_first_time);
    v.flag("is_extra_start_time", p.is_extra_start_time);
    v.integer("extra_num", p.extra_num, 0, count_limit);
    v.integer("temple_num", p.temple_num, 0, count_limit);
    v.integers("temple_statue", p.temple_statue, 0, count_limit);
    v.text("reel_name", p.reel_name);
    v.integers("res_cur", p.res_cur, 0, count_limit);
    v.integers("res_id", p.res_id, -1, map_resource_count - 1);
    v.rows("feat_data", p.feat_data, -count_limit, count_limit);
    v.rows("feat_lp", p.feat_lp, -count_limit, count_limit);
    v.integers("feat_fm", p.feat_fm, 0, land_level_point_count - 1);
    v.integer("mainmenu_castle_tip", p.mainmenu_castle_tip, 0, castle_tip_limit);
    v.integers("trophy", p.trophy, -1, trophy_star_count - 1);
    v.integers("trophy_new", p.trophy_new, -1, trophy_star_count - 1);
    v.flag("is_show_tips", p.is_show_tips);
    v.flags("is_tip", p.is_tip);
    v.flags("is_gamehelp", p.is_gamehelp);
    v.integer("skips", p.skips, 0, count_limit);
    v.flag("is_game_ending", p.is_game_ending);
    v.flag("is_game_win", p.is_game_win);
    v.integer("chapter", p.chapter, 0, chapter_count - 1);
    // Bounded again by the chapter's own table once the whole file is read.
    v.integer("level_common", p.level_common, 0, chapter_level_limit - 1);
    // Copies of the options, written with every profile and never read back.
    v.option_copy("options_sound_volume", game_options.sound_volume);
    v.option_copy("options_music_volume", game_options.music_volume);
    v.option_copy("options_is_cursor_system", game_options.is_cursor_system ? 1 : 0);
    visit_statistics(p, v);
    v.flags("is_hero_open", p.is_hero_open);
    v.flags("is_monster_open", p.is_monster_open);
    // A mosaic's mark is 0, or positive once its second stage was reached.
    v.integers("mg_mosaic", p.mg_mosaic, 0, count_limit);
    v.integers("name_mode", p.name_mode, 0, name_card_show_limit);
    // A bonus level's result less the chapter's need: below 0 when it fell short.
    v.integers("bonus_fix", p.bonus_fix, -count_limit, count_limit);
    v.integer("supertime", p.supertime, 0, 1);
    v.integer("play_lap", p.play_lap, 0, count_limit);
}

int as_is(int n) { return n; }
const char* as_word(bool flag) { return flag ? "true" : "false"; }

// Composes the whole file in memory; flags in scalar lines are 0 and 1, in lists words.
class profile_writer {
public:
    void integer(const char* key, int value, int, int) { line(key, value); }
    void flag(const char* key, bool value) { line(key, value ? 1 : 0); }
    void option_copy(const char* key, int value) { line(key, value); }
    void text(const char* key, const std::string& value) { line(key, vorn_engine::WriteLuaString(value)); }

    template <size_t N>
    void integers(const char* key, const std::array<int, N>& values, int, int) {
        text_ += open(key) + saved_row(values, as_is, "%1% };\n");
    }
    template <size_t N>
    void flags(const char* key, const std::array<bool, N>& values) {
        text_ += open(key) + saved_row(values, as_word, "%1% };\n");
    }
    template <size_t N>
    void texts(const char* key, const std::array<std::string, N>& values) {
        text_ += open(key) + saved_row(values, vorn_engine::WriteLuaString, "%1% };\n");
    }
    template <class Rows>
    void rows(const char* key, const Rows& rows, int, int) {
        text_ += std::string(key) + " = { \n";
        for (const auto& row : rows) text_ += " { " + saved_row(row, as_is, "%1% },\n");
        text_ += "};\n";
    }

    const std::string& result() const { return text_; }

private:
    static std::string open(const char* key) { return std::string(key) + " = { "; }

    template <class T>
    void line(const char* key, const T& value) {
        text_ += (boost::format(std::string(key) + " = %1%;\n") % value).str();
    }

    std::string text_;
};

// A value as a log line shows it: numbers and texts as they are (texts cut short), other
// kinds by name.
std::string shown(const vorn_engine::StackValue& value) {
    const size_t text_limit = 40;
    switch (value.Type()) {
        case vorn_engine::Lua::TYPE_NIL: return "nothing";
        case vorn_engine::Lua::TYPE_NUMBER: return (boost::format("%1%") % value.ToNumber()).str();
        case vorn_engine::Lua::TYPE_STRING: return vorn_engine::WriteLuaString(value.ToString().substr(0, text_limit));
        case vorn_engine::Lua::TYPE_BOOLEAN: return as_word(value.ToBool());
        case vorn_engine::Lua::TYPE_TABLE: return "a table";
        default: return "a function";
    }
}
std::string shown(int value) { return std::to_string(value); }
std::string shown(bool value) { return as_word(value); }
std::string shown(const std::string& value) { return vorn_engine::WriteLuaString(value); }

// Reads the globals in file order. A key or element that is missing or of the wrong kind keeps
// the new profile's value, a number out of its range is clamped; each is logged by key and
// value, and the rest of the file is read as usual.
class profile_reader {
public:
    profile_reader(vorn_engine::LuaState& lua, std::string file) : lua_(lua), file_(std::move(file)) {}

    void integer(const char* key, int& field, int low, int high) { take(key, lua_.GetGlobal(key), field, low, high); }
    void flag(const char* key, bool& field) { take(key, lua_.GetGlobal(key), field); }
    void option_copy(const char*, int) {}
    void text(const char* key, std::string& field) { take(key, lua_.GetGlobal(key), field); }
    template <size_t N>
    void integers(const char* key, std::array<int, N>& fields, int low, int high) {
        list(key, lua_.GetGlobal(key), fields, low, high);
    }
    template <size_t N>
    void flags(const char* key, std::array<bool, N>& fields) { list(key, lua_.GetGlobal(key), fields); }
    template <size_t N>
    void texts(const char* key, std::array<std::string, N>& fields) { list(key, lua_.GetGlobal(key), fields); }
    template <class Rows>
    void rows(const char* key, Rows& rows, int low, int high) {
        const vorn_engine::StackValue table = lua_.GetGlobal(key);
        if (!table.IsTable()) return refuse(key, table, "every row as new");
        for (size_t r = 0; r < rows.size(); ++r)
            list(element_key(key, r), table.GetAt(static_cast<int>(r) + 1), rows[r], low, high);
    }

    // True when any value was refused or clamped.
    bool repaired() const { return repaired_; }

private:
    static std::string element_key(const std::string& key, size_t i) {
        return (boost::format("%1%[%2%]") % key % (i + 1)).str();
    }

    // A list that is no table is never indexed: all its elements keep their values.
    template <class T, size_t N, class... Range>
    void list(const std::string& key, const vorn_engine::StackValue& value, std::array<T, N>& fields, Range... range) {
        if (!value.IsTable()) return refuse(key, value, "every element as new");
        for (size_t i = 0; i < N; ++i) take(element_key(key, i), value.GetAt(static_cast<int>(i) + 1), fields[i], range...);
    }

    void take(const std::string& key, const vorn_engine::StackValue& value, int& field, int low, int high) {
        const double n = value.ToNumber();
        if (value.Type() != vorn_engine::Lua::TYPE_NUMBER || n != n) return refuse(key, value, shown(field));
        const int clamped = std::clamp(value.ToInt(), low, high);
        if (n < low || n > high) refuse(key, value, shown(clamped));
        field = clamped;
    }
    void take(const std::string& key, const vorn_engine::StackValue& value, bool& field) {
        const int type = value.Type();
        if (type != vorn_engine::Lua::TYPE_BOOLEAN && type != vorn_engine::Lua::TYPE_NUMBER)
            return refuse(key, value, shown(field));
        field = value.ToBool();
    }
    void take(const std::string& key, const vorn_engine::StackValue& value, std::string& field) {
        if (value.Type() != vorn_engine::Lua::TYPE_STRING) return refuse(key, value, shown(field));
        field = value.ToString();
    }

    void refuse(const std::string& key, const vorn_engine::StackValue& value, const std::string& used) {
        repaired_ = true;
        VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("profile [%1%]: %2% holds %3%, %4% is used") % file_ % key %
                                                shown(value) % used);
    }

    vorn_engine::LuaState& lua_;
    const std::string file_;
    bool repaired_ = false;
};

// The next level of the chapter must be one of its table's levels, or the map refuses every
// start; a table that is not there bounds nothing. True when the level was clamped.
bool level_within_chapter() {
    vorn_engine::LuaState* script = profile_services.game_script;
    if (!script) return false;
    const vorn_engine::StackValue tables = script->GetGlobal("levels_levels");
    if (!tables.IsTable()) return false;
    const std::string key = (boost::format("chapter_%1%") % (player_progress.chapter + 1)).str();
    const vorn_engine::StackValue chapter = tables.GetField(key);
    const vorn_engine::StackValue levels = chapter.IsTable() ? chapter.GetField("levels") : chapter;
    const int count = levels.IsTable() ? levels.Length() : 0;
    if (count <= 0 || player_progress.level_common < count) return false;
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("profile: level_common %1% is past the %2% levels of %3%, %4% is used") %
                                            player_progress.level_common % count % key % (count - 1));
    player_progress.level_common = count - 1;
    return true;
}

}  // namespace

void save_profile() {
    const int file_number = active_profile_file_number();
    if (file_number < 0) return;
    profile_writer writer;
    visit_profile(static_cast<const player_progress_record&>(player_progress), writer);
    write_saved_file(profile_file_name(file_number), writer.result());
}

void begin_profile() {
    player_progress.uin = profile_slots.next_uin;
    reset_progress(true);
}

bool profile_create() {
    const int i = [] {
        for (int s = 0; s < profile_slot_count; ++s)
            if (!profile_slots.is_live[s]) return s;
        return -1;
    }();
    if (i < 0) return false;
    const int n = free_profile_file_number();
    if (n < 0) return false;
    profile_slots.name[i] = placeholder_profile_name;
    profile_slots.is_live[i] = true;
    profile_slots.slot[i] = n;
    profile_slots.active_num = i;
    begin_profile();
    save_profile();
    return true;
}

bool load_profile() {
    const int file_number = active_profile_file_number();
    if (file_number < 0) return true;
    const std::string name = profile_file_name(file_number);
    bool repaired = false;
    try {
        vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
        if (!run_saved_file(lua, name)) return false;
        profile_reader reader(lua, saved_file_path(name));
        visit_profile(player_progress, reader);
        repaired = reader.repaired();
    } catch (const vorn_engine::Lua::Error&) {
        return false;
    }
    repaired = level_within_chapter() || repaired;
    // Written back repaired at once, so the file as it was is kept aside only once.
    if (repaired && keep_copy_of_saved_file(name)) save_profile();
    return true;
}
