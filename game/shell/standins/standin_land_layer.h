// Stand-ins for the land layer (screen 33) under the map until the lands are built: a plain
// backdrop, and in place of the land's level points the level picker (standin_level_launch):
// Left and Right pick any chapter-table entry, Enter launches it.
#pragma once

// Opens screen 33 and the picker at the profile's level.
void land_layer_build();
void land_layer_close();
// The map's input passes here in full and play-only mode.
void level_spot_input();
// Drops the backdrop's nodes (before the engine frees the resources they use).
void land_layer_release();
