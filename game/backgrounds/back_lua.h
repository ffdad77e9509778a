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
