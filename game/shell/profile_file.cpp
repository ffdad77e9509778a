#include "profile_file.h"

#include "options_file.h"
#include "player_progress.h"
#include "profile_list.h"
#include "saved_file.h"

#include <boost/format.hpp>

#include <climits>

namespace {

// Every key of the profile file in file order, with the range of the values that other code
// uses as indexes; the writer and the reader walk this one list.
template <class Record, class Visitor>
void visit_profile(Record& p, Visitor& v) {
    v.integer("uin", p.uin);
    v.flag("is_play", p.is_play);
    v.integer("dif", p.dif);
    v.flag("is_time", p.is_time);
    v.integer("score", p.score);
    v.integer("gold", p.gold);
    v.integer("gold_draw", p.gold_draw);
    v.integer("castle_upgrade", p.castle_upgrade, 0, castle_part_count);
    v.integer("castle_coins", p.castle_coins);
    v.integer("castle_coins_draw", p.castle_coins_draw);
    v.texts("castle_name", p.castle_name);
    v.integers("extra_levels", p.extra_levels);
    v.flag("is_extra_first_time", p.is_extra_first_time);
    v.flag("is_extra_start_time", p.is_extra_start_time);
    v.integer("extra_num", p.extra_num);
    v.integer("temple_num", p.temple_num);
    v.integers("temple_statue", p.temple_statue);
    v.text("reel_name", p.reel_name);
    v.integers("res_cur", p.res_cur);
    v.integers("res_id", p.res_id, -1, map_resource_count - 1);
    v.rows("feat_data", p.feat_data);
    v.rows("feat_lp", p.feat_lp);
    v.integers("feat_fm", p.feat_fm, 0, land_level_point_count - 1);
    v.integer("mainmenu_castle_tip", p.mainmenu_castle_tip);
    v.integers("trophy", p.trophy, -1, trophy_star_count - 1);
    v.integers("trophy_new", p.trophy_new, -1, trophy_star_count - 1);
    v.flag("is_show_tips", p.is_show_tips);
    v.flags("is_tip", p.is_tip);
    v.flags("is_gamehelp", p.is_gamehelp);
    v.integer("skips", p.skips);
    v.flag("is_game_ending", p.is_game_ending);
    v.flag("is_game_win", p.is_game_win);
    v.integer("chapter", p.chapter, 0, chapter_count - 1);
    v.integer("level_common", p.level_common, 0, chapter_level_limit - 1);
    // Copies of the options, written with every profile and never read back.
    v.option_copy("options_sound_volume", game_options.sound_volume);
    v.option_copy("options_music_volume", game_options.music_volume);
    v.option_copy("options_is_cursor_system", game_options.is_cursor_system ? 1 : 0);
    v.integer("stat_monoliths", p.stat_monoliths);
    v.integer("stat_gems", p.stat_gems);
    v.integer("stat_tiles", p.stat_tiles);
    v.integer("stat_phoenix", p.stat_phoenix);
    v.integer("stat_coins", p.stat_coins);
    v.integer("stat_chips", p.stat_chips);
    v.integer("stat_heroes", p.stat_heroes);
    v.integer("stat_bonuslevel_chests", p.stat_bonuslevel_chests);
    v.integer("stat_rank_hero", p.stat_rank_hero);
    v.integer("stat_no_zeus", p.stat_no_zeus);
    v.integer("stat_minigames", p.stat_minigames);
    v.integer("stat_builds", p.stat_builds);
    v.integer("stat_mtreasure", p.stat_mtreasure);
    v.integer("stat_heroopen", p.stat_heroopen);
    v.integer("stat_castle", p.stat_castle);
    v.integer("stat_puzzle_completed", p.stat_puzzle_completed);
    v.integer("stat_level_halftime", p.stat_level_halftime);
    v.integer("stat_chains", p.stat_chains);
    v.integer("stat_max_chain", p.stat_max_chain);
    v.integer("stat_max_combo", p.stat_max_combo);
    v.integer("stat_gold", p.stat_gold);
    v.integer("stat_playtime", p.stat_playtime);
    v.integer("stat_chests", p.stat_chests);
    v.integer("stat_bombs", p.stat_bombs);
    v.integer("stat_rank_hero_contract", p.stat_rank_hero_contract);
    v.integer("stat_zeus_help", p.stat_zeus_help);
    v.integer("stat_zeus_nohelplevel_contract", p.stat_zeus_nohelplevel_contract);
    v.integer("stat_build_contract", p.stat_build_contract);
    v.integer("stat_meduza", p.stat_meduza);
    v.integer("stat_cloud_black", p.stat_cloud_black);
    v.integer("stat_cloud_white", p.stat_cloud_white);
    v.integer("stat_weapon", p.stat_weapon);
    v.integer("stat_monster_battle", p.stat_monster_battle);
    v.flags("is_hero_open", p.is_hero_open);
    v.flags("is_monster_open", p.is_monster_open);
    // A mosaic's mark is 0, or positive once its second stage was reached.
    v.integers("mg_mosaic", p.mg_mosaic, 0, INT_MAX);
    v.integers("name_mode", p.name_mode, 0, name_card_show_limit);
    v.integers("bonus_fix", p.bonus_fix);
    v.integer("supertime", p.supertime);
    v.integer("play_lap", p.play_lap);
}

int as_is(int n) { return n; }
const char* as_word(bool flag) { return flag ? "true" : "false"; }

// Composes the whole file in memory; flags in scalar lines are 0 and 1, in lists words.
class profile_writer {
public:
    void integer(const char* key, int value, int = 0, int = 0) { line(key, value); }
    void flag(const char* key, bool value) { line(key, value ? 1 : 0); }
    void option_copy(const char* key, int value) { line(key, value); }
    void text(const char* key, const std::string& value) { line(key, vorn_engine::WriteLuaString(value)); }

