// The game's own start-up after the engine's, and its exit before the engine's shutdown.
#pragma once

// Clears the screen table and loads the shared configuration scripts; always true.
bool game_data_init();
// Settings, options, profiles, cursor, key sets, volumes, border nodes, the START GAME line,
// and the logos and loading screen; always true.
bool game_init();
// Saves the options, the profile list and the profile and writes the EXIT line; always true.
bool game_exit();
