// Stand-ins for the screens the screen changes switch to before they are built: each only
// opens and closes its flags.
#pragma once

// Opens the screen's flags.
void standin_screen_show(int screen);
// Closes the screen's flags.
void standin_screen_hide(int screen);
// Drops what the stand-ins hold (before the engine frees the resources they use).
void standin_screens_release();
