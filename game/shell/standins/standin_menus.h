// Stand-ins for what the shell and the screens use of the menu screens and windows
// not built yet. Each reports its call; the windows show their name until a
// click or Escape closes them (standin_named_screens).
#pragma once

// The main menu's state value.
extern int main_menu_state;
// View mode (31): origin 0 the main menu, 1 the map (its panels slide out and its input
// waits); by_idle when the mouse rested, and then a move of over a pixel ends it.
void A31_Open(int origin, bool by_idle);
bool view_mode_mouse_moved();
// The view mode's window has closed: the map's panels come back and its input with them.
void view_mode_end();
// The hidden window (47), which takes input alone while it is up.
void hidden_window_open();
