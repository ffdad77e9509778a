// The sample GUI window of the stand-in trophy room: a button that counts its clicks, a check
// box, a slider bound to the sound volume and an edit field, with a text showing their state.
#pragma once

// Builds the window.
void gui_sample_open();
// The window's input step; true when one of its buttons took this frame's mouse.
bool gui_sample_input();
void gui_sample_render();
// Drops the window (before the engine frees the resources it uses).
void gui_sample_release();
