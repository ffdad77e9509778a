// The levels that the mentor's tips and the help's pages name: each is a level of the game's
// tables that holds the tip's or page's subject, and the first level of the chapters, in
// playing order, that holds it, so that a newcomer playing on meets every tip and page; and
// no level greets a newcomer with a pile of tips at its start.
#include "game_fixture.h"

#include "game_field.h"
#include "level_state.h"
#include "level_tasks_check.h"
#include "tip_manager.h"

#include "vorn_lua.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::IsEmpty;
using vorn_engine::StackValue;

using facts = std::set<std::string>;

StackValue global(const char* name) { return game_script().GetGlobal(name); }
StackValue field(const StackValue& value, const std::string& key) { return value.IsTable() ? value.GetField(key) : value; }

bool in(int code, int first, int last) { return code >= first && code <= last; }

// What a preset of the level script puts on the board, by its element code.
struct preset_word {
    int first, last;
    const char* word;
};
const preset_word preset_words[] = {
    {19, 19, "stone"},       {26, 30, "lightning"},  {31, 31, "bomb"},
    {32, 32, "megabomb"},    {35, 36, "coin"},       {40, 40, "chest"},     {41, 41, "kombo"},
    {43, 43, "key"},         {44, 44, "door"},       {46, 46, "trigger"},   {81, 83, "monolith"},
    {85, 85, "cloud"},       {86, 86, "megamono"},   {91, 95, "lock"},      {96, 97, "teleport"},
    {200, 214, "blackchip"}, {250, 271, "blackchip"}, {264, 268, "lightning"}, {269, 269, "bomb"},
    {270, 270, "megabomb"},  {271, 271, "coin"},
};

// What the refill drops in, by its key in levels_ver.
const std::map<std::string, const char*> drop_words = {
    {"moneta", "coin"},          {"moneta_svyazka", "coin"}, {"bon_global", "lightning"}, {"bon_u_r_d_l", "lightning"},
    {"bon_u_d", "lightning"},    {"bon_d_r_u_l", "lightning"}, {"bon_krest", "lightning"}, {"bon_vse", "lightning"},
    {"bomba", "bomb"},           {"mega_bomba", "megabomb"}, {"kamen", "stone"},          {"sunduk", "chest"},
    {"kombo", "kombo"},          {"cernaya_fishka", "blackchip"}, {"pero", "phoenix"},
};

// The words the level script's board gives: its tiles and its presets.
void board_facts(vorn_engine::LuaState& script, const std::string& mode, bool castle, facts& has) {
    const bool weapon = mode == "weapon";
    const StackValue tiles = script.GetGlobal("tiles");
    for (int row = 0; row < field_rows; ++row)
        for (int column = 0; column < field_columns; ++column) {
            const StackValue cells = field(tiles, "yy_" + std::to_string(row));
            const int value = cells.IsTable() ? cells.GetAt(column + 1).ToInt() : 0;
            if (value >= 2) has.insert("tile");
            if (value >= 3 && !(weapon && value == 3)) has.insert("layered tile");
            if (weapon && value == 3) has.insert("weapon part");
        }
    const StackValue presets = script.GetGlobal("predefined_element");
    for (int i = 1; presets.IsTable() && i <= presets.Length(); ++i) {
        const StackValue entry = presets.GetAt(i);
        const int code = entry.GetField("element").ToInt(), type = entry.GetField("type").ToInt();
        for (const preset_word& w : preset_words)
            if (in(code, w.first, w.last)) has.insert(w.word);
        // Goal items show as gems but in object and castle levels, which make them relic parts
        // and laurels.
        if (code == 18 && mode != "object" && !castle) has.insert("gem");
        if (in(code, 81, 83) && in(entry.GetField("drag_kam").ToInt(), 1, 10)) has.insert("monolith part");
        if (code == 84) has.insert(type == 14 ? "meduza" : in(type, 1, 10) ? "sign" : "trigger cell");
        if (code == 99 && type == 0 && !weapon) has.insert("phoenix");
        if (code == 99 && in(type, 1, 10)) has.insert("sign");
        if (code == 99 && type == 11 && weapon) has.insert("eye");
        if (code == 99 && type == 0 && weapon) has.insert("weapon part");
    }
}

