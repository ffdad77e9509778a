// The real program in a real window (under Xvfb in CI).
#include "private_display.h"
#include "running_program.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

    fs::path xdg_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(ProgramTest, OpensAWindowAndEndsWithStatusZeroWhenClosed) {
    using std::chrono::seconds;
    RunningProgram first(QUORVANE_EXE, xdg_);
    const unsigned long window = x11_window::WaitForWindow(kTitle, 20000);
    ASSERT_NE(window, 0u) << "no window";
    RunningProgram second(QUORVANE_EXE, xdg_);
    EXPECT_EQ(second.WaitExit(seconds(20)), 0) << "the second start must end at once";
    EXPECT_EQ(first.WaitExit(seconds(0)), -1) << "the first keeps running";
    ASSERT_TRUE(x11_window::RequestClose(window));
    EXPECT_EQ(first.WaitExit(seconds(20)), 0);
    // The exit saved the settings, the options, the profile list and the first profile.
    const fs::path user_folder = xdg_ / "Pellumbra" / "Lethrin" / "Quorvane";
    for (const char* file : {"config.lua", "options.lua", "profile_list.lua", "profile_0.lua"})
        EXPECT_TRUE(fs::exists(user_folder / file)) << file;
}

// The X server going away (the session ends) ends the program instead of leaving it spinning.
TEST_F(ProgramTest, EndsWithStatusOneWhenTheDisplayGoesAway) {
    PrivateDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no private X server";
    const std::string shared_display = std::getenv("DISPLAY");
    setenv("DISPLAY", display.Name().c_str(), 1);
    RunningProgram program(QUORVANE_EXE, xdg_);
    const unsigned long window = x11_window::WaitForWindow(kTitle, 20000);
    setenv("DISPLAY", shared_display.c_str(), 1);
    ASSERT_NE(window, 0u) << "no window";
    display.Stop();
    EXPECT_EQ(program.WaitExit(std::chrono::seconds(20)), 1);
}

// Without a display the program says why and ends, instead of running unseen on SDL's
// offscreen driver.
TEST_F(ProgramTest, WithoutADisplayItSaysWhyAndEndsWithStatusOne) {
    const fs::path errors = xdg_ / "stderr.txt";
    RunningProgram program(QUORVANE_EXE, xdg_,
                           {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}},
                           errors);
    EXPECT_EQ(program.WaitExit(std::chrono::seconds(20)), 1);
    EXPECT_NE(ReadFile(errors).find("display"), std::string::npos) << ReadFile(errors);
}

// Every close from the window system ends the program, whatever the moment of start-up it
// comes in: each start is a new player's (full screen), and the close waits a little longer.
TEST_F(ProgramTest, EveryCloseFromTheWindowSystemEndsTheProgramWithStatusZero) {
    using std::chrono::milliseconds;
    const int starts = 25;
    for (int start = 0; start < starts; ++start) {
        fs::remove_all(xdg_);
        fs::create_directories(xdg_);
        RunningProgram program(QUORVANE_EXE, xdg_);
        const unsigned long window = x11_window::WaitForWindow(kTitle, 20000);
        ASSERT_NE(window, 0u) << "start " << start << ": no window";
        std::this_thread::sleep_for(milliseconds(start * 40));
        ASSERT_TRUE(x11_window::RequestClose(window));
        ASSERT_EQ(program.WaitExit(std::chrono::seconds(2)), 0) << "start " << start;
    }
}

}  // namespace
