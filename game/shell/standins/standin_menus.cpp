#include "standin_menus.h"

#include "main_menu.h"
#include "map_screen.h"
#include "menu_blocks.h"
#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"

int main_menu_state = 0;

namespace {

}  // namespace
