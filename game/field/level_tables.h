// The running level's entries of the game data tables that the board reads, and the check
// that everything the build will index is there before it starts.
#pragma once

#include "vorn_lua.h"

// The entry of the running level in that game data table; nil when the table or the entry
// is missing.
vorn_engine::StackValue level_table_entry(const char* table);
// A global of the game's data script.
vorn_engine::StackValue game_script_table(const char* name);
// A tuning value of g_interface: the key's value, or entry `index` (from 1) of its list; 0
// when the table, key or entry is missing.
int g_interface_int(const char* key, int index = 0);
// A global of the level script.
vorn_engine::StackValue level_script_global(const char* name);

// True when the build can read every table it indexes; else logs each missing one at level
// Error with the level's name, and the level must not be built.
bool field_level_tables_check();
