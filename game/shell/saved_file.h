// What the game's saved files in the per-user folder share (options, profile list, profiles):
// Lua source laid out line by line, read back in a state that holds data and runs nothing else.
// Line ends are written as LF only; Lua reads copies with CR LF line ends the same.
#pragma once

#include "vorn_lua.h"

#include <boost/format.hpp>

#include <array>
#include <climits>
#include <cstddef>
#include <iterator>
#include <string>

// The path of a file in the per-user folder; empty before the engine has settled that folder.
std::string saved_file_path(const std::string& name);
// True when anything is at the file's path, a dangling symlink included.
bool saved_file_taken(const std::string& name);
// Runs the file in the state with the safe reader; false when it is missing or does not run
// (a file that is there but refused is logged).
bool run_saved_file(vorn_engine::LuaState& lua, const std::string& name);
// Replaces the file with the text, whole or not at all; false (logged) when that failed.
bool write_saved_file(const std::string& name, const std::string& text);
// Renames an unusable file to name.bad (or name.bad1, name.bad2, ... when that is taken) so a
// player's data is never deleted or overwritten; false when there was nothing to rename. With
// every name up to name.bad999 taken, the oldest copy gives way; the file stays when that fails.
bool set_aside_saved_file(const std::string& name);
// Copies the file as it stands to the next free set-aside name, before a repaired version is
// written over it; false (logged) when that failed.
bool keep_copy_of_saved_file(const std::string& name);

// The elements of a list row after its "{ ": each element by the pattern "%1%,", the last by
// the row's closing pattern, such as "%1% };\n". render turns an element into what is written.
template <class Range, class Render>
std::string saved_row(const Range& values, Render render, const char* last_pattern) {
    std::string text;
    const size_t count = std::size(values);
    size_t i = 0;
    for (const auto& value : values)
        text += (boost::format(++i < count ? "%1%," : last_pattern) % render(value)).str();
    return text;
}

// Element readers: each stores the converted value and answers false to refuse it.
inline auto saved_int_in(int low, int high) {
    return [low, high](const vorn_engine::StackValue& value, int& out) {
        const int n = value.ToInt();
        if (n < low || n > high) return false;
        out = n;
        return true;
    };
}
inline bool saved_any_int(const vorn_engine::StackValue& value, int& out) {
    return saved_int_in(INT_MIN, INT_MAX)(value, out);
}
inline bool saved_flag(const vorn_engine::StackValue& value, bool& out) {
    out = value.ToBool();
    return true;
}
inline bool saved_text(const vorn_engine::StackValue& value, std::string& out) {
    out = value.ToString();
    return true;
}

// Elements 1 to N of a list, each stored as soon as it is read; false when the value is no
// table (it is never indexed then) or an element is missing or refused.
template <class T, size_t N, class Read>
bool read_saved_list(const vorn_engine::StackValue& list, std::array<T, N>& out, Read read) {
    if (!list.IsTable()) return false;
    for (size_t i = 0; i < N; ++i) {
        const vorn_engine::StackValue element = list.GetAt(static_cast<int>(i) + 1);
        if (element.IsNil() || !read(element, out[i])) return false;
    }
    return true;
}
