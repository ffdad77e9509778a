// The level choice: the chapter tables (or the castle level map's or the gallery's pick) turn
// into the running level's globals, and the level's script runs; the chest values of a bonus
// level.
#pragma once

// Sets level_name, level_reel, level_resource_id, level_resource_amount and level_mode and runs
// the level's script. False, logged, with the level cleared, when a table row the choice reads
// is missing; a profile position out of range is logged and clamped first.
bool level_choose();
// Fills bonus_chest_list for the chosen level: its levels_bonus_chest values in a bonus level,
// else a single 0.
void bonus_chest_list_fill();
// The number a player sees for entry `level_common` (from 0) of chapter `chapter` (from 0): one
// more than the entries before it that are levels; the picture games between take no number.
int chapter_level_number(int chapter, int level_common);
// The chapter's entries, levels and picture games; its battle is the last.
int chapter_entry_count(int chapter);
