// What the game waits for from the player now, read from its own state (the open screens,
// the story reel's current action, the level's end and the board), for tools that play it.
#pragma once

#include "reel_data.h"

#include <string>

// The screen or state that asks: "logos", "exit_window", "comics" (a click), "comics_close"
// (Escape), "hero", "name", "difficulty", "reel",
// "start_window", "win_window", "tip", "chain", "map", "main_menu"; empty while the game is busy on
// its own (a transition, a reel's timed action, a turn on the board, an animation to its end).
std::string awaited_step();
// The reel's current action while it shows a window or waits for a click; null otherwise.
const reel_action* awaited_reel_action();
