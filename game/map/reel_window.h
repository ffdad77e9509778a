// The story reel's dialogue windows (face, title, text, buttons, arrow) and click prompts:
// built from the data's nodes, drawn outside the scene, closed with their animations.
#pragma once

#include "reel_data.h"

// The window types and the click prompt; other actions show nothing.
bool reel_shows_window(const reel_action& a);
bool reel_shows_click(const reel_action& a);

// Builds the window of a "win_empty", "win_ok" or "win_yes_no" action, with its sound.
void reel_window_open(const reel_action& a);
// Builds the click prompt of a "click" action.
void reel_click_open(const reel_action& a);
// Starts the closing animation of what the action shows.
void reel_window_close_start(const reel_action& a);
// The closing animation has finished (a node without an animation has nothing to wait for).
bool reel_window_closed(const reel_action& a);
// The buttons take their input; true when a button the window needs is missing.
bool reel_window_buttons_input(const reel_action& a);
void reel_window_render(const reel_action& a);
// Drops the nodes (before the engine frees the resources they use).
void reel_window_release();
