// Screen 9, the profiles window over the main menu: the six player slots, a highlight on the
// active one, and the buttons to add, rename and delete players. A slot click only moves the
// highlight; ok, Escape or a click outside apply the choice: the chosen profile is loaded,
// and a change of player reloads it through the shell and starts the change-player
// transition.
#pragma once

void profiles_window_open();
// Transition 36 ends the window at once, applying nothing.
void A9_Close();
// The highlight over the active slot and the six slot names, anew.
void profiles_slots_refresh();
// The add button's colour and whether it takes input (fewer than six players).
void profiles_add_refresh();
// Drops the nodes (before the engine frees the resources they use).
void profiles_window_release();
