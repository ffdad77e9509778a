// Screen 5, the options window over the main menu or the in-game menu: two volume sliders
// and four check boxes (custom cursor, full screen, tips, untimed play) that act at once,
// and the credits. Ok, Escape and a click outside keep the changes and log the settings
// once; it waits while a question or the credits it opened are up.
#pragma once

void options_window_open();
// Begin-close without the settings line (the shell's state-1003 callback uses it too).
void A5_StartClose();
// The ok button and the cancel: close and log the settings.
void options_apply();
// Drops the nodes (before the engine frees the resources they use).
void options_window_release();
