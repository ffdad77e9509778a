// The game's debug state file as a window test reads it: the step the game waits for, its
// GUI elements, the map's figure, the board's cells and the chain it offers.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Point {
    int x = 0, y = 0;
};

struct Cell {
    Point at;
    int kind = 0;
};

// What the game's state file says in one frame.
struct GameState {
    int frame = -1;
    // The file without its frame line: it changes only when the game's state does.
    std::string body;
    std::string step;
    std::map<std::string, std::string> reel_action;
    std::map<std::string, Point> elements;
    bool has_figure = false;
    Point figure;
    std::vector<Cell> cells;
    std::vector<Point> chain;
};

// False while the file is missing or not yet written whole.
bool ReadState(const std::filesystem::path& file, GameState* state);

// The GUI element that answers the reel's waiting action: a window's OK, or its No where it
// asks; empty for an action that waits for a click anywhere.
std::string ReelAnswer(const GameState& state);
