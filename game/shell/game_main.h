// The game's entry: registers its callbacks, runs the engine, exits.
#pragma once

// Returns the process's exit status.
int game_main();
