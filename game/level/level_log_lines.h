// The gameplay log lines of a level that depend on its kind: castle level or not, and mode.
#pragma once

#include <cstddef>
#include <string>

struct level_log_line {
    bool castle;
    const char* mode;
    const char* pattern;
};

// The pattern of the running level's kind; null when its kind writes no line.
template <size_t count>
const char* level_log_pattern(const level_log_line (&lines)[count], bool castle, const std::string& mode) {
    for (const level_log_line& line : lines)
        if (line.castle == castle && mode == line.mode) return line.pattern;
    return nullptr;
}
