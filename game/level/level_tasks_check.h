// The content check of the task rows, made once the game's tables are loaded: every level the
// chapters, the castle level map and the gallery name can be won by its tasks.
#pragma once

#include <string>
#include <vector>

// A level as the game's tables place it: entry `index` (from 0) of chapter `chapter` (from 0),
// the castle level of castle index `index`, or the gallery's battle with monster `index`.
struct content_level {
    enum place_kind { chapter_entry, castle_entry, gallery_entry };
    std::string name;
    place_kind place = chapter_entry;
    int chapter = 0;
    int index = 0;
};

// The levels the chapter tables, the castle levels (each level once) and the gallery's battles
// name, in that order.
std::vector<content_level> content_levels();
// The level's mode from levels_mode; empty when it has none.
std::string content_level_mode(const std::string& level);
// A battle (won on its monster panel) or a mini-game (won through its own game): no task row.
bool level_mode_without_tasks(const std::string& mode);
// Logs a content error for each board level without a mandatory task, and for each task that
// names what its level cannot hold (a colour not in play, a hero's power, weapon parts outside
// a weapon level). The number of errors logged.
int level_tasks_check();
