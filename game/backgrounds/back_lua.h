// The background Lua state: each background script runs into it, and the manager and the
// scenes read their tables from it. Checked readers log a missing table instead of raising.
#pragma once

#include "vorn_lua.h"

#include <string>

vorn_engine::LuaState& back_lua_state();
// A fresh state for the next script, so that nothing of an earlier background lingers.
void back_lua_state_reset();

// The value when it is a table; otherwise logs "<what> is not a table" for the background
// and gives false.
bool back_table_check(const vorn_engine::StackValue& value, const std::string& what);

// Runs the tables the back scenes share, then the background's own script, both from the
// program's folder under `config_folder` (a player's folder never adds code), into `state`.
// 0 when the background's script ran, 1 when it failed (logged).
int back_script_run(vorn_engine::LuaState& state, const std::string& config_folder, const std::string& name);