// Everything a level holds that a tip or a page may be about.
facts level_facts(const content_level& level) {
    facts has;
    const std::string mode = content_level_mode(level.name);
    has.insert("mode " + mode);
    if (level.place == content_level::castle_entry) has.insert("castle");
    if (!level_board_mode(mode)) return has;
    has.insert("board");
    vorn_engine::LuaState script(vorn_engine::LuaLibraries::Sandboxed);
    const std::string folder = vorn_engine::LuaState::Instance().GetGlobal("dir_leveldata").ToString();
    if (script.DoSandboxedFile(folder + level.name + ".lua") == 0)
        board_facts(script, mode, level.place == content_level::castle_entry, has);
    const StackValue drops = field(global("levels_ver"), level.name);
    for (const auto& [key, word] : drop_words)
        if (field(drops, key).IsTable() && field(drops, key).GetAt(1).ToInt() > 0) has.insert(word);
    const StackValue tasks = field(global("levels_task"), level.name);
    int mandatory = 0;
    for (int i = 1; tasks.IsTable() && i <= tasks.Length(); ++i) {
        const std::string kind = std::to_string(tasks.GetAt(i).GetField("type").ToInt());
        has.insert("task " + kind);
        if (i == 1) has.insert("first task " + kind);
        if (!tasks.GetAt(i).GetField("optional").ToBool()) ++mandatory;
    }
    if (mandatory >= 2) has.insert("two tasks");
    const StackValue heroes = field(global("levels_hero"), level.name);
    for (int k = 1; k <= 3; ++k) {
        const StackValue id = field(heroes, "hero_" + std::to_string(k));
        if (id.Type() == vorn_engine::Lua::TYPE_STRING) has.insert("hero " + id.ToString());
    }
    return has;
}

// A tip's subject: the words its level must hold.
struct tip_subject {
    int tip;
    std::vector<std::string> words;
};
const tip_subject tip_subjects[] = {
    {0, {"board"}},         {1, {"tile"}},           {2, {"layered tile"}},   {3, {"first task 1"}},
    {4, {"tile"}},          {5, {"cloud"}},          {7, {"hero h01_ger"}},   {9, {"mode object"}},
    {11, {"monolith"}},     {12, {"mode normal", "tile"}}, {13, {"first task 1"}}, {15, {"lock"}},
    {16, {"gem"}},          {17, {"two tasks"}},     {18, {"monolith part"}}, {19, {"sign"}},
    {20, {"sign"}},         {21, {"trigger"}},       {22, {"trigger"}},       {23, {"monolith part"}},
    {24, {"task 3"}},       {25, {"bomb"}},          {26, {"trigger"}},       {27, {"mode battle"}},
    {28, {"mode battle"}},  {29, {"hero h02_the"}},  {31, {"task 10"}},       {32, {"chest"}},
    {33, {"task 5"}},       {34, {"blackchip"}},     {35, {"mode bonus"}},    {36, {"mode bonus"}},
    {37, {"megamono"}},     {38, {"trigger cell"}},  {39, {"phoenix"}},       {40, {"task 6"}},
    {41, {"eye"}},          {42, {"hero h03_per"}},  {44, {"megabomb"}},      {45, {"meduza"}},
    {46, {"meduza"}},       {47, {"door"}},          {48, {"key"}},           {49, {"hero h04_bel"}},
    {51, {"stone", "hero h04_bel"}},        {52, {"stone"}},         {53, {"hero h05_her"}},  {55, {"hero h05_her", "lock"}},
    {56, {"hero h06_ody"}}, {58, {"hero h07_jas"}},  {60, {"castle"}},        {63, {"trigger"}},
    {65, {"mode normal"}},  {68, {"task 9"}},
};

// A help page's subject, by its topic.
const std::map<std::string, std::vector<std::string>> page_subjects = {
    {"mode_weapon", {"mode weapon"}}, {"mode_crash", {"mode p_crash"}}, {"mode_gold", {"mode normal"}},
    {"mode_battle", {"mode battle"}}, {"mode_bonus", {"mode bonus"}},   {"mode_puzzle", {"mode puzzle"}},
    {"el_coin", {"coin"}},            {"el_lightning", {"lightning"}},  {"el_bomb", {"bomb"}},
    {"el_tile", {"tile"}},            {"el_chest", {"chest"}},          {"el_sword", {"weapon part"}},
    {"el_cloud", {"cloud"}},          {"el_monolith", {"monolith"}},    {"el_teleport", {"teleport"}},
    {"el_trigger", {"trigger"}},      {"el_monosign", {"sign"}},        {"el_gem", {"gem"}},
    {"hero_h01_ger", {"hero h01_ger"}}, {"hero_h02_the", {"hero h02_the"}}, {"hero_h03_per", {"hero h03_per"}},
    {"hero_h04_bel", {"hero h04_bel"}}, {"hero_h05_her", {"hero h05_her"}}, {"hero_h06_ody", {"hero h06_ody"}},
    {"hero_h07_jas", {"hero h07_jas"}},
};

