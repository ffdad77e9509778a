// The task rows checked against the levels the game's tables name.
#include "level_tasks_check.h"

#include "game_globals.h"
#include "castle_levels.h"
#include "id_tables.h"
#include "player_progress.h"
#include "task_kinds.h"

#include "vorn_log.h"

#include <boost/format.hpp>

#include <algorithm>

namespace {

using vorn_engine::StackValue;

// Lists the levels that the chapter tables, the castle table and the gallery name, then checks
// each level's task row and logs what makes it impossible to win or complete. Lookups go through
// small helpers that tolerate missing tables, so a broken entry turns into a logged error or an
// empty list. It reads script globals by name, so the game's tables must be loaded first.
StackValue table(const char* name) { return game_script().GetGlobal(name); }

// The value under the key; a value that is no table stands for its own missing fields.
StackValue field(const StackValue& value, const std::string& key) { return value.IsTable() ? value.GetField(key) : value; }
// Accepts a chapter entry written either as a table with the level name first or as the bare name.
StackValue first(const StackValue& value) { return value.IsTable() ? value.GetAt(1) : value; }

// Colours 0 to num - 1 of the level's levels_chips entry are in play.
bool colour_in_play(const std::string& level, int colour) {
    // With a num of 5 the colours 0 to 4 pass and 5 is refused.
    return colour >= 0 && colour < field(field(table("levels_chips"), level), "num").ToInt();
}

// One of the level's heroes (levels_hero) has that hero index.
bool hero_plays(const std::string& level, int hero) {
    const StackValue heroes = field(table("levels_hero"), level);
    for (int k = 1; k <= 3; ++k) {
        const StackValue id = field(heroes, "hero_" + std::to_string(k));
        // The type is tested first, so a hero slot without a string id is passed over and never
        // looked up.
        if (id.Type() == vorn_engine::Lua::TYPE_STRING && hero_index(id.ToString()) == hero) return true;
    }
    return false;
}

// Why the level cannot produce the task; empty when it can.
std::string unproducible(const std::string& level, const std::string& mode, int kind, int param) {
    // The first reason found is returned, so a task adds at most one error.
    if (!task_kind_valid(kind)) return "no such task";
    if (kind == task_chip && !colour_in_play(level, param)) return "a colour not in play";
    if (kind == task_hero && !hero_plays(level, param)) return "a hero's power, and that hero does not play in it";
    if (kind == task_weapon && mode != "weapon") return "weapon parts outside a weapon level";
    return std::string();
}

void log_error(const boost::format& line) { VORN_LOGF(vorn_engine::LOG_ERROR, line); }

// The level's errors logged; their number.
int check_level(const std::string& level) {
    const std::string mode = content_level_mode(level);
    if (level_mode_without_tasks(mode)) return 0;
    const StackValue row = field(table("levels_task"), level);
    int errors = 0;
    bool mandatory = false;
    // A missing row skips the loop and leaves mandatory false, which gives the "no task to win it"
    // error below.
    for (int i = 1; row.IsTable() && i <= row.Length(); ++i) {
        const StackValue task = row.GetAt(i);
        if (!task.IsTable()) continue;
        const int kind = task.GetField("type").ToInt();
        const std::string why = unproducible(level, mode, kind, task.GetField("param").ToInt());
        if (!why.empty()) {
            log_error(boost::format("content error: level [%1%]: task %2% (type %3%) asks for %4%") % level % i % kind %
                      why);
            ++errors;
        } else if (!task.GetField("optional").ToBool()) {
            // Only a task that the level can produce gets here. A level whose sole mandatory task
            // is faulty therefore logs two errors: one for the task and one for having no task to
            // win it.
            mandatory = true;
        }
    }
    if (!mandatory) {
        log_error(boost::format("content error: level [%1%]: no task to win it") % level);
        ++errors;
    }
    return errors;
}

}  // namespace

std::vector<content_level> content_levels() {
    std::vector<content_level> levels;
    const StackValue chapters = table("levels_levels");
    // Stops at the first missing chapter: with chapter_1, chapter_2 and chapter_4 present,
    // chapter_4 is not listed.
    for (int c = 0;; ++c) {
        const StackValue chapter = field(chapters, (boost::format("chapter_%1%") % (c + 1)).str());
        if (!chapter.IsTable()) break;
        const StackValue entries = field(chapter, "levels");
        for (int i = 1; entries.IsTable() && i <= entries.Length(); ++i)
            levels.push_back({first(entries.GetAt(i)).ToString(), content_level::chapter_entry, c, i - 1});
    }
    const StackValue castle = table("a18_extra");
    for (int i = 0; i < castle_level_count; ++i) {
        const StackValue entry = field(castle, castle_level_key("level", i + 1));
        // Unlike a missing chapter, a missing castle entry is only skipped and the later ones are
        // still read.
        if (!entry.IsTable()) continue;
        // Buttons may share a level: each level once, at its first button.
        const std::string name = entry.GetField("level").ToString();
        // Compares with castle entries only, so a level that a chapter also names is listed for
        // both places.
        const bool seen = std::any_of(levels.begin(), levels.end(), [&name](const content_level& l) {
            return l.place == content_level::castle_entry && l.name == name;
        });
        if (!seen) levels.push_back({name, content_level::castle_entry, 0, i});
    }
    // The names are built without a table lookup: monster 0 gives level_1_battle.
    for (int monster = 0; monster < chapter_count; ++monster)
        levels.push_back({(boost::format("level_%1%_battle") % (monster + 1)).str(), content_level::gallery_entry, 0, monster});
    return levels;
}

std::string content_level_mode(const std::string& level) { return field(field(table("levels_mode"), level), "name").ToString(); }

// Searching backwards from position 0 can match only at the start, so "p_" later in the name does
// not count.
bool level_mode_without_tasks(const std::string& mode) { return mode == "battle" || mode.rfind("p_", 0) == 0; }

int level_tasks_check() {
    int errors = 0;
    for (const content_level& level : content_levels()) errors += check_level(level.name);
    return errors;
}
