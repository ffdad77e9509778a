/*
 * Reads values and texts from Lua tables, testing each level before indexing it and falling back
 * to zeros or an empty string. format_text fills patterns that come from data and turns formatting
 * errors into a log line.
 */
#include "screen_script.h"

#include "game_globals.h"

#include "vorn_log.h"

#include <boost/format.hpp>

vorn_engine::StackValue screen_table(const char* name) { return game_script().GetGlobal(name); }

std::pair<float, float> script_pair(const vorn_engine::StackValue& table, const char* key) {
    if (!table.IsTable()) return {0.0f, 0.0f};
    const vorn_engine::StackValue pair = table.GetField(key);
    if (!pair.IsTable()) return {0.0f, 0.0f};
    // Lua arrays count from 1, so {120, 40} gives x 120 from index 1 and y 40 from index 2.
    return {static_cast<float>(pair.GetAt(1).ToNumber()), static_cast<float>(pair.GetAt(2).ToNumber())};
}

std::string screen_text(const char* screen, const char* key) {
    const vorn_engine::StackValue texts = vorn_engine::LuaState::Instance().GetGlobal("texts");
    if (!texts.IsTable()) return std::string();
    const vorn_engine::StackValue table = texts.GetField(screen);
    return table.IsTable() ? table.GetField(key).ToString() : std::string();
}

void log_missing(const std::string& what) {
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("screen data [%1%] is missing") % what);
}

// The braces select the initializer_list overload, which C++ prefers for a braced argument, so
// this does not call itself.
std::string format_text(const std::string& pattern, const std::string& arg) { return format_text(pattern, {arg}); }

std::string format_text(const std::string& pattern, std::initializer_list<std::string> args) {
    try {
        // Parsing happens in the constructor, so a malformed pattern throws here, before the mask
        // below is set, and must stay inside the try.
        boost::format f(pattern);
        // Extra or missing placeholders are the data's affair, not a reason to fail.
        f.exceptions(boost::io::all_error_bits ^ (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
        for (const std::string& arg : args) f % arg;
        return f.str();
    } catch (const boost::io::format_error& e) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("text [%1%] can't be formatted: %2%") % pattern % e.what());
        return pattern;
    }
}
