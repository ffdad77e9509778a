#include "running_program.h"

#include "x11_window.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <thread>

RunningProgram::RunningProgram(const char* executable, const std::filesystem::path& data_home,
                               const Environment& changes, const std::filesystem::path& stderr_file) {
    pid_ = fork();
    if (pid_ != 0) return;
    // A test killed by its time limit takes the program with it, so no stray window is left
    // for the next test to find by its title.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // In a sanitized build a clean exit is checked for leaks too; what the GL driver and the
    // system libraries keep for the process's life is suppressed by their library names, which
    // need no symbols: unsymbolized, the check adds a fraction of a second to the exit, not
    // the seconds the symbolizer takes.
    setenv("LSAN_OPTIONS", "suppressions=" QUORVANE_LSAN_SUPPRESSIONS ":print_suppressions=0:symbolize=0", 1);
    // Mesa's software renderer draws on the program's own thread: its worker threads, one per
    // core, would fight the headless tests that run beside the window tests for the CPU.
    setenv("LP_NUM_THREADS", "0", 1);
    for (const auto& [name, value] : changes) {
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    if (!stderr_file.empty()) {
        const int fd = open(stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) dup2(fd, STDERR_FILENO);
    }
    execl(executable, executable, static_cast<char*>(nullptr));
    _exit(127);
}

RunningProgram::~RunningProgram() {
    if (pid_ <= 0 || ended_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

int RunningProgram::WaitExit(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        if (pid_ > 0 && !Running()) return status_;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return -1;
}

bool RunningProgram::Running() {
    if (ended_) return false;
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return pid_ > 0;
    ended_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

unsigned long AwaitProgramWindow(RunningProgram& program, const std::string& title,
                                 const std::filesystem::path& user_folder) {
    const unsigned long window = x11_window::WaitForWindow(title, kWindowWaitMs, [&program] { return program.Running(); });
    if (window) return window;
    std::deque<std::string> last;
    std::ifstream log(user_folder / "game.log");
    for (std::string line; std::getline(log, line);) {
        last.push_back(line);
        if (last.size() > 20) last.pop_front();
    }
    std::string tail;
    for (const std::string& line : last) tail += "\n  " + line;
    const std::string how = program.Running() ? "still ran after " + std::to_string(kWindowWaitMs / 1000) + " s"
                                              : "ended with status " + std::to_string(program.WaitExit({}));
    ADD_FAILURE() << "no window titled " << title << ": the program " << how << "; its log ends:" << tail;
    return 0;
}
