// What is left of the level's screens to release when the game ends.
#include "standin_level_screens.h"

#include "back_manager.h"
#include "game_field.h"
#include "level_interface.h"

void standin_level_screens_release() {
    interface_level_exit();
    board.game_field_clear();
    unload_back();
}
