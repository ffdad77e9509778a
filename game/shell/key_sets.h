// The game's key sets: platform key codes asked together (any down, pressed or released).
#pragma once

#include "vorn_input.h"

#include <initializer_list>

// Two sets held down while a third is released in the same frame.
struct key_chord {
    vorn_engine::KeyGroup held_first;
    vorn_engine::KeyGroup held_second;
    vorn_engine::KeyGroup released;
};

extern vorn_engine::KeyGroup keys_click;
extern vorn_engine::KeyGroup keys_cancel;
extern vorn_engine::KeyGroup keys_continue;
extern vorn_engine::KeyGroup keys_snapshot;
extern vorn_engine::KeyGroup keys_menu_click;
// Ctrl+Shift+F: the frame-rate text.
extern key_chord keys_fps_chord;
// Ctrl+Shift+T: the timer text.
extern key_chord keys_time_chord;

// A set of the given platform key codes.
vorn_engine::KeyGroup key_group(std::initializer_list<int> codes);
// Fills the sets (start-up); a later call fills them anew.
void key_sets_init();
bool key_chord_completed(const key_chord& chord);
