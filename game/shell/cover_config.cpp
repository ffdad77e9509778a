/*
 * Gives each of the two cover scripts its own Lua state, so their globals cannot collide.
 */
#include "cover_config.h"

#include "shared_config.h"

vorn_engine::LuaState cover_node_state;
vorn_engine::LuaState cover_text_state;

void covernode_config_load() { run_shared_config_script(cover_node_state, "covernode.lua"); }

void covertext_config_load() { run_shared_config_script(cover_text_state, "covertext.lua"); }
