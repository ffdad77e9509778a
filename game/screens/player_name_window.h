// Screen 16, the name window: mode 0 names the new player (opened by the intro's
// "new_player" action; no cancel, it stays until a name is accepted, then the difficulty
// choice follows), mode 1 renames the profiles window's highlighted player (it always closes,
// keeping the old name when the new one is refused or cancelled).
#pragma once

void A16_Open(int mode);
// Checks the entry's text and applies it; cancel refuses it whatever it is.
void player_name_window_accept(bool cancel);
// Whether the new-player window shows that another player has the name.
bool player_name_taken_shown();
// Drops the nodes (before the engine frees the resources they use).
void player_name_window_release();
