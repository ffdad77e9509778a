// The shared start of the window tests and their waits on the game's state file.
#include "window_fixture.h"

#include "menu_route.h"
#include "running_program.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// The process id in the folder name keeps two runs of one test at the same time from sharing
// files. Nothing is made on disk until SetUp.
WindowFixture::WindowFixture(const std::string& name)
    : scratch_(fs::temp_directory_path() / ("quorvane_" + name + "_" + std::to_string(getpid()))) {}

void WindowFixture::SetUp() {
    // GTEST_SKIP returns from SetUp at once. TearDown still runs then, and remove_all accepts a
    // folder that was never made.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(scratch_);
    // Must be set before UserFolder() is called, since that path is built on it.
    data_home_ = scratch_ / "xdg";
    fs::create_directories(UserFolder());
    std::ofstream(UserFolder() / "config.lua") << kWindowedConfig;
    program_exe_ = CopyProgramWritingState(QUORVANE_EXE, scratch_ / "program");
}

void WindowFixture::TearDown() { fs::remove_all(scratch_); }

std::string WindowFixture::ReadUserFile(const std::string& name) const {
    std::ifstream in(UserFolder() / name);
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

::testing::AssertionResult WindowFixture::Await(const std::string& what,
                                                const std::function<bool(const GameState&)>& ready) const {
    return AwaitState(UserFolder() / kStateFile, what, ready);
}

::testing::AssertionResult WindowFixture::AwaitStep(const std::string& step) const {
    // A tip that comes up on the way is closed as a player would, unless it is awaited.
    return Await("step " + step, [this, &step](const GameState& s) {
        // The state just read stays "tip" after Escape, so this round answers false and a later
        // state decides.
        if (s.step == "tip" && step != "tip") Key("Escape");
        return s.step == step;
    });
}

::testing::AssertionResult WindowFixture::AwaitFrames(int frames) const {
    return ::AwaitFrames(UserFolder() / kStateFile, frames);
}

void WindowFixture::ReachMainMenu() const {
    // The test must have set window_ by now. A failed ASSERT leaves just this method, so a caller
    // that must stop checks HasFatalFailure.
    ASSERT_TRUE(menu_route::ReachMainMenu(window_, 120000, false, UserFolder() / kStateFile)) << "no main menu";
    ASSERT_TRUE(AwaitStep("main_menu"));
}

bool WindowFixture::Xdo(const std::string& args) const {
    // The arguments pass through the shell, which interprets any special characters in them.
    return std::system(("xdotool " + args + " >/dev/null").c_str()) == 0;
}

::testing::AssertionResult WindowFixture::XdoSteps(const std::vector<std::string>& steps) const {
    // More frames than the game lets pass between two writes of its state file.
    const int step_frames = 12;
    for (const std::string& step : steps) {
        if (!Xdo(step)) return ::testing::AssertionFailure() << "xdotool " << step;
        if (const auto seen = AwaitFrames(step_frames); !seen) return seen;
    }
    return ::testing::AssertionSuccess();
}

std::string WindowFixture::At(int x, int y) const {
    return "mousemove --window " + std::to_string(window_) + " " + std::to_string(x) + " " + std::to_string(y);
}

bool WindowFixture::Key(const std::string& key) const {
    // xdotool sends the key to whichever window has the focus, so a failed windowfocus sends none.
    return Xdo("windowfocus " + std::to_string(window_)) && Xdo("keydown " + key + " sleep 0.15 keyup " + key);
}

::testing::AssertionResult WindowFixture::KeyUntil(const std::string& key, const std::string& what,
                                                   const std::function<bool(const GameState&)>& ready) const {
    return ActUntil(UserFolder() / kStateFile, [&] { Key(key); }, what, ready);
}

Shot WindowFixture::Capture() const {
    Shot shot;
    // A failed capture marks the test failed but does not stop it; the Shot then comes back with
    // size 0 and no pixels.
    EXPECT_TRUE(x11_window::Capture(window_, &shot.width, &shot.height, &shot.pixels));
    return shot;
}
