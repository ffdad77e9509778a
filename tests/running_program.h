// The real program as a child process with a per-user folder of its own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// config.lua of a program in a window, not full screen. Its frames are capped at 30 a second:
// the software renderer draws each at the cost of a core, and the game runs by the clock, not
// by frames, so a lower rate only leaves the CPU to the tests beside.
inline const char* const kWindowedConfig = "CONFIG = { fullscreen = 0; max_fps = 30; }\n";

class RunningProgram {
public:
    // Environment changes for the program: a name with a value, or with nullptr to unset it.
    using Environment = std::vector<std::pair<std::string, const char*>>;

    // Starts the program with XDG_DATA_HOME at data_home and silent audio, then the changes;
    // its standard error goes to stderr_file when one is named.
    RunningProgram(const char* executable, const std::filesystem::path& data_home,
                   const Environment& changes = {}, const std::filesystem::path& stderr_file = {});
    // Kills the program if it still runs.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The exit status, 128 + signal for a killed program; -1 while it runs past the limit.
    int WaitExit(std::chrono::milliseconds limit);
    // Whether the program still runs; once it has ended, WaitExit gives its status at once.
    bool Running();

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = -1;
};

// How long a program's window may take to show: on a busy two-core machine a sanitized start
// gets a fraction of a core.
inline constexpr int kWindowWaitMs = 120000;

// The program's window, found by its title while the program runs. When it ended first or the
// wait ran out: 0, and a test failure that says which, with the end of the program's log
// (game.log in its per-user folder).
unsigned long AwaitProgramWindow(RunningProgram& program, const std::string& title,
                                 const std::filesystem::path& user_folder);
