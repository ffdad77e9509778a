// What the stand-in trophy room (screen 25) shows until the real one is built: the engine's
// samples, a test picture with a hover window, an animated gem sheet, a gem on a path, a node
// tree, wrapped text and a GUI window of every control kind, and the particle demos. A click
// fires a burst, sounds and sends the gem along its path again.
#pragma once

void trophy_samples_open();
// True when the GUI window or the click took this frame's input.
bool trophy_samples_input();
void trophy_samples_frame();
void trophy_samples_render();
// Drops the samples (before the engine frees the resources they use).
void trophy_samples_release();
