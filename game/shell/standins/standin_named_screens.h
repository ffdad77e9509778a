// Stand-ins for the screens a player can reach before they are built: each shows its name
// and what leads on over the backdrop, and leaves the way the real one will, by its
// transitions.
#pragma once

// Opens the screen's flags and builds what it shows; a screen without an entry only opens.
void standin_screen_show(int screen);
// Closes the screen's flags and drops what it shows.
void standin_screen_hide(int screen);
// The stand-in's input, frame and drawing, for the screen steps.
void standin_screen_input(int screen);
void standin_screen_frame(int screen);
void standin_screen_render(int screen);
// Drops every stand-in's nodes (before the engine frees the resources they use).
void standin_screens_release();
