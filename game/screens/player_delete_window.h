// Screen 17, the delete confirmation over the profiles window: yes deletes the highlighted
// player at once and the profiles window shows the shorter list while this one fades; no,
// Escape or a click outside only close it.
#pragma once

void player_delete_window_open();
// Drops the nodes (before the engine frees the resources they use).
void player_delete_window_release();
