/*
 * Runs a script in the caller's state, its folder read from the engine's state on each call.
 */
#include "shared_config.h"

int run_shared_config_script(vorn_engine::LuaState& state, const std::string& file_name) {
    const std::string folder = vorn_engine::LuaState::Instance().GetGlobal("shared_config_dir").ToString();
    return state.DoLuaFile(folder + file_name);
}
