// Screen 48, the new-player question over the profiles window: yes makes a placeholder
// player, active and saved, and starts the intro for it (transition 36); no, Escape or a
// click outside only close the window.
#pragma once

void new_player_window_open();
// Transition 36 ends the window at once.
void A48_Close();
// Drops the nodes (before the engine frees the resources they use).
void new_player_window_release();
