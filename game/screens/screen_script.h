// Reading the screens' tables without surprises: every table is type-tested before it is
// indexed, and texts from the data are formatted without throwing.
#pragma once

#include "vorn_lua.h"

#include <initializer_list>
#include <string>
#include <utility>

// Global `name` of the game's script state (a table, or nil when it is something else).
vorn_engine::StackValue screen_table(const char* name);
// {x, y} under `key`; (0, 0) when the table or the pair is missing.
std::pair<float, float> script_pair(const vorn_engine::StackValue& table, const char* key);
// texts[screen][key] of the engine's state; empty when any level is missing.
std::string screen_text(const char* screen, const char* key);
// A piece of data a screen needs is missing: one engine log line, and the screen goes on
// with an empty text or (0, 0).
void log_missing(const std::string& what);
// The pattern with %1% filled; a pattern the data got wrong gives the pattern as it stands
// (logged), never an exception.
std::string format_text(const std::string& pattern, const std::string& arg);
// The same with %1%, %2%, ... filled in order.
std::string format_text(const std::string& pattern, std::initializer_list<std::string> args);
