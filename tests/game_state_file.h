// The game's debug state file as a window test reads it: the step the game waits for, its
// GUI elements, the map's figure, the board's cells and the chain it offers, its other values;
// and the wait on it that every window test uses.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct Point {
    int x = 0, y = 0;
};

struct Cell {
    Point at;
    int kind = 0;
    int column = -1, row = -1;
};

// What the game's state file says in one frame.
struct GameState {
    int frame = -1;
    // The file without its frame line: it changes only when the game's state does.
    std::string body;
    std::string step;
    std::vector<int> screens;
    std::map<std::string, Point> elements;
    bool has_figure = false;
    Point figure;
    std::vector<Cell> cells;
    std::vector<Point> chain;
    // Every line's first word after its key as values["key"] ("transition 0"), and its
    // "name=value" words as values["key.name"] ("minigame tip=1").
    std::map<std::string, std::string> values;

    bool ScreenOpen(int screen) const { return std::find(screens.begin(), screens.end(), screen) != screens.end(); }
    // No screen transition runs.
    bool Still() const { return Value("transition") == "0"; }
    // A value as Value("transition") or Value("minigame.tip"); empty when the file has none.
    std::string Value(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    }
};

// The state file's name in the per-user folder.
inline const char* const kStateFile = "state.txt";

// Copies the program's folder (the one of `exe`) to `folder`, where its game script asks for
// the state file and then runs `lines`; the copy's program.
std::filesystem::path CopyProgramWritingState(const std::filesystem::path& exe, const std::filesystem::path& folder,
                                              const std::string& lines = std::string());

// False while the file is missing or not yet written whole.
bool ReadState(const std::filesystem::path& file, GameState* state);

// Waits until `ready` holds for what the file says, within a bound a loaded machine keeps well
// inside; when it runs out, a failure that names `what` and quotes the file's last state. The
// state that held goes to `state`.
::testing::AssertionResult AwaitState(const std::filesystem::path& file, const std::string& what,
                                      const std::function<bool(const GameState&)>& ready, GameState* state = nullptr);

// Acts (a click, a key) until `ready` holds: an act that a slow frame missed, so that the
// program drew some frames more without showing its effect, is made again, a few times.
::testing::AssertionResult ActUntil(const std::filesystem::path& file, const std::function<void()>& act,
                                    const std::string& what, const std::function<bool(const GameState&)>& ready);

// Waits until the program has drawn `frames` frames more than when this was called: input
// it was given before is seen.
::testing::AssertionResult AwaitFrames(const std::filesystem::path& file, int frames);

// The GUI element that answers the reel's waiting action: a window's OK, or its No where it
// asks; empty for an action that waits for a click anywhere.
std::string ReelAnswer(const GameState& state);
