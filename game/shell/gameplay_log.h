// The diary of play, "gameplay.log" in the per-user folder; written only when switched on.
#pragma once

#include <string>

// Off at start; game_init switches it from the game script's debug.is_gamelog.
void gameplay_log_enable(bool on);
// Appends text, which carries its own line ends; with_time puts "MMM:SS| " of the time
// since engine start before it. An empty text, or a log that cannot be opened, writes nothing.
void log_gameplay(const std::string& text, bool with_time);
// "MMM:SS| ": minutes at least three digits wide, seconds two.
std::string gameplay_log_time_prefix(int time_ms);
// Two digits with a leading 0 below 10, as times in the log's lines are written.
std::string gameplay_two_digits(int value);
