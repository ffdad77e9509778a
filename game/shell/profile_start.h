// Choosing the current profile at game start: the list is loaded or rebuilt from the profile
// files, unloadable profiles are set aside, and a placeholder is made when none is left.
#pragma once

// Loads the profile list; when it can't be loaded, rebuilds it from the profile files found
// (the players named by the default name and a running count) and saves it.
void init_profiles();
// Makes `player_progress` hold the active profile: unnamed placeholders are purged, a profile
// that fails to load is set aside and dropped from the list, and a placeholder profile is
// made when none is left.
void load_current_profile();
