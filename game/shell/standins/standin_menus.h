// Stand-ins for what the shell uses of the menu screens and windows.
#pragma once

// The main menu's state value.
extern int main_menu_state;
// Screen 35, the level start window, has started to close.
extern bool level_start_window_closing;

// The pause screen (50); it opens at once here, without its fade-in.
void A50_Open();
// The options window (5) starts its close; here it closes at once.
void A5_StartClose();
