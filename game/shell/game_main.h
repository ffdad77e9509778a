// The game's entry: registers its callbacks, runs the engine, exits.
#pragma once

// Returns the process's exit status.
int game_main();

// game_main in its three steps, for a caller that runs the frames itself. The start registers
// the callbacks, starts the engine and the game: false when it failed, or handed over to a
// running instance.
bool game_start();
// After a start that succeeded: the game's exit, then the engine's shutdown.
void game_stop();
