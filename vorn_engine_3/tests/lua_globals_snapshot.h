// The engine's shared Lua state lives as long as the test process: a snapshot of its globals
// that puts them back as they were, so that no test leaves tables (the content's SOUNDS, say)
// for the tests after it.
#pragma once

#include "vorn_lua.h"

#include <lua.hpp>

namespace vorn_test {

class LuaGlobalsSnapshot {
public:
    // Keeps every global's value.
    void Take() {
        lua_State* L = vorn_engine::LuaState::Instance().GetHandle();
        Drop();
        lua_newtable(L);
        const int copy = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, LUA_GLOBALSINDEX)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, copy);
        }
        ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
    }

    // Removes the globals made since and gives the others their kept values back.
    void Restore() {
        if (ref_ == LUA_NOREF) return;
        lua_State* L = vorn_engine::LuaState::Instance().GetHandle();
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
        const int copy = lua_gettop(L);
        // Clearing a field that exists is allowed while the table is traversed.
        lua_pushnil(L);
        while (lua_next(L, LUA_GLOBALSINDEX)) {
            lua_pop(L, 1);
            lua_pushvalue(L, -1);
            lua_rawget(L, copy);
            const bool made_since = lua_isnil(L, -1);
            lua_pop(L, 1);
            if (!made_since) continue;
            lua_pushvalue(L, -1);
            lua_pushnil(L);
            lua_rawset(L, LUA_GLOBALSINDEX);
        }
        lua_pushnil(L);
        while (lua_next(L, copy)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, LUA_GLOBALSINDEX);
        }
        lua_pop(L, 1);
        Drop();
    }

private:
    void Drop() {
        if (ref_ == LUA_NOREF) return;
        luaL_unref(vorn_engine::LuaState::Instance().GetHandle(), LUA_REGISTRYINDEX, ref_);
        ref_ = LUA_NOREF;
    }

    int ref_ = LUA_NOREF;
};

}  // namespace vorn_test
