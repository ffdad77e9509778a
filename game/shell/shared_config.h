// The game's configuration scripts in the folder that the engine global `shared_config_dir`
// names (hit zones, cover nodes, cover texts), each run into a Lua state of its own.
#pragma once

#include "vorn_lua.h"

#include <string>

// Runs shared_config_dir + file_name into the state; a failure is logged by DoLuaFile and
// leaves the state with whatever it held. 0 on success, 1 on failure.
int run_shared_config_script(vorn_engine::LuaState& state, const std::string& file_name);
