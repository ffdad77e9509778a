// Builds Lua source that fills the engine's descriptor tables.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace contentgen {

// A Lua table constructor, fields kept in insertion order so output is stable.
class LuaTable {
public:
    LuaTable& Set(const std::string& key, long long v);
    LuaTable& Set(const std::string& key, int v) { return Set(key, (long long)v); }
    LuaTable& Set(const std::string& key, bool v);
    LuaTable& Set(const std::string& key, const std::string& v);
    LuaTable& Set(const std::string& key, const char* v) { return Set(key, std::string(v)); }
    LuaTable& Set(const std::string& key, const LuaTable& v);
    LuaTable& Set(long long index, long long v);  // [index] = v
    LuaTable& Push(long long v);
    LuaTable& Push(int v) { return Push((long long)v); }
    LuaTable& Push(double v);
    LuaTable& Push(bool v);
    LuaTable& Push(const std::string& v);

    template <typename T>
    static LuaTable Array(const std::vector<T>& values) {
        LuaTable t;
        for (const T& v : values) t.Push(v);
        return t;
    }

    std::string Text() const;

private:
    LuaTable& Add(std::string key, std::string value);
    std::vector<std::pair<std::string, std::string>> fields_;  // key empty for array items
};

// A script of `TABLE["name"] = { ... }` assignments.
class LuaScript {
public:
    void Assign(const std::string& table, const std::string& name, const LuaTable& value);
    // The tables are created when missing and never replaced.
    std::string Text() const;

private:
    std::vector<std::string> tables_;
    std::vector<std::string> lines_;
};

// Lua string literal with escapes.
std::string LuaQuote(const std::string& s);

}  // namespace contentgen
