/*
 * Defines the seven flags, all clear at start, and resets them through one list of pointers, so a
 * new flag must join that list too.
 */
#include "menu_blocks.h"

#include <initializer_list>

bool main_menu_blocked = false;
bool ingame_menu_blocked = false;
bool options_child_open = false;
bool profiles_child_open = false;
bool a18_blocked = false;
bool gallery_question_open = false;
bool failed_window_blocked = false;

void menu_blocks_clear() {
    for (bool* flag : {&main_menu_blocked, &ingame_menu_blocked, &options_child_open, &profiles_child_open,
                       &a18_blocked, &gallery_question_open, &failed_window_blocked})
        *flag = false;
}
