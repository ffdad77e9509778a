// The screens the screen changes open before they are built: their flags alone.
#include "standin_named_screens.h"

#include "screen_table.h"

void standin_screen_show(int screen) { screen_open(screen); }

void standin_screen_hide(int screen) { screen_close(screen); }

void standin_screens_release() {}
