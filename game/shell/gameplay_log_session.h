// The lines that open and close each run's section of the gameplay log.
#pragma once

#include <ctime>
#include <string>

// "\n==================== START GAME ( 2017 November 25 Saturday 09:05:03 ) ver: <version> ====================\n"
std::string gameplay_start_line(const std::tm& local_time, const std::string& version);
// Written once by game_init, without the time prefix.
void log_gameplay_start_game(const std::tm& local_time, const std::string& version);
// Written by game_exit after the saves, with the time prefix.
void log_gameplay_exit_game();
