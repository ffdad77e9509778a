/*
 * Keeps a single Lua state for background scripts, created on first use and replaced on reset, and
 * runs scripts into whichever state the caller passes. A reference from back_lua_state() dangles
 * after the next reset, so take it after resetting.
 */
#include "back_lua.h"

#include "vorn_log.h"

#include <boost/format.hpp>

#include <memory>

namespace {
std::unique_ptr<vorn_engine::LuaState>& state_holder() {
    static std::unique_ptr<vorn_engine::LuaState> state;
    return state;
}
}  // namespace

vorn_engine::LuaState& back_lua_state() {
    if (!state_holder()) back_lua_state_reset();
    return *state_holder();
}

// Background scripts are files a player may edit: they run sandboxed.
void back_lua_state_reset() {
    state_holder() = std::make_unique<vorn_engine::LuaState>(vorn_engine::LuaLibraries::Sandboxed);
}

bool back_table_check(const vorn_engine::StackValue& value, const std::string& what) {
    if (value.IsTable()) return true;
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("background: %1% is not a table, skipped") % what);
    return false;
}

int back_script_run(vorn_engine::LuaState& state, const std::string& config_folder, const std::string& name) {
    const std::string folder = config_folder + "g_back\\";
    // This result is dropped: the return value reports the background's own script alone. The
    // shared tables run first so that script can use them.
    state.DoSandboxedFile(folder + "back_tables.lua");
    return state.DoSandboxedFile(folder + name + ".lua");
}
