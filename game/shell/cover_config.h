// The cover-node and cover-text configuration: covernode.lua and covertext.lua of the shared
// configuration folder, each in a Lua state of its own, loaded once at start-up.
#pragma once

#include "vorn_lua.h"

// Tables covernodes, windows and managers; read when a cover node is loaded.
extern vorn_engine::LuaState cover_node_state;
extern vorn_engine::LuaState cover_text_state;

void covernode_config_load();
void covertext_config_load();
