// The real program in a real window (under Xvfb in CI).
#include "private_display.h"
#include "running_program.h"
#include "x11_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
