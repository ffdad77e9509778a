// The running level's entries of the game data tables that the board reads, and the check
// that everything the build will index is there before it starts.
#pragma once

#include "vorn_lua.h"

// The entry of the running level in that game data table; nil when the table or the entry
// is missing.
vorn_engine::StackValue level_table_entry(const char* table);
// A global of the level script.
vorn_engine::StackValue level_script_global(const char* name);

// True when the build can read every table it indexes; else logs each missing one at level
// Error with the level's name, and the level must not be built.
bool field_level_tables_check();
