// The real program as a child process with a per-user folder of its own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

class RunningProgram {
public:
    // Starts the program with XDG_DATA_HOME at data_home and silent audio.
    RunningProgram(const char* executable, const std::filesystem::path& data_home);
    // Kills the program if it still runs.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The exit status, 128 + signal for a killed program; -1 while it runs past the limit.
    int WaitExit(std::chrono::milliseconds limit);

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};
