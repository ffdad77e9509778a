// Stand-ins for what the shell and the screens use of the menu screens and windows
// not built yet. Each reports its call; the windows show their name until a
// click or Escape closes them (standin_named_screens).
#pragma once

// The main menu's state value.
extern int main_menu_state;
