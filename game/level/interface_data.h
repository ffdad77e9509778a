// Tuning values of the game script's g_interface table as the panels read them: a missing
// table, key or entry reads as 0.
#pragma once

#include "vorn_lua.h"

double g_interface_number(const char* key);
// g_interface[key][index], index from 1.
double g_interface_number_at(const char* key, int index);
// {x, y} under the key.
vorn_engine::LuaVector g_interface_pair(const char* key);
