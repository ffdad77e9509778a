// Screen 47, the hidden window that three hidden clicks of the main menu bring up: a dated
// line and one of eight text pictures, picked anew at each open, in a light scroll.
#pragma once

// The pictures there are, numbered 0 to 7.
constexpr int hidden_picture_count = 8;
// The date line the window shows.
extern const char* const hidden_window_date;

void hidden_window_open();
void hidden_window_begin_close();
// The picture shown by the last open; -1 before any.
int hidden_window_picture();
// Drops the nodes (before the engine frees the resources they use).
void hidden_window_release();