// The levels a newcomer plays, in order: the chapters', then the castle's.
struct played_level {
    std::string name;
    facts has;
};
std::vector<played_level> played_levels() {
    std::vector<played_level> played;
    for (const content_level& level : content_levels())
        if (level.place != content_level::gallery_entry) played.push_back({level.name, level_facts(level)});
    return played;
}

bool holds(const facts& has, const std::vector<std::string>& words) {
    for (const std::string& w : words)
        if (!has.count(w)) return false;
    return true;
}

// The place of the level in playing order; -1 when no played level has that name.
int played_index(const std::vector<played_level>& played, const std::string& level) {
    for (size_t i = 0; i < played.size(); ++i)
        if (played[i].name == level) return static_cast<int>(i);
    return -1;
}

// Why `level` is the wrong level for the subject; empty when it is the first that holds it.
std::string level_fault(const std::vector<played_level>& played, const std::string& level,
                        const std::vector<std::string>& words) {
    std::string first = "none";
    for (auto p = played.rbegin(); p != played.rend(); ++p)
        if (holds(p->has, words)) first = p->name;
    if (played_index(played, level) < 0) return level + " is no level of the tables (first holding it: " + first + ")";
    if (level != first) return level + " is not the first level holding it: " + first;
    return std::string();
}

// Why a page's level does not open it when its subject first appears; empty when it does.
std::string page_fault(const std::vector<played_level>& played, const std::string& level,
                       const std::vector<std::string>& words) {
    const std::map<std::string, std::string> any_level = {{"any_puzzle_level", "mode puzzle"},
                                                          {"any_castle_level", "castle"}};
    const auto any = any_level.find(level);
    if (any == any_level.end()) return level_fault(played, level, words);
    for (const played_level& p : played)
        if (p.has.count(any->second) && holds(p.has, words)) return std::string();
    return "no level of " + level + " holds it";
}

// Each tip trigger and help page whose level is not the first of the played levels holding its
// subject, with the reason; and each tip waiting on a tip that comes later.
std::vector<std::string> tip_level_faults() {
    const std::vector<played_level> played = played_levels();
    std::vector<std::string> faults;
    std::set<int> covered;
    for (const tip_subject& s : tip_subjects) {
        covered.insert(s.tip);
        const tip_trigger_place place = tip_trigger_placed(s.tip);
        // A tip whose subject no level holds has no trigger until one does.
        const bool held = std::any_of(played.begin(), played.end(), [&s](const played_level& p) { return holds(p.has, s.words); });
        std::string why = place.level ? level_fault(played, place.level, s.words)
                          : held      ? "no trigger, though a level holds its subject"
                                      : "";
        const tip_trigger_place before = tip_trigger_placed(place.after_tip);
        if (why.empty() && place.after_tip >= 0 &&
            (!before.level || played_index(played, before.level) > played_index(played, place.level)))
            why = "it waits on " + tip_key_name(place.after_tip) + ", which comes later";
        if (!why.empty()) faults.push_back(tip_key_name(s.tip) + ": " + why);
    }
    for (int tip = 0; tip < tip_key_count; ++tip)
        if (tip_trigger_placed(tip).level && !covered.count(tip)) faults.push_back(tip_key_name(tip) + ": no subject");

    const StackValue help = global("a44_gamehelp");
    const StackValue open_pages = field(help, "open_pages");
    std::set<std::string> open_at_start;
    for (int i = 1; open_pages.IsTable() && i <= open_pages.Length(); ++i) open_at_start.insert(open_pages.GetAt(i).ToString());
    for (int tab = 1; tab <= 3; ++tab) {
        const StackValue t = field(help, "mode_" + std::to_string(tab));
        const StackValue order = field(t, "order"), levels = field(t, "open_level");
        for (int i = 1; order.IsTable() && i <= order.Length(); ++i) {
            const std::string topic = order.GetAt(i).ToString();
            const std::string level = levels.IsTable() ? levels.GetAt(i).ToString() : std::string();
            const auto subject = page_subjects.find(topic);
            std::string why;
            if (open_at_start.count(topic))
                why = level.empty() ? "" : "open at the start, yet tied to " + level;
            else if (subject == page_subjects.end())
                why = "no subject";
            else
                why = page_fault(played, level, subject->second);
            if (!why.empty()) faults.push_back("page " + topic + ": " + why);
        }
    }
    return faults;
}

