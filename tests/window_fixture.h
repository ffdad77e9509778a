// What a window test of the real program starts from: an empty per-user folder (the game in a
// window, not full screen) and a copy of the program that writes the game's debug state file,
// with the waits on that file and the window's input and pixels.
#pragma once

#include "game_state_file.h"
#include "window_shot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class WindowFixture : public ::testing::Test {
protected:
    // `name` names the scratch folder.
    explicit WindowFixture(const std::string& name);
    // Skips without a display or xdotool.
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path UserFolder() const { return data_home_ / "Pellumbra" / "Lethrin" / "Quorvane"; }
    std::string ReadUserFile(const std::string& name) const;

    // AwaitState and AwaitFrames on the program's state file.
    ::testing::AssertionResult Await(const std::string& what, const std::function<bool(const GameState&)>& ready) const;
    ::testing::AssertionResult AwaitStep(const std::string& step) const;
    ::testing::AssertionResult AwaitFrames(int frames) const;
    // Clicks through to the main menu (menu_route) and waits until it takes input.
    void ReachMainMenu() const;

    bool Xdo(const std::string& args) const;
    // Each xdotool step (a move, a press, a release) in frames of its own: the program has seen
    // one before the next is made, however slowly it draws.
    ::testing::AssertionResult XdoSteps(const std::vector<std::string>& steps) const;
    // An xdotool command that moves the mouse to (x, y) in the window.
    std::string At(int x, int y) const;
    // A key held a moment in the focused window, as a player presses it.
    bool Key(const std::string& key) const;
    // Presses the key until the game's state shows `ready` (ActUntil).
    ::testing::AssertionResult KeyUntil(const std::string& key, const std::string& what,
                                        const std::function<bool(const GameState&)>& ready) const;
    Shot Capture() const;

    std::filesystem::path scratch_, data_home_, program_exe_;
    unsigned long window_ = 0;
};
