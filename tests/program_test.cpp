// The real program in a real window (under Xvfb in CI).
#include "private_display.h"
#include "running_program.h"
#include "x11_window.h"

#include "folder_snapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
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

    fs::path UserFolder() const { return xdg_ / "Pellumbra" / "Lethrin" / "Quorvane"; }

    fs::path xdg_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A second start ends at once, leaving every file of the first as it was; with no_lock_file the
// user folder cannot hold the lock file, as when it is read-only.
void ExpectSecondStartEndsAndTheFirstSavesAtExit(const fs::path& xdg, bool no_lock_file) {
    using std::chrono::seconds;
    const fs::path user_folder = xdg / "Pellumbra" / "Lethrin" / "Quorvane";
    if (no_lock_file) fs::create_directories(user_folder / "Quorvane.lock");
    RunningProgram first(QUORVANE_EXE, xdg);
    const unsigned long window = AwaitProgramWindow(first, kTitle, user_folder);
    ASSERT_NE(window, 0u) << "no window";
    // The first start's own saves are done once it has made its first profile.
    for (int i = 0; i < 1200 && !fs::exists(user_folder / "profile_0.lua"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto before = vorn_test::SnapshotFolder(user_folder);
    RunningProgram second(QUORVANE_EXE, xdg);
    EXPECT_EQ(second.WaitExit(seconds(20)), 0) << "the second start must end at once";
    EXPECT_EQ(first.WaitExit(seconds(0)), -1) << "the first keeps running";
    EXPECT_EQ(vorn_test::SnapshotFolder(user_folder), before);
    ASSERT_TRUE(x11_window::RequestClose(window));
    EXPECT_EQ(first.WaitExit(seconds(20)), 0);
    // The exit saved the settings, the options, the profile list and the first profile.
    for (const char* file : {"config.lua", "options.lua", "profile_list.lua", "profile_0.lua"})
        EXPECT_TRUE(fs::exists(user_folder / file)) << file;
}

TEST_F(ProgramTest, OpensAWindowAndEndsWithStatusZeroWhenClosed) {
    ExpectSecondStartEndsAndTheFirstSavesAtExit(xdg_, false);
}

TEST_F(ProgramTest, WhereNoLockFileCanBeMadeASecondStartStillEnds) {
    ExpectSecondStartEndsAndTheFirstSavesAtExit(xdg_, true);
}

// The X server going away (the session ends) ends the program instead of leaving it spinning.
TEST_F(ProgramTest, EndsWithStatusOneWhenTheDisplayGoesAway) {
    PrivateDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no private X server";
    const std::string shared_display = std::getenv("DISPLAY");
    setenv("DISPLAY", display.Name().c_str(), 1);
    RunningProgram program(QUORVANE_EXE, xdg_);
    const unsigned long window = AwaitProgramWindow(program, kTitle, UserFolder());
    setenv("DISPLAY", shared_display.c_str(), 1);
    ASSERT_NE(window, 0u) << "no window";
    display.Stop();
    EXPECT_EQ(program.WaitExit(std::chrono::seconds(20)), 1);
}

// A display that takes connections only a moment after the start, as a busy X server that
// refuses one now and then, is still the game's.
TEST_F(ProgramTest, ADisplayThatComesUpAMomentLateIsStillUsed) {
    std::string name;
    {
        PrivateDisplay probe;
        name = probe.Name();
    }
    ASSERT_FALSE(name.empty()) << "no private X server";
    const std::string shared_display = std::getenv("DISPLAY");
    setenv("DISPLAY", name.c_str(), 1);
    RunningProgram program(QUORVANE_EXE, xdg_);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    PrivateDisplay late(name);
    const unsigned long window = late.Name().empty() ? 0 : AwaitProgramWindow(program, kTitle, UserFolder());
    if (window != 0) EXPECT_TRUE(x11_window::RequestClose(window));
    setenv("DISPLAY", shared_display.c_str(), 1);
    ASSERT_NE(window, 0u) << "no window on the late display";
    EXPECT_EQ(program.WaitExit(std::chrono::seconds(20)), 0);
}

// A program that ends before its window shows is not waited for: the failure says how it ended
// and how its log ends.
TEST_F(ProgramTest, AWaitForTheWindowOfAProgramThatEndedFailsAtOnceWithItsStatusAndLog) {
    fs::create_directories(UserFolder());
    std::ofstream(UserFolder() / "game.log") << "the start\ncan't load engine config file\n";
    RunningProgram program("/bin/false", xdg_);
    const auto start = std::chrono::steady_clock::now();
    ::testing::TestPartResultArray failures;
    unsigned long window = 1;
    {
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        window = AwaitProgramWindow(program, kTitle, UserFolder());
    }
    EXPECT_EQ(window, 0u);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                ::testing::HasSubstr("ended with status 1; its log ends:\n  the start\n  can't load engine config file"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(kWindowWaitMs / 2000));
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
        const unsigned long window = AwaitProgramWindow(program, kTitle, UserFolder());
        ASSERT_NE(window, 0u) << "start " << start << ": no window";
        std::this_thread::sleep_for(milliseconds(start * 40));
        ASSERT_TRUE(x11_window::RequestClose(window));
        // Seconds at most on a loaded machine; a close that was lost never ends it.
        ASSERT_EQ(program.WaitExit(std::chrono::seconds(20)), 0) << "start " << start;
    }
}

}  // namespace
