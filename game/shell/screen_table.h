// Which screens are open, and for what: three flags per screen number (takes input, is
// updated, is drawn). Screens are numbered 1 to 50; opening and closing set and clear all
// three together.
#pragma once

constexpr int screen_table_size = 100;

struct screen_flags {
    bool input = false;
    bool frame = false;
    bool render = false;
};

void screen_table_clear();
// Callers pass screen numbers 1 to 50.
void screen_open(int n);
void screen_close(int n);
bool screen_is_active(int n);
bool screen_has_input(int n);
bool screen_has_frame(int n);
bool screen_has_render(int n);
