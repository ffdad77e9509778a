// Screen 20, the difficulty choice after a new player's name: timed or relaxed play. It has
// no cancel; its close unloads group "20" and lets the waiting story reel go on.
#pragma once

void difficulty_window_open();
// Drops the nodes (before the engine frees the resources they use).
void difficulty_window_release();
