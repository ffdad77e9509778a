// Stand-in for screen 2, the main menu: until it is built it shows its name over the backdrop,
// so a player sees where the transitions lead; Escape quits as the exit confirmation would.
// Its level picker starts a sample level (standin_level_picker.h).
#pragma once

// from: the screen left (13 logos, 1 a level, 3 the map, 23 the comics, -1 none).
void A2_Open(int from);
// Closes the menu and the temple screen under it.
void A2_Close();
// Drops the menu's picture and title (the engine frees the resources they use after this).
void standin_main_menu_release();
