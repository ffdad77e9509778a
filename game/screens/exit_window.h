// Screen 10, the exit confirmation over the main menu: yes quits through the quit
// transition, no (or Escape, or a click outside) closes it and the menu slides back in. A
// picture beside the question follows the button under the mouse.
#pragma once

void exit_window_open();
void exit_window_begin_close();
// Drops the nodes (before the engine frees the resources they use).
void exit_window_release();
