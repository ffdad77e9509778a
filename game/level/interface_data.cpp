// Reading g_interface with every level type-tested before it is indexed.
#include "interface_data.h"

#include "level_tables.h"

// Looks up g_interface anew on each call and falls back to zeros, so a caller cannot tell a
// missing table from a stored 0.
double g_interface_number(const char* key) {
    const vorn_engine::StackValue table = game_script_table("g_interface");
    return table.IsTable() ? table.GetField(key).ToNumber() : 0.0;
}

double g_interface_number_at(const char* key, int index) {
    const vorn_engine::StackValue table = game_script_table("g_interface");
    if (!table.IsTable()) return 0.0;
    const vorn_engine::StackValue list = table.GetField(key);
    return list.IsTable() ? list.GetAt(index).ToNumber() : 0.0;
}

vorn_engine::LuaVector g_interface_pair(const char* key) {
    const vorn_engine::StackValue table = game_script_table("g_interface");
    if (!table.IsTable()) return vorn_engine::LuaVector();
    const vorn_engine::StackValue pair = table.GetField(key);
    // A plain number under the key is not a table and gives the default vector, not a pair with
    // one value set.
    return pair.IsTable() ? vorn_engine::ReadLuaVector(pair) : vorn_engine::LuaVector();
}
