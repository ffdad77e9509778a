// The blocked flags of the screens that windows open over: a window sets the flag of the
// screen below when it opens and clears it when it closes; the screen ignores its input
// meanwhile.
#pragma once

extern bool main_menu_blocked;
extern bool ingame_menu_blocked;
extern bool options_child_open;
extern bool profiles_child_open;
extern bool a18_blocked;
extern bool gallery_question_open;
extern bool failed_window_blocked;

// All clear (game start).
void menu_blocks_clear();