// The tips a level queues at its start: those it triggers by itself, and those that wait only
// on another tip (shown on an earlier level, or just before on this one).
std::vector<std::string> start_tips(const std::string& level) {
    std::vector<std::string> tips;
    for (int tip = 0; tip < tip_key_count; ++tip) {
        const tip_trigger_place place = tip_trigger_placed(tip);
        if ((place.at_start || place.after_tip >= 0) && place.level && level == place.level) tips.push_back(tip_key_name(tip));
    }
    return tips;
}

// How many tips a level may queue at its start, by the first matching name prefix: the first
// level teaches the chain alone, the first chapter brings at most two new things a level.
struct start_limit {
    const char* prefix;
    size_t most;
};
const start_limit start_limits[] = {{"level_1_01_", 1}, {"level_1_", 2}, {"level_", 3}};

// Each played level, but a battle (whose tips explain the fight), that queues more tips at its
// start than its limit allows, with those tips.
std::vector<std::string> crowded_starts() {
    std::vector<std::string> faults;
    for (const content_level& level : content_levels()) {
        if (level.place == content_level::gallery_entry || content_level_mode(level.name) == "battle") continue;
        const std::vector<std::string> tips = start_tips(level.name);
        for (const start_limit& limit : start_limits) {
            if (level.name.rfind(limit.prefix, 0) != 0) continue;
            if (tips.size() > limit.most) {
                std::string names;
                for (const std::string& name : tips) names += " " + name;
                faults.push_back(level.name + " starts with" + names);
            }
            break;
        }
    }
    return faults;
}

class TipLevelsContentTest : public shell_test::GameFixture {
protected:
    TipLevelsContentTest() { record_quads_ = false; }

    std::vector<std::string> Faults() {
        std::vector<std::string> faults;
        window_->At(1, [&] { faults = tip_level_faults(); });
        EXPECT_EQ(Run(2), 0);
        return faults;
    }
};

TEST_F(TipLevelsContentTest, EveryTipAndPageNamesTheFirstLevelThatHoldsItsSubject) { EXPECT_THAT(Faults(), IsEmpty()); }

// A newcomer meets one new thing at a time: the first level opens with the chain tip alone, and
// no other level but a battle opens with more than a few tips.
TEST_F(TipLevelsContentTest, NoLevelOpensWithAPileOfTips) {
    std::vector<std::string> faults, first_level;
    window_->At(1, [&] {
        faults = crowded_starts();
        first_level = start_tips("level_1_01_weapon");
    });
    ASSERT_EQ(Run(2), 0);
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_THAT(first_level, ::testing::ElementsAre("TIP_G_CHAIN"));
}

// Content that drifts from the names is caught: a page tied to a level the tables lack, a hero
// taken off the level that introduces him, no puzzle level left for the puzzle's page, and a
// level asking for the phoenix, whose task tip has no trigger.
TEST_F(TipLevelsContentTest, AMissingLevelOrASubjectMovedAwayIsNamed) {
    std::ofstream(root_ / "program" / "vorn_game.lua", std::ios::app) << R"(
        a44_gamehelp.mode_2.open_level[1] = "level_1_99_gold"
        levels_hero.level_1_02_gold = nil
        levels_mode.level_1_05_puzzle.name = "normal"
        levels_mode.level_castle_puzzle_01.name = "normal"
        table.insert(levels_task.level_1_02_gold, { type = 6, num = 2, optional = true })
    )";
    EXPECT_THAT(Faults(),
                ::testing::UnorderedElementsAre(
                    "page el_coin: level_1_99_gold is no level of the tables (first holding it: level_1_02_gold)",
                    "TIP_G_H01_GER_INFO: level_1_02_gold is not the first level holding it: level_1_09_gold",
                    "page hero_h01_ger: level_1_02_gold is not the first level holding it: level_1_09_gold",
                    "page mode_puzzle: no level of any_puzzle_level holds it",
                    "TIP_G_TASK_PHOENIX: no trigger, though a level holds its subject"));
}

}  // namespace
