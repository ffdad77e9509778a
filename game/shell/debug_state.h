// The debug state channel: when the game script's `debug.state_file` names a file, the game
// writes there, in the per-user folder, what a program playing it from outside needs to know:
// the step it waits for, the open screens, the start window's prompt, the reel's waiting
// action, the live GUI elements, the map's figure, the mini-game's state, the board's readiness
// and, when the board takes a chain, its cells and a chain to draw.
#pragma once

#include <string>

// Switches the channel on for that file name in the per-user folder, or off for an empty
// name. A name that is not a plain file name (a folder part, "..", a leading dot) is refused
// with a log line and leaves the channel off.
void debug_state_enable(const std::string& file_name);
// The state as the file holds it, without its frame line: one fact per line, "key values".
std::string debug_state_text();
// Once per frame: rewrites the file, whole or not at all, when the state has changed and
// every few frames in any case, with the frame's number as its first line.
void debug_state_frame();