    template <size_t N>
    void integers(const char* key, const std::array<int, N>& values, int = 0, int = 0) {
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
    void rows(const char* key, const Rows& rows) {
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

// Reads the globals in file order and stops at the first that is missing or refused.
class profile_reader {
public:
    explicit profile_reader(vorn_engine::LuaState& lua) : lua_(lua) {}

    void integer(const char* key, int& field, int low = INT_MIN, int high = INT_MAX) {
        read(key, [&](const vorn_engine::StackValue& v) { return saved_int_in(low, high)(v, field); });
    }
    void flag(const char* key, bool& field) {
        read(key, [&](const vorn_engine::StackValue& v) { return saved_flag(v, field); });
    }
    void option_copy(const char*, int) {}
    void text(const char* key, std::string& field) {
        read(key, [&](const vorn_engine::StackValue& v) { return saved_text(v, field); });
    }
    template <size_t N>
    void integers(const char* key, std::array<int, N>& fields, int low = INT_MIN, int high = INT_MAX) {
        list(key, fields, saved_int_in(low, high));
    }
    template <size_t N>
    void flags(const char* key, std::array<bool, N>& fields) { list(key, fields, saved_flag); }
    template <size_t N>
    void texts(const char* key, std::array<std::string, N>& fields) { list(key, fields, saved_text); }
    template <class Rows>
    void rows(const char* key, Rows& rows) {
        read(key, [&](const vorn_engine::StackValue& table) {
            if (!table.IsTable()) return false;
            for (size_t r = 0; r < rows.size(); ++r)
                if (!read_saved_list(table.GetAt(static_cast<int>(r) + 1), rows[r], saved_any_int))
                    return false;
            return true;
        });
    }

    bool ok() const { return ok_; }

private:
    template <class Read>
    void read(const char* key, Read read_value) {
        if (!ok_) return;
        const vorn_engine::StackValue value = lua_.GetGlobal(key);
        ok_ = !value.IsNil() && read_value(value);
    }
    template <class T, size_t N, class Read>
    void list(const char* key, std::array<T, N>& fields, Read read_element) {
        read(key, [&](const vorn_engine::StackValue& v) { return read_saved_list(v, fields, read_element); });
    }

    vorn_engine::LuaState& lua_;
    bool ok_ = true;
};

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
    std::array<bool, profile_slot_count> used{};
    for (int s = 0; s < profile_slot_count; ++s) {
        const int n = profile_slots.slot[s];
        if (profile_slots.is_live[s] && n >= 0 && n < profile_slot_count) used[n] = true;
    }
    int n = 0;
    while (n < profile_slot_count && used[n]) ++n;
    if (n == profile_slot_count) return false;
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
    try {
        vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
        if (!run_saved_file(lua, profile_file_name(file_number))) return false;
        profile_reader reader(lua);
        visit_profile(player_progress, reader);
        return reader.ok();
    } catch (const vorn_engine::Lua::Error&) {
        return false;
    }
}
