// What the game answers when the engine forwards the window's events.
#pragma once

// May the program close? Gives back what a running level added to score and gold; true.
bool on_exit();
// Marks the focus lost and pauses a level in play.
void on_focus_lost();
// The click that brought the focus back is swallowed, and one frame of input skipped.
void on_focus_gain();
// May the program switch to a window? Never when the desktop is too small; otherwise the
// options window, which offers the switch, starts to close.
bool on_state_1003();
