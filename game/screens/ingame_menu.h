// Screen 4, the in-game menu: called up in a level by the menu button or Escape, it halts the
// level and offers by the level's mode to resume, abort (after a confirmation), the options,
// the game help and, in puzzle levels, a restart. It takes no input while a window opened
// from it is up.
#pragma once

// The context is the caller's (0 from the level) and changes nothing.
void A4_Open(int context);
// Resume: the close animation, then the level goes on.
void A4_StartClose();
// Close at once (transitions 18, 19, 20 and 33).
void A4_Close();
// Drops the nodes (before the engine frees the resources they use).
void ingame_menu_release();
