// The level's nodes, released when the game ends.
#pragma once

// Drops the level's nodes (before the engine frees the resources they use).
void standin_level_screens_release();
