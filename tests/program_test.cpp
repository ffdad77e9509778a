// The real program in a real window (under Xvfb in CI).
#include "x11_window.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const char* const kTitle = "Quorvane";

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        xdg_ = fs::temp_directory_path() / ("quorvane_program_" + std::to_string(getpid()));
        fs::remove_all(xdg_);
        fs::create_directories(xdg_);
    }
    void TearDown() override { fs::remove_all(xdg_); }

    pid_t Start() {
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("XDG_DATA_HOME", xdg_.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // Mesa's driver is unloaded at exit holding memory LeakSanitizer cannot name; our own
            // code is leak-checked by the unit tests.
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
            execl(QUORVANE_EXE, QUORVANE_EXE, static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }

    // Waits up to the given time; -1 when still running.
    static int WaitExit(pid_t pid, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    fs::path xdg_;
};

TEST_F(ProgramTest, OpensAWindowAndEndsWithStatusZeroWhenClosed) {
    const pid_t first = Start();
    const unsigned long window = x11_window::WaitForWindow(kTitle, 20000);
    ASSERT_NE(window, 0u) << "no window";
    const pid_t second = Start();
    EXPECT_EQ(WaitExit(second, std::chrono::seconds(20)), 0) << "the second start must end at once";
    EXPECT_EQ(WaitExit(first, std::chrono::seconds(0)), -1) << "the first keeps running";
    ASSERT_TRUE(x11_window::RequestClose(window));
    const int status = WaitExit(first, std::chrono::seconds(20));
    if (status == -1) kill(first, SIGKILL);
    EXPECT_EQ(status, 0);
    // The exit saved the settings, the options, the profile list and the first profile.
    const fs::path user_folder = xdg_ / "Pellumbra" / "Lethrin" / "Quorvane";
    for (const char* file : {"config.lua", "options.lua", "profile_list.lua", "profile_0.lua"})
        EXPECT_TRUE(fs::exists(user_folder / file)) << file;
}

}  // namespace
